#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

class QPainter;

// Where TileImage puts its copies: rows top to bottom, left to right in each,
// starting at (0,0), while the copy's corner lies inside `area`.
QList<QPoint> tilePositions(QSize area, QSize tile);

// Covers `image` with copies of `bitmap` (backgrounds and frames).
void TileImage(QImage &image, const QImage &bitmap);

// Vertical gradient, one line per pixel row from `top` to `bottom` - 1; each
// colour component is c1 + Ceil(k * (c2 - c1) / H), k the row's offset and
// H = bottom - top. The right end of each row is excluded. Nothing is painted
// when H <= 0.
void FillGradient(QPainter &painter, int left, int top, int right, int bottom, const QColor &c1, const QColor &c2);
// The colour of row k of a gradient H rows high.
QColor gradientRowColour(int k, int h, const QColor &c1, const QColor &c2);

// The fixed colours of the guide.
namespace colours {
inline const QColor Heading{0, 169, 251};
inline const QColor Panel{249, 209, 183};
inline const QColor Form{255, 239, 206};
inline const QColor Dialog{249, 209, 183};
inline const QColor HeaderRow{231, 90, 94};
inline const QColor Diagram{192, 220, 206};
inline const QColor LabelFont{0, 0, 128};
inline const QColor PanelFont{128, 0, 0};
inline const QColor Highlight{255, 255, 0};
inline const QColor Shadow{255, 255, 255};
inline const QColor Gradient{128, 0, 0};
inline const QColor LeaveLabel{128, 0, 0};
inline const QColor HintBackground{255, 255, 225};
} // namespace colours

// Processor speed class for the maze game's pace. Not measured: a
// one-second busy wait on the GUI thread is not acceptable, and any machine
// that runs this program falls in the 1000-2999 MHz class, so a fixed middle
// value of that class is returned.
int MeasureCpuMHz();
