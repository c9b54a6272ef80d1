#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// The main menu's fixed art is drawn from its SVG sources (data/menu) by the
// data compiler when the guide is built, and kept in the program as plain
// pixels: nothing is rendered from a drawing while the guide starts.
namespace menuartfile {

struct Drawing
{
    const char *name; // data/menu/<name>.svg, in the program as :/menu/<name>.argb
    QSize size;       // the whole picture; a strip holds its frames left to right
    bool onWhite;     // drawn over white; otherwise it keeps its own transparency
};

// Every drawing of the menu, at the size the guide draws it.
const QList<Drawing> &drawings();

// "ARGB", the width and the height (32-bit, little-endian), then the ARGB32
// pixels row by row, each 32-bit and little-endian.
QByteArray encode(const QImage &image);

// The picture `bytes` hold; a null picture when they hold no picture of `size`.
QImage decode(const QByteArray &bytes, QSize size);

} // namespace menuartfile
