/*
 * Reads and writes named pictures in a little-endian "DXG1" container: a four-byte tag, the
 * version and the count, then for each picture a Latin-1 name, its width and height, and
 * qCompress'd RGBA bytes. loadFromData checks every field against limits and unpacks each block
 * once to verify it, but keeps it packed. find unpacks a picture when it is first asked for and
 * keeps the image. Lookups go through key, which ignores case, while m_names keeps the spelling
 * and order that toData writes.
 */
#include "platform/dxgfile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr char Magic[4] = {'D', 'X', 'G', '1'};
constexpr quint32 Version = 1;
constexpr int MaxNameLength = 64;

QString key(const QString &name)
{
    // Lowercasing makes "Chica" and "chica" the same picture.
    return name.toLower();
}

// Unpacked RGBA bytes as a premultiplied picture, or a null one when they do
// not hold `size`.
QImage unpack(const QByteArray &packed, QSize size)
{
    const QByteArray pixels = qUncompress(packed);
    // A 2x1 picture must unpack to exactly 8 bytes; any other length gives a null image.
    if (pixels.size() != qsizetype(size.width()) * size.height() * 4)
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    const uchar *p = reinterpret_cast<const uchar *>(pixels.constData());
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, p += 4)
            line[x] = qRgba(p[0], p[1], p[2], p[3]);
    }
    // Converted to the premultiplied format that add also stores.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

bool PictureCollection::load(const QString &fileName, QString *error)
{
    clear();
    QFile file(fileName);
    // The isFile test refuses folders and other non-regular paths before they are opened.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot open %1").arg(fileName));
    // The size is tested before reading, so an oversized file is never loaded.
    if (file.size() > MaxFileBytes)
        return fail(error, QStringLiteral("%1: collection too big").arg(fileName));
    QString why;
    // No more than the file holds: the size is known and checked.
    if (loadFromData(file.read(file.size()), &why))
        return true;
    return fail(error, fileName + QStringLiteral(": ") + why);
}

bool PictureCollection::loadFromData(const QByteArray &data, QString *error)
{
    // The parsed pictures go into result and are moved into *this only on success, so any failure
    // leaves the collection empty.
    clear();
    QDataStream in(data);
    in.setByteOrder(QDataStream::LittleEndian);
    char magic[4] = {};
    if (in.readRawData(magic, 4) != 4 || memcmp(magic, Magic, 4) != 0)
        return fail(error, QStringLiteral("not a picture collection"));
    quint32 version = 0, count = 0;
    in >> version >> count;
    if (in.status() != QDataStream::Ok || version != Version)
        return fail(error, QStringLiteral("unsupported collection version"));
    // The count is limited before the loop, so the header alone cannot make it run an arbitrary
    // number of times.
    if (count > quint32(MaxPictures))
        return fail(error, QStringLiteral("too many pictures"));

    // This also covers callers that pass bytes directly rather than through load.
    if (data.size() > MaxFileBytes)
        return fail(error, QStringLiteral("collection too big"));

    PictureCollection result;
    qint64 decodedBytes = 0;
    for (quint32 i = 0; i < count; ++i) {
        quint16 nameLength = 0, width = 0, height = 0;
        in >> nameLength;
        if (in.status() != QDataStream::Ok || nameLength == 0 || nameLength > MaxNameLength)
            return fail(error, QStringLiteral("bad name in picture %1").arg(i));
        QByteArray name(nameLength, Qt::Uninitialized);
        if (in.readRawData(name.data(), nameLength) != nameLength)
            return fail(error, QStringLiteral("truncated name in picture %1").arg(i));
        quint32 packedLength = 0;
        in >> width >> height >> packedLength;
        if (in.status() != QDataStream::Ok)
            return fail(error, QStringLiteral("truncated picture %1").arg(i));
        if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
            return fail(error, QStringLiteral("bad size of picture %1").arg(i));
        // A block can be no longer than the whole data, so a huge length in a small input is
        // refused before a buffer is allocated.
        if (packedLength > quint32(data.size()))
            return fail(error, QStringLiteral("truncated pixels of picture %1").arg(i));
        QByteArray packed(int(packedLength), Qt::Uninitialized);
        if (in.readRawData(packed.data(), int(packedLength)) != int(packedLength))
            return fail(error, QStringLiteral("truncated pixels of picture %1").arg(i));
        const qsizetype expected = qsizetype(width) * height * 4;
        // Unpacked sizes are totalled before this picture is unpacked: 100 pictures of 512x512
        // need 100 MiB.
        decodedBytes += expected;
        if (decodedBytes > MaxDecodedBytes)
            return fail(error, QStringLiteral("pictures too big in total"));
        // qCompress data starts with the unpacked length (big-endian); check it
        // before unpacking so that a forged length cannot claim a huge buffer.
        if (packed.size() < 4)
            return fail(error, QStringLiteral("bad pixels of picture %1").arg(i));
        // The first four bytes form a big-endian length; a 2x1 picture must claim 8, stored as 00
        // 00 00 08.
        const quint32 claimed = (quint32(quint8(packed[0])) << 24) | (quint32(quint8(packed[1])) << 16) |
            (quint32(quint8(packed[2])) << 8) | quint32(quint8(packed[3]));
        if (claimed != quint32(expected))
            return fail(error, QStringLiteral("bad pixels of picture %1").arg(i));
        // Unpacked once to check it, one picture at a time; kept packed
        // until it is asked for.
        if (qUncompress(packed).size() != expected)
            return fail(error, QStringLiteral("bad pixels of picture %1").arg(i));
        const QString pictureName = QString::fromLatin1(name);
        // A repeated name fails the whole load instead of replacing the earlier picture.
        if (result.contains(pictureName))
            return fail(error, QStringLiteral("picture %1 appears twice").arg(pictureName));
        result.m_names.append(pictureName);
        // The image is left null; find fills it in from packed on the first request.
        result.m_pictures.insert(key(pictureName), Picture{QSize(width, height), packed, QImage()});
    }
    // Trailing bytes fail the load, so the count must describe the whole data.
    if (!in.atEnd())
        return fail(error, QStringLiteral("data after the last picture"));
    *this = std::move(result);
    return true;
}

