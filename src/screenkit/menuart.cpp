#include "screenkit/menuart.h"

#include "platform/svgstrip.h"

namespace menuart {

const ImageStrip &guideFrames()
{
    static const ImageStrip strip =
        svgstrip::strip(QStringLiteral(":/menu/guia.svg"), menu::GuideFrameSize, menu::GuideFrameCount);
    return strip;
}

const ImageStrip &doorFrames()
{
    static const ImageStrip strip =
        svgstrip::strip(QStringLiteral(":/menu/puerta.svg"), menu::GuideFrameSize, menu::DoorFrameCount);
    return strip;
}

const ImageStrip &icons()
{
    static const ImageStrip strip = svgstrip::strip(QStringLiteral(":/menu/iconos.svg"), QSize(30, 30), 44, Qt::white);
    return strip;
}

QImage lomcePicture()
{
    static const QImage picture = svgstrip::render(QStringLiteral(":/menu/lomce.svg"), QSize(105, 65));
    return picture;
}

QImage bubblePicture()
{
    static const QImage picture = svgstrip::render(QStringLiteral(":/menu/bocadillo.svg"), QSize(195, 140));
    return picture;
}

} // namespace menuart
