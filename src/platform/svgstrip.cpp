#include "platform/svgstrip.h"

#include <QPainter>
#include <QSvgRenderer>

namespace svgstrip {

QImage render(const QString &source, QSize size, const QColor &background)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background.isValid() ? background : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

ImageStrip strip(const QString &source, QSize frameSize, int count, const QColor &background)
{
    const QImage image = render(source, QSize(frameSize.width() * count, frameSize.height()), background);
    return ImageStrip(image, frameSize, count, false);
}

} // namespace svgstrip
