#include "platform/icontextdelegate.h"

#include <QPainter>

IconTextDelegate::IconTextDelegate(DrawIcon drawIcon, Layout layout, QObject *parent)
    : QStyledItemDelegate(parent), m_drawIcon(std::move(drawIcon)), m_layout(layout)
{
}

void IconTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base));
    if (m_drawIcon)
        m_drawIcon(*painter, r.topLeft() + m_layout.iconOffset, index.row());
    painter->setFont(option.font);
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text));
    const QMargins &m = m_layout.textMargins;
    const QRect textRect(r.left() + m.left(), r.top() + m.top(), r.width() - m.left() - m.right(),
                         r.height() - m.top());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
}

QSize IconTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_layout.rowHeight);
}
