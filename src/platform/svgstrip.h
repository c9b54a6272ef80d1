#pragma once

#include "platform/imagestrip.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace svgstrip {

// Renders the SVG file or resource `source` into a picture of `size` over
// `background` (transparent when the colour is invalid); an empty picture
// when the drawing cannot be read.
QImage render(const QString &source, QSize size, const QColor &background = QColor());
// The same at the drawing's own size (its width and height), transparent
// where it draws nothing.
QImage render(const QString &source);

// An image list from an SVG strip of `count` frames of `frameSize`, left to
// right; with an invalid background the frames keep the drawing's own
// transparency.
ImageStrip strip(const QString &source, QSize frameSize, int count, const QColor &background = QColor());

} // namespace svgstrip
