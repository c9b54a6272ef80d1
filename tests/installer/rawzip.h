#pragma once

// Writes ZIP archives byte by byte, so a test can make the ones no zip tool
// would: entries sharing one block of data, sizes that lie, links, encrypted
// flags, unknown methods.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QtEndian>

#include <zlib.h>

struct RawEntry
{
    QByteArray name;
    QByteArray data; // as stored (deflated when method is 8)
    quint32 crc = 0;
    quint32 uncompressedSize = 0;
    quint16 method = 0;
    quint16 flags = 0;
    quint32 unixMode = 0100644;
    int sharesDataOf = -1; // index of an earlier entry whose header and data it points at
};

Q_DECLARE_METATYPE(RawEntry)

inline RawEntry storedEntry(const QByteArray &name, const QByteArray &data)
{
    RawEntry e;
    e.name = name;
    e.data = data;
    e.crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
    e.uncompressedSize = quint32(data.size());
    return e;
}

inline RawEntry deflatedEntry(const QByteArray &name, const QByteArray &data)
{
    RawEntry e = storedEntry(name, data);
    e.method = Z_DEFLATED;
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    e.data = out;
    return e;
}

inline QByteArray rawZip(const QList<RawEntry> &entries)
{
    auto u16 = [](QByteArray &b, quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    };
    auto u32 = [](QByteArray &b, quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    };
    QByteArray zip;
    QList<quint32> offsets;
    for (const RawEntry &e : entries) {
        if (e.sharesDataOf >= 0) {
            offsets.append(offsets.at(e.sharesDataOf));
            continue;
        }
        offsets.append(quint32(zip.size()));
        u32(zip, 0x04034b50);
        u16(zip, 20);
        u16(zip, e.flags);
        u16(zip, e.method);
        u16(zip, 0);
        u16(zip, 0x21);
        u32(zip, e.crc);
        u32(zip, quint32(e.data.size()));
        u32(zip, e.uncompressedSize);
        u16(zip, quint16(e.name.size()));
        u16(zip, 0);
        zip += e.name;
        zip += e.data;
    }
    const quint32 directory = quint32(zip.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const RawEntry &e = entries.at(i);
        const RawEntry &data = e.sharesDataOf >= 0 ? entries.at(e.sharesDataOf) : e;
        u32(zip, 0x02014b50);
        u16(zip, (3 << 8) | 20); // made on Unix: the mode bits count
        u16(zip, 20);
        u16(zip, e.flags);
        u16(zip, data.method);
        u16(zip, 0);
        u16(zip, 0x21);
        u32(zip, data.crc);
        u32(zip, quint32(data.data.size()));
        u32(zip, data.uncompressedSize);
        u16(zip, quint16(e.name.size()));
        u16(zip, 0);
        u16(zip, 0);
        u16(zip, 0);
        u16(zip, 0);
        u32(zip, e.unixMode << 16);
        u32(zip, offsets.at(i));
        zip += e.name;
    }
    const quint32 directorySize = quint32(zip.size()) - directory;
    u32(zip, 0x06054b50);
    u16(zip, 0);
    u16(zip, 0);
    u16(zip, quint16(entries.size()));
    u16(zip, quint16(entries.size()));
    u32(zip, directorySize);
    u32(zip, directory);
    u16(zip, 0);
    return zip;
}
