#pragma once

#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// A guide folder with just what the start needs: the text catalogue, the ten
// bitmaps, "puntos3" and, on request, the sprite collections.
class GuideFolder
{
public:
    static QStringList bitmapNames()
    {
        return {"chica.bmp", "parte", "heli.bmp", "mapa", "mapac", "mapam",
                "suelo", "marcode", "marcoiz", "marcoar"};
    }

    explicit GuideFolder(bool sprites = false)
    {
        QByteArray textos;
        for (int n = 1; n <= 749; ++n)
            textos += cp1252::encode(QStringLiteral("texto %1").arg(n)) + "\r\n";
        write(QStringLiteral("textos"), textos);
        QImage bitmap(8, 8, QImage::Format_RGB32);
        bitmap.fill(Qt::darkRed);
        for (const QString &name : bitmapNames())
            bitmap.save(dir.filePath(name), "BMP");
        write(QStringLiteral("puntos3"), QByteArray(281 * 636 * 4, '\0'));
        if (sprites) {
            write(QStringLiteral("segdxg1.DXG"), "DXG");
            write(QStringLiteral("biblio.DXG"), "DXG");
        }
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    void remove(const QString &name) { QFile::remove(dir.filePath(name)); }
    QString path() const { return temp.path(); }

    QTemporaryDir temp;
    QDir dir{temp.path()};
};
