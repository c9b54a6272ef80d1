#include "platform/balloonshape.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace balloon {

QSize windowSize(QSize text)
{
    return QSize(text.width() + 6 + ExtraWidth, text.height() + 2 + ExtraHeight);
}

QRect textRect(QSize window)
{
    QRect r(QPoint(0, 0), window);
    r.adjust(5, 5, -5, -5);
    r.setTop(r.top() + 22);
    return r;
}

QRegion shape(QSize window)
{
    if (window.width() <= 0 || window.height() <= 0)
        return QRegion();
    // Painted as a one-bit image without antialiasing, so the region is the
    // exact set of covered pixels.
    QImage mask(window, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        QPainterPath body;
        body.addRoundedRect(QRectF(0, 20, window.width(), window.height() - 20), 15, 15);
        p.drawPath(body);
        p.drawPolygon(QPolygon({QPoint(18, 20), QPoint(23, 0), QPoint(33, 20)}), Qt::OddEvenFill);
    }
    QRegion region;
    for (int y = 0; y < mask.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        int x = 0;
        while (x < mask.width()) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && qAlpha(row[x]) != 0)
                ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

QRegion inset(const QRegion &region, int d)
{
    return region.intersected(region.translated(d, 0))
        .intersected(region.translated(-d, 0))
        .intersected(region.translated(0, d))
        .intersected(region.translated(0, -d));
}

} // namespace balloon
