#include "platform/icontextdelegate.h"

#include <QFontMetrics>
#include <QPainter>

IconTextDelegate::IconTextDelegate(DrawIcon drawIcon, Layout layout, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_drawIcon(std::move(drawIcon))
    , m_layout(layout)
{
}

void IconTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(r, selected ? option.palette.color(QPalette::Highlight) : option.palette.color(QPalette::Base));
    if (m_drawIcon)
        m_drawIcon(*painter, r.topLeft() + m_layout.iconOffset, index.row());
    painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : option.palette.color(QPalette::Text));
    const QMargins &m = m_layout.textMargins;
    const QRect textRect(
        r.left() + m.left(), r.top() + m.top(), r.width() - m.left() - m.right(), r.height() - m.top());
    const QString text = index.data().toString();
    // A text longer than its row (a long name beside the scroll bar) is
    // written a little smaller rather than cut.
    QFont font = option.font;
    while (font.pointSizeF() > MinimumPointSize && QFontMetrics(font).horizontalAdvance(text) > textRect.width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    painter->setFont(font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

QSize IconTextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_layout.rowHeight);
}
