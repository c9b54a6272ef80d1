#include "screenkit/menuartfile.h"

#include "screenkit/menuart.h"

#include <QtEndian>

#include <cstring>

namespace menuartfile {

namespace {

constexpr char Magic[4] = {'A', 'R', 'G', 'B'};
constexpr qsizetype HeaderBytes = 12;

QSize strip(QSize frame, int count)
{
    return QSize(frame.width() * count, frame.height());
}

} // namespace

const QList<Drawing> &drawings()
{
    static const QList<Drawing> list = {
        {"guia", strip(menu::GuideFrameSize, menu::GuideFrameCount), false},
        {"puerta", strip(menu::GuideFrameSize, menu::DoorFrameCount), false},
        {"iconos", strip(menuart::IconSize, menuart::IconCount), true},
        {"lomce", menuart::LomceSize, false},
        {"bocadillo", menuart::BubbleSize, false},
    };
    return list;
}

QByteArray encode(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QByteArray bytes(HeaderBytes + rowBytes * image.height(), Qt::Uninitialized);
    char *out = bytes.data();
    std::memcpy(out, Magic, 4);
    qToLittleEndian<quint32>(quint32(image.width()), out + 4);
    qToLittleEndian<quint32>(quint32(image.height()), out + 8);
    for (int y = 0; y < image.height(); ++y)
        qToLittleEndian<quint32>(image.constScanLine(y), image.width(), out + HeaderBytes + rowBytes * y);
    return bytes;
}

QImage decode(const QByteArray &bytes, QSize size)
{
    if (size.isEmpty() || bytes.size() < HeaderBytes || std::memcmp(bytes.constData(), Magic, 4) != 0)
        return QImage();
    const char *in = bytes.constData();
    const qsizetype rowBytes = qsizetype(size.width()) * 4;
    if (qFromLittleEndian<quint32>(in + 4) != quint32(size.width()) ||
        qFromLittleEndian<quint32>(in + 8) != quint32(size.height()) ||
        bytes.size() != HeaderBytes + rowBytes * size.height())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        qFromLittleEndian<quint32>(in + HeaderBytes + rowBytes * y, size.width(), image.scanLine(y));
    return image;
}

} // namespace menuartfile
