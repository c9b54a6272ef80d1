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

    explicit GuideFolder(bool sprites = false, bool screenData = false)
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
        if (screenData)
            writeScreenData();
        if (sprites) {
            write(QStringLiteral("segdxg1.DXG"), "DXG");
            write(QStringLiteral("biblio.DXG"), "DXG");
        }
    }

    // The files the screens' creation loads, as small as the loaders accept.
    void writeScreenData()
    {
        for (const char *name : {"activida", "asignafp", "asignagm", "asignaot", "carreran",
                                 "carreranb", "certifica", "certificaH", "comarcasm", "comuint",
                                 "comunida", "cualidad", "cuesgm", "cuestion", "dobles",
                                 "familias", "fp", "fp2", "fpip", "fps", "informa", "interes",
                                 "ipmodulos", "itinerar", "lu1", "lu2", "lu3", "lu4", "lugar",
                                 "materias", "materiasp", "otros", "profesio", "reqfp"})
            write(QString::fromLatin1(name), QByteArray());
        // The LOMCE screen's own files.
        for (const char *name : {"informa_l", "materias_l"})
            write(QString::fromLatin1(name), QByteArray());
        // The professions questionnaire's phrase files.
        for (const char *name : {"fracortas", "fralargas"})
            write(QString::fromLatin1(name), QByteArray());
        QByteArray comarcas;
        for (int n = 1; n <= 41; ++n)
            comarcas += QStringLiteral("CC%1Comarca %2\r\n").arg(n, 2, 10, QLatin1Char('0')).arg(n).toLatin1();
        write(QStringLiteral("comarcas"), comarcas);
        const struct { const char *name; int bytes; } records[] = {
            {"datgrados", 19600}, {"datfps", 20000}, {"datfpm", 4000}, {"datluggs", 457600},
            {"datluggm", 457600}, {"datlugip", 457600}, {"datcarn", 70700}, {"datgrub", 3060},
        };
        for (const auto &r : records)
            write(QString::fromLatin1(r.name), QByteArray(r.bytes, '\0'));
        // The main menu's pictures.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (const char *name : {"rotulon.bmp", "imagen", "imagen2"})
            picture.save(dir.filePath(QString::fromLatin1(name)), "BMP");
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
