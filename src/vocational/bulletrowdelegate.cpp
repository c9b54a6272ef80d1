#include "vocational/bulletrowdelegate.h"

#include <QPainter>

BulletRowDelegate::BulletRowDelegate(
    RowOf rowOf, QColor filledColour, PaintBullet paintBullet, int rowHeight, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_rowOf(std::move(rowOf))
    , m_filledColour(filledColour)
    , m_paintBullet(std::move(paintBullet))
    , m_rowHeight(rowHeight)
{
}

void BulletRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Row row = m_rowOf(index);
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    QColor fill = row.filled ? m_filledColour : option.palette.base().color();
    if (selected)
        fill = option.palette.highlight().color();
    painter->fillRect(option.rect, fill);
    if (row.bullet && m_paintBullet)
        m_paintBullet(*painter, option.rect);
    painter->setFont(option.font);
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const QFontMetrics metrics(option.font);
    painter->drawText(option.rect.left() + 20, option.rect.top() + metrics.ascent(), row.text);
    painter->restore();
}

QSize BulletRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QFontMetrics metrics(option.font);
    return {QStyledItemDelegate::sizeHint(option, index).width(), qMax(m_rowHeight, metrics.height())};
}
