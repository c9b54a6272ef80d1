#include "platform/imagestrip.h"

#include "platform/keyedimage.h"

#include <QPainter>

ImageStrip::ImageStrip(const QImage &strip, QSize frameSize, int count, bool keyed)
    : m_frameSize(frameSize)
{
    for (int i = 0; i < count; ++i) {
        const QRect area(i * frameSize.width(), 0, frameSize.width(), frameSize.height());
        QImage frame;
        if (!strip.isNull() && strip.rect().contains(area))
            frame = strip.copy(area);
        m_frames.append(keyed ? keyedimage::transparentCopy(frame) : frame.convertToFormat(QImage::Format_ARGB32));
    }
}

QImage ImageStrip::frame(int index) const
{
    if (index < 0 || index >= m_frames.size())
        return QImage();
    return m_frames.at(index);
}

void ImageStrip::draw(QPainter &painter, QPoint at, int index) const
{
    const QImage image = frame(index);
    if (!image.isNull())
        painter.drawImage(at, image);
}
