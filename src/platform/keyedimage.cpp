#include "platform/keyedimage.h"

#include <QColor>

namespace keyedimage {

QColor keyColour(const QImage &picture)
{
    if (picture.isNull())
        return QColor();
    return QColor(picture.pixel(0, picture.height() - 1)).toRgb();
}

QImage transparentCopy(const QImage &picture)
{
    if (picture.isNull())
        return QImage();
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(qRed(picture.pixel(0, picture.height() - 1)), qGreen(picture.pixel(0, picture.height() - 1)),
        qBlue(picture.pixel(0, picture.height() - 1)));
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb rgb = line[x] | 0xff000000u;
            line[x] = rgb == key ? 0u : rgb;
        }
    }
    return out;
}

} // namespace keyedimage