QByteArray PictureCollection::toData() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(Magic, 4);
    // The count comes from m_names, which add keeps free of repeated keys.
    out << Version << quint32(m_names.size());
    for (const QString &name : m_names) {
        const QImage *picture = find(name);
        // Converting to plain ARGB32 undoes the premultiplication, which matches the bytes that
        // unpack expects.
        const QImage image = picture ? picture->convertToFormat(QImage::Format_ARGB32) : QImage();
        const QByteArray latin = name.toLatin1();
        out << quint16(latin.size());
        out.writeRawData(latin.constData(), int(latin.size()));
        QByteArray pixels;
        pixels.reserve(qsizetype(image.width()) * image.height() * 4);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                pixels.append(char(qRed(line[x])));
                pixels.append(char(qGreen(line[x])));
                pixels.append(char(qBlue(line[x])));
                pixels.append(char(qAlpha(line[x])));
            }
        }
        // qCompress puts the big-endian unpacked length first, which loadFromData checks against
        // width times height times 4.
        const QByteArray packed = qCompress(pixels, 9);
        out << quint16(image.width()) << quint16(image.height()) << quint32(packed.size());
        out.writeRawData(packed.constData(), int(packed.size()));
    }
    return data;
}

bool PictureCollection::save(const QString &fileName, QString *error) const
{
    // QSaveFile replaces the target only on commit, so a failed save leaves the old file as it
    // was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("cannot write %1").arg(fileName));
    file.write(toData());
    if (!file.commit())
        return fail(error, QStringLiteral("cannot write %1").arg(fileName));
    return true;
}

void PictureCollection::add(const QString &name, const QImage &image)
{
    const QString k = key(name);
    // Replacing a picture keeps its first spelling and its place in m_names.
    if (!m_pictures.contains(k))
        m_names.append(name);
    // The image is stored already unpacked, with an empty packed block, so find returns it
    // directly.
    m_pictures.insert(
        k, Picture{image.size(), QByteArray(), image.convertToFormat(QImage::Format_ARGB32_Premultiplied)});
}

void PictureCollection::clear()
{
    m_names.clear();
    m_pictures.clear();
}

const QImage *PictureCollection::find(const QString &name) const
{
    auto it = m_pictures.constFind(key(name));
    if (it == m_pictures.constEnd())
        return nullptr;
    const Picture &picture = it.value();
    // Unpacked on the first request only; afterwards the image is non-null and this branch is
    // skipped.
    if (picture.image.isNull() && !picture.packed.isEmpty()) {
        // Checked when read: it unpacks to its size.
        picture.image = unpack(picture.packed, picture.size);
        // Assigning image through a const reference needs image to be mutable; packed is cleared
        // through const_cast, so the pixels are held only once.
        const_cast<Picture &>(picture).packed = QByteArray();
    }
    return &picture.image;
}

QSize PictureCollection::size(const QString &name) const
{
    auto it = m_pictures.constFind(key(name));
    // A missing name gives an invalid QSize; the size is known without unpacking.
    return it == m_pictures.constEnd() ? QSize() : it.value().size;
}
