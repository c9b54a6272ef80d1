#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// A named collection of pictures with transparency, read from and written to
// our ".DXG" container (docs/dxg-format.md). Names are looked up without
// regard to letter case; a picture keeps the name it was stored under.
class PictureCollection
{
public:
    // Reads a collection file; on failure the collection stays empty and
    // `error` (when given) says why.
    bool load(const QString &fileName, QString *error = nullptr);
    bool loadFromData(const QByteArray &data, QString *error = nullptr);

    // Serialises the collection in the container format.
    QByteArray toData() const;
    bool save(const QString &fileName, QString *error = nullptr) const;

    // Adds or replaces a picture (converted to premultiplied ARGB).
    void add(const QString &name, const QImage &image);
    void clear();

    // Null when the collection has no picture of that name. A picture read
    // from a file stays packed until it is first asked for here.
    const QImage *find(const QString &name) const;
    bool contains(const QString &name) const { return m_pictures.contains(name.toLower()); }
    QSize size(const QString &name) const;
    int count() const { return int(m_names.size()); }
    QList<QString> names() const { return m_names; }

    // Upper limits a file must keep to be read at all. The shipped
    // collections are a few MB of file and of decoded pixels; a file that
    // declares more is refused whole, before its pictures are unpacked.
    static constexpr int MaxPictures = 4096;
    static constexpr int MaxSide = 4096;
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr qint64 MaxDecodedBytes = 32 * 1024 * 1024;

private:
    struct Picture
    {
        QSize size;
        QByteArray packed;    // compressed RGBA bytes, until unpacked
        mutable QImage image; // premultiplied ARGB, once unpacked
    };

    QList<QString> m_names;             // in file order
    QHash<QString, Picture> m_pictures; // key: lower-case name
};
