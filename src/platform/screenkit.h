#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>

class QWidget;

// Small pieces that the section screens share when they set themselves up.
namespace screenkit {

// A picture of `size` covered with copies of `tile` (on the form colour
// where the tile leaves gaps).
QPixmap tiledPixmap(QSize size, const QImage &tile);

// Background and text colours of a widget; an invalid colour leaves that
// one alone. A widget with a background colour paints it itself.
void setColours(QWidget *widget, const QColor &background, const QColor &text);

} // namespace screenkit
