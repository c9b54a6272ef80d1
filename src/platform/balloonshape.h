#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

// Geometry of the balloon hints: a rounded body under a small pointer at its
// top left.
namespace balloon {

constexpr int TextWidth = 200; // hint text wraps at this width
constexpr int ExtraWidth = 10;
constexpr int ExtraHeight = 30;

// Window size for hint text that measures `text` when wrapped at TextWidth
// (the platform's 6 x 2 pixel text margin included).
QSize windowSize(QSize text);
// Where the text is written inside a window of that size.
QRect textRect(QSize window);
// The window's shape: rounded rectangle (corner ellipses 30 x 30) from 20
// pixels down, joined with the pointer triangle (18,20) (23,0) (33,20).
QRegion shape(QSize window);
// `region` shrunk by `d` pixels on every side (inner band for frames).
QRegion inset(const QRegion &region, int d);

} // namespace balloon
