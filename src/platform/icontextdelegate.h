#pragma once

#include <QMargins>
#include <QPoint>
#include <QStyledItemDelegate>

#include <functional>

// List rows of a fixed height: the row cleared (in the highlight colour when
// selected), an icon drawn at the row's corner, then the row's text on one
// line, top-left within the row less `textMargins`, made smaller (down to
// MinimumPointSize) when it would not fit the row.
class IconTextDelegate : public QStyledItemDelegate
{
public:
    // Draws the icon of `row` with its top-left corner at `at`.
    using DrawIcon = std::function<void(QPainter &painter, QPoint at, int row)>;

    struct Layout
    {
        QPoint iconOffset;
        QMargins textMargins; // left, top and right; the bottom is not used
        int rowHeight = 0;
    };

    static constexpr double MinimumPointSize = 8;

    IconTextDelegate(DrawIcon drawIcon, Layout layout, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    DrawIcon m_drawIcon;
    Layout m_layout;
};
