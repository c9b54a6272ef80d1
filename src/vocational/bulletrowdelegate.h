#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

// The details lists of the vocational screens (listSelFP): each row painted
// from its own look, a filled row on `filledColour` (the others on the
// list's base, a selected one in the highlight), the bullet drawn by the
// screen's own painter at the row's left, then the text 20 pixels in on one
// line. Rows are `rowHeight` high, or the font's height when that is more.
class BulletRowDelegate : public QStyledItemDelegate
{
public:
    struct Row
    {
        QString text;
        bool filled = false;
        bool bullet = false;
    };
    // The look of the row at `index`.
    using RowOf = std::function<Row(const QModelIndex &index)>;
    // Draws the bullet of the row that fills `row`.
    using PaintBullet = std::function<void(QPainter &painter, const QRect &row)>;

    BulletRowDelegate(RowOf rowOf, QColor filledColour, PaintBullet paintBullet, int rowHeight, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    RowOf m_rowOf;
    QColor m_filledColour;
    PaintBullet m_paintBullet;
    int m_rowHeight;
};
