#pragma once

#include <QImage>

// "Transparent" pictures: the colour of the bottom-left pixel is taken as
// see-through wherever it occurs in the picture.
namespace keyedimage {

// The colour that becomes see-through; invalid for an empty picture.
QColor keyColour(const QImage &picture);

// A copy of `picture` (ARGB) with every pixel of the key colour fully
// transparent and every other pixel opaque.
QImage transparentCopy(const QImage &picture);

} // namespace keyedimage
