#pragma once

#include "home/mazemodel.h"
#include "platform/dxgfile.h"
#include "support/numberedtexts.h"

#include <QImage>

#include <memory>

// Two tiny collections with every picture the game uses, at the sizes of the
// real art (plain colours: only sizes and names matter to the rules).
inline void fillMazeCollections(PictureCollection &first, PictureCollection &second)
{
    auto plain = [](int w, int h, QRgb colour) {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    for (const char *stem : {"manup", "mandown", "mander", "manizq", "manupder", "manupizq", "mandoder", "mandoizq"})
        for (int n = 1; n <= 10; ++n)
            first.add(QString::fromLatin1(stem) + QString::number(n).rightJustified(2, QLatin1Char('0')),
                plain(72, 168, qRgb(200, 120, 60)));
    for (int n = 1; n <= 6; ++n)
        first.add(QStringLiteral("circ%1").arg(n), plain(28, 48, qRgb(255, 255, 0)));
    first.add(QStringLiteral("lupa"), plain(40, 40, qRgb(90, 90, 90)));
    first.add(QStringLiteral("lupa2"), plain(40, 40, qRgb(120, 120, 120)));
    first.add(QStringLiteral("diana"), plain(6, 6, qRgb(255, 0, 0)));
    first.add(QStringLiteral("diana2"), plain(6, 6, qRgb(128, 0, 0)));
    first.add(QStringLiteral("puertaS"), plain(40, 54, qRgb(0, 90, 0)));
    first.add(QStringLiteral("puertaS2"), plain(40, 54, qRgb(0, 160, 0)));
    first.add(QStringLiteral("puerta22"), plain(120, 170, qRgb(255, 200, 0)));

    second.add(QStringLiteral("background"), plain(64, 64, qRgb(230, 220, 200)));
    second.add(QStringLiteral("pared"), plain(796, 234, qRgb(180, 80, 60)));
    second.add(QStringLiteral("paredUp"), plain(796, 87, qRgb(120, 50, 40)));
    second.add(QStringLiteral("paredUp2"), plain(172, 87, qRgb(120, 50, 40)));
    second.add(QStringLiteral("paredEx"), plain(172, 150, qRgb(160, 70, 50)));
    second.add(QStringLiteral("lateral1"), plain(40, 186, qRgb(140, 60, 45)));
    second.add(QStringLiteral("lateral2"), plain(40, 186, qRgb(140, 60, 45)));
    second.add(QStringLiteral("lateralPaso"), plain(172, 87, qRgb(140, 60, 45)));
    second.add(QStringLiteral("puertaB"), plain(120, 170, qRgb(110, 70, 30)));
    second.add(QStringLiteral("puertab"), plain(120, 170, qRgb(110, 70, 30)));
    second.add(QStringLiteral("puer3"), plain(120, 170, qRgb(20, 20, 20)));
    second.add(QStringLiteral("faraon1"), plain(60, 120, qRgb(60, 140, 60)));
    second.add(QStringLiteral("faraon2"), plain(60, 120, qRgb(60, 140, 60)));
    second.add(QStringLiteral("rotulos"), plain(220, 64, qRgb(250, 240, 200)));
    second.add(QStringLiteral("rotulo1"), plain(160, 50, qRgb(250, 240, 200)));
    second.add(QStringLiteral("rotulo2"), plain(200, 56, qRgb(250, 240, 200)));
    second.add(QStringLiteral("tabla1"), plain(176, 46, qRgb(250, 240, 200)));
    second.add(QStringLiteral("bocadillo"), plain(250, 80, qRgb(255, 255, 255)));
    second.add(QStringLiteral("zoomC"), plain(110, 93, qRgb(200, 200, 255)));
    second.add(QStringLiteral("zoom"), plain(1024, 500, qRgb(0, 0, 40)));
}

// A built game whose texts are "T<line>".
struct MazeFixture
{
    PictureCollection first, second;
    NumberedTexts texts{QStringLiteral("T%1")};
    std::unique_ptr<MazeGame> game;

    explicit MazeFixture(const maze::SpeedClass &speed = maze::speedClassFor(2000))
    {
        fillMazeCollections(first, second);
        game = std::make_unique<MazeGame>(first, second, texts);
        game->build();
        game->setSpeed(speed);
    }
};
