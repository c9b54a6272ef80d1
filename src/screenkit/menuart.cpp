#include "screenkit/menuart.h"

#include "platform/programerror.h"
#include "screenkit/menuartfile.h"

#include <QFile>

namespace menuart {

namespace {

// The drawing `name` as the data compiler drew it at `size`.
QImage drawn(const char *name, QSize size)
{
    const QString resource = QStringLiteral(":/menu/%1.argb").arg(QLatin1String(name));
    QFile file(resource);
    const QImage image = file.open(QIODevice::ReadOnly) ? menuartfile::decode(file.readAll(), size) : QImage();
    if (image.isNull())
        reportProgramError(
            QStringLiteral("%1 holds no picture of %2x%3").arg(resource).arg(size.width()).arg(size.height()));
    return image;
}

ImageStrip drawnStrip(const char *name, QSize frameSize, int count)
{
    return ImageStrip(drawn(name, QSize(frameSize.width() * count, frameSize.height())), frameSize, count, false);
}

} // namespace

const ImageStrip &guideFrames()
{
    static const ImageStrip strip = drawnStrip("guia", menu::GuideFrameSize, menu::GuideFrameCount);
    return strip;
}

const ImageStrip &doorFrames()
{
    static const ImageStrip strip = drawnStrip("puerta", menu::GuideFrameSize, menu::DoorFrameCount);
    return strip;
}

const ImageStrip &icons()
{
    static const ImageStrip strip = drawnStrip("iconos", IconSize, IconCount);
    return strip;
}

QImage lomcePicture()
{
    static const QImage picture = drawn("lomce", LomceSize);
    return picture;
}

QImage bubblePicture()
{
    static const QImage picture = drawn("bocadillo", BubbleSize);
    return picture;
}

} // namespace menuart
