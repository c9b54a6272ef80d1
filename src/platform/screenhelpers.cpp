#include "platform/screenhelpers.h"

#include "platform/intmath.h"

#include <QPainter>

QList<QPoint> tilePositions(QSize area, QSize tile)
{
    QList<QPoint> result;
    if (tile.width() <= 0 || tile.height() <= 0)
        return result;
    for (int y = 0; y < area.height(); y += tile.height())
        for (int x = 0; x < area.width(); x += tile.width())
            result.append(QPoint(x, y));
    return result;
}

void TileImage(QImage &image, const QImage &bitmap)
{
    if (image.isNull() || bitmap.isNull())
        return;
    QPainter painter(&image);
    for (const QPoint &at : tilePositions(image.size(), bitmap.size()))
        painter.drawImage(at, bitmap);
}

QColor gradientRowColour(int k, int h, const QColor &c1, const QColor &c2)
{
    return QColor(c1.red() + ceilDiv(k * (c2.red() - c1.red()), h),
        c1.green() + ceilDiv(k * (c2.green() - c1.green()), h), c1.blue() + ceilDiv(k * (c2.blue() - c1.blue()), h));
}

void FillGradient(QPainter &painter, int left, int top, int right, int bottom, const QColor &c1, const QColor &c2)
{
    const int h = bottom - top;
    if (h <= 0 || right <= left)
        return;
    for (int y = top; y < bottom; ++y)
        painter.fillRect(left, y, right - left, 1, gradientRowColour(y - top, h, c1, c2));
}

int MeasureCpuMHz()
{
    return 2000;
}
