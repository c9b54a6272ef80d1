/*
 * Paints every picture procedurally with QPainter, following a text list in which each line gives
 * a name, a width, a height, a kind and optional fields. paintFromList reads the list file and
 * passes its text to paintFromText. paintFromText parses each line and either draws ten walking
 * frames with walker, or finds the kind in the Painters table and calls its painter. For wall
 * kinds it may then cut an opening, and it hands each finished image to collection.add under its
 * name. Each painter builds and returns its own image, so the painters share only the palette
 * constants. Parsing stops at the first bad line and reports that line's number through error.
 */
#include "dxgpack/dxgart.h"

#include "platform/dxgfile.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Turns frame numbers into angles for the walk cycle, the page turn and the star points.
constexpr double Pi = 3.14159265358979323846;

// Pictures that leave areas unpainted start from this image, so those areas stay see-through.
QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves its pixel memory uninitialised, so without this fill the unpainted areas would
    // hold arbitrary bytes.
    image.fill(Qt::transparent);
    return image;
}

// ---- the pupil -------------------------------------------------------------

const QColor Skin(247, 205, 170);
// The palette is shared by the side and front views so both draw the same pupil; shades such as
// the far leg's come from darker() rather than from extra constants.
const QColor Hair(92, 54, 30);
const QColor Shirt(38, 150, 170);
const QColor ShirtDark(28, 112, 128);
const QColor Jeans(52, 72, 140);
const QColor Shoe(60, 40, 36);
const QColor Pack(230, 90, 60);

// Draws a translucent ellipse 44 wide and 10 tall, centred horizontally and 12 units above the
// bottom. walker calls it after scaling, with the 72×168 design size, so the shadow lands under
// the feet at any output size.
void shadow(QPainter &p, int w, int h)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QRectF(w / 2.0 - 22, h - 12, 44, 10));
}

// Side view facing right; the caller mirrors it for the left.
void walkerSide(QPainter &p, double phase)
{
    // s lies in -1..1 and drives opposite swings: the far leg turns by -28·s degrees, the near leg
    // by +28·s and the arm by -30·s. At frame 1 the phase is 0, so every limb hangs straight.
    const double s = std::sin(phase);
    const QPointF hip(36, 102);
    // Draws a bar hanging down from the hip, rotated by angleDeg, with a foot at its end that is 8
    // units wider on the positive x side, the way the figure faces. save/restore keeps the
    // translation and rotation from reaching later drawing.
    auto limb = [&](double angleDeg, double length, double width, const QColor &c, const QColor &end) {
        p.save();
        p.translate(hip);
        p.rotate(angleDeg);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(-width / 2, 0, width, length), 5, 5);
        p.setBrush(end);
        p.drawRoundedRect(QRectF(-width / 2, length - 6, width + 8, 9), 4, 4);
        p.restore();
    };
    // The drawing order gives the depth: far leg, backpack, body, near leg, arm and head, each
    // painted over the one before.
    limb(-28 * s, 52, 13, Jeans.darker(115), Shoe); // far leg
    // Backpack behind the body.
    p.setPen(Qt::NoPen);
    p.setBrush(Pack);
    p.drawRoundedRect(QRectF(16, 54, 16, 36), 5, 5);
    p.setBrush(Shirt);
    p.drawRoundedRect(QRectF(24, 48, 26, 58), 9, 9);
    limb(28 * s, 52, 13, Jeans, Shoe); // near leg
    // Arm.
    p.save();
    // The arm pivots at the shoulder and swings against the near leg.
    p.translate(37, 56);
    p.rotate(-30 * s);
    p.setBrush(ShirtDark);
    p.drawRoundedRect(QRectF(-5, 0, 10, 34), 5, 5);
    p.setBrush(Skin);
    p.drawEllipse(QRectF(-5, 31, 10, 10));
    p.restore();
    // Head.
    p.setBrush(Skin);
    // The nose ellipse at x 50–56 sticks out past the right side of the head, so the face points
    // right.
    p.drawEllipse(QRectF(22, 12, 32, 34));
    p.drawEllipse(QRectF(50, 28, 6, 6)); // nose
    p.setBrush(Hair);
    QPainterPath hair;
    hair.moveTo(20, 30);
    hair.cubicTo(18, 6, 52, 2, 56, 24);
    hair.lineTo(40, 20);
    hair.lineTo(30, 34);
    hair.closeSubpath();
    p.drawPath(hair);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QRectF(45, 25, 4, 5));
}

// Front (facingY 1) or back (facingY -1) view, turned by facingX.
void walkerFront(QPainter &p, int facingX, int facingY, double phase)
{
    const double s = std::sin(phase);
    // turn shifts the body and head 4 units toward facingX, the legs half as far and the back-view
    // pack 1.5 times as far. This gives a slight three-quarter look; with facingX 0 nothing
    // shifts.
    const double turn = 4.0 * facingX;
    p.setPen(Qt::NoPen);
    // Legs: each one lifts in turn.
    const double liftL = std::max(0.0, s) * 9, liftR = std::max(0.0, -s) * 9;
    p.setBrush(Jeans);
    p.drawRoundedRect(QRectF(22 + turn / 2, 98, 13, 54 - liftL), 5, 5);
    p.drawRoundedRect(QRectF(37 + turn / 2, 98, 13, 54 - liftR), 5, 5);
    p.setBrush(Shoe);
    p.drawRoundedRect(QRectF(20 + turn / 2, 146 - liftL, 16, 10), 4, 4);
    p.drawRoundedRect(QRectF(36 + turn / 2, 146 - liftR, 16, 10), 4, 4);
    // Arms swing against the legs.
    p.setBrush(ShirtDark);
    // Each arm drops by half the lift of the leg on the other side, so arms and legs move in
    // opposition.
    p.drawRoundedRect(QRectF(12 + turn, 56 + liftR / 2, 10, 36), 5, 5);
    p.drawRoundedRect(QRectF(50 + turn, 56 + liftL / 2, 10, 36), 5, 5);
    p.setBrush(Skin);
    p.drawEllipse(QRectF(12 + turn, 89 + liftR / 2, 10, 10));
    p.drawEllipse(QRectF(50 + turn, 89 + liftL / 2, 10, 10));
    // Body.
    p.setBrush(Shirt);
    p.drawRoundedRect(QRectF(18 + turn, 48, 36, 58), 10, 10);
    // Seen from behind, the whole pack shows with its pocket; seen from the front, only its two
    // straps show.
    if (facingY < 0) {
        p.setBrush(Pack);
        p.drawRoundedRect(QRectF(22 + turn * 1.5, 56, 28, 36), 6, 6);
        p.setBrush(Pack.darker(125));
        p.drawRoundedRect(QRectF(26 + turn * 1.5, 76, 20, 12), 4, 4);
    } else {
        p.setBrush(Pack.darker(110));
        p.drawRect(QRectF(22 + turn, 50, 5, 30));
        p.drawRect(QRectF(45 + turn, 50, 5, 30));
    }
    // Head.
    p.setBrush(Skin);
    p.drawEllipse(QRectF(20 + turn, 12, 32, 34));
    p.setBrush(Hair);
    // The back view covers the head with hair; the front view adds a fringe and a face whose
    // features shift by eye in the facing direction.
    if (facingY < 0) {
        p.drawEllipse(QRectF(19 + turn, 10, 34, 32));
    } else {
        QPainterPath hair;
        hair.moveTo(19 + turn, 30);
        hair.cubicTo(16 + turn, 4, 56 + turn, 4, 53 + turn, 30);
        hair.cubicTo(46 + turn, 18, 30 + turn, 18, 19 + turn, 30);
        p.drawPath(hair);
        const double eye = 2.5 * facingX;
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(QRectF(28 + turn + eye, 27, 4, 5));
        p.drawEllipse(QRectF(40 + turn + eye, 27, 4, 5));
        p.setPen(QPen(QColor(170, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc angles are in sixteenths of a degree: the arc starts at 200° and spans 140°,
        // giving the lower curve of a smile.
        p.drawArc(QRectF(30 + turn + eye, 31, 12, 8), 200 * 16, 140 * 16);
        // The pen is cleared after the smile so the cheeks are drawn without an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 150, 140, 120));
        p.drawEllipse(QRectF(23 + turn + eye, 33, 6, 4));
        p.drawEllipse(QRectF(43 + turn + eye, 33, 6, 4));
    }
}

// Paints one frame in a 72×168 design space scaled to w×h. If direction contains "right", fx is 1;
// if it contains "left", fx is -1, and "left" wins because it is tested last. A prefix "up" gives
// fy -1 and "down" gives fy 1. A direction with none of these words gives the side view facing
// right.
QImage walker(int w, int h, const QString &direction, int frame)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(w / 72.0, h / 168.0);
    shadow(p, 72, 168);
    // Frames 1..10 cover one full cycle. For example, frame 3 gives a phase of 0.4π, with a sine
    // of about 0.95, and frame 6 gives π, the opposite pose to frame 1.
    const double phase = 2 * Pi * (frame - 1) / 10.0;
    int fx = 0, fy = 0;
    if (direction.contains(QLatin1String("right")))
        fx = 1;
    if (direction.contains(QLatin1String("left")))
        fx = -1;
    if (direction.startsWith(QLatin1String("up")))
        fy = -1;
    if (direction.startsWith(QLatin1String("down")))
        fy = 1;
    if (fy == 0) {
        if (fx < 0) {
            // Maps x to 72 - x, so the mirrored right-facing drawing fills the same 72-wide box.
            p.translate(72, 0);
            p.scale(-1, 1);
        }
        walkerSide(p, phase);
    } else {
        walkerFront(p, fx, fy, phase);
    }
    return image;
}

// ---- small pictures of the first collection ---------------------------------

QImage ring(int w, int h, int n)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // k shrinks by 0.14 per picture number: n = 1 gives radii of 13 by 7, and n = 3 gives k =
    // 0.72, with radii of about 9.6 by 5.3.
    const double k = 1.0 - (n - 1) * 0.14; // shrinks with each picture
    const QPointF c(w / 2.0, h - 8);
    p.setPen(QPen(QColor(255, 200, 0), 3));
    p.setBrush(QColor(255, 230, 80, 70));
    p.drawEllipse(c, 12 * k + 1, 6 * k + 1);
    // A little arrow over the spot, bobbing down.
    const double top = 4 + (n - 1) * 2.5;
    QPainterPath arrow;
    arrow.moveTo(w / 2.0 - 7, top);
    arrow.lineTo(w / 2.0 + 7, top);
    arrow.lineTo(w / 2.0 + 7, top + 10);
    arrow.lineTo(w / 2.0 + 12, top + 10);
    arrow.lineTo(w / 2.0, top + 22);
    arrow.lineTo(w / 2.0 - 12, top + 10);
    arrow.lineTo(w / 2.0 - 7, top + 10);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(150, 90, 0), 1.5));
    p.setBrush(QColor(255, 170, 0));
    p.drawPath(arrow);
    return image;
}

// The rounded plate behind a button picture, lighter when lit; leaves the
// painter antialiased and without a pen.
void drawButtonPlate(QPainter &p, int w, int h, bool lit)
{
    // No pen is set, so the plate's edge is the fill's own antialiased edge, inset half a pixel on
    // each side.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(255, 236, 150) : QColor(235, 225, 200));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
}

QImage magnifier(int w, int h, bool lit)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    drawButtonPlate(p, w, h, lit);
    // The handle is drawn first so the lens, painted afterwards, covers its inner end. Pen widths
    // scale with w, so the icon keeps its proportions at any size.
    p.setPen(QPen(QColor(90, 60, 30), w / 10.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.62, h * 0.62), QPointF(w * 0.86, h * 0.86));
    p.setPen(QPen(QColor(90, 60, 30), w / 14.0));
    // The gradient's white centre sits up and to the left of the lens centre, which reads as a
    // highlight.
    QRadialGradient glass(QPointF(w * 0.36, h * 0.36), w * 0.3);
    glass.setColorAt(0, QColor(255, 255, 255));
    glass.setColorAt(1, lit ? QColor(120, 200, 255) : QColor(170, 200, 220));
    p.setBrush(glass);
    p.drawEllipse(QPointF(w * 0.42, h * 0.42), w * 0.27, h * 0.27);
    return image;
}

QImage dot(int w, int h, bool lit)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(lit ? QColor(255, 40, 40) : QColor(170, 60, 60));
    // The inset of half a pixel keeps the one-pixel outline inside the image; lit gives the
    // brighter red.
    p.drawEllipse(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

QImage exitDoor(int w, int h, bool lit)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    drawButtonPlate(p, w, h, lit);
    p.setBrush(QColor(40, 130, 60));
    p.drawRoundedRect(QRectF(w * 0.25, h * 0.14, w * 0.5, h * 0.76), 3, 3);
    p.setBrush(lit ? QColor(255, 250, 210) : QColor(20, 60, 30));
    // The leaf is a quadrilateral that is taller at its left edge, drawn over the green frame;
    // when lit it shows as a pale glow, otherwise as dark green.
    p.drawPolygon(QPolygonF({QPointF(w * 0.25, h * 0.14), QPointF(w * 0.62, h * 0.22), QPointF(w * 0.62, h * 0.96),
        QPointF(w * 0.25, h * 0.9)}));
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QPointF(w * 0.56, h * 0.55), 2, 2);
    // An arrow pointing out.
    p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The exit arrow runs from 70% to 94% of the width, to the right of the door.
    p.drawLine(QPointF(w * 0.70, h * 0.5), QPointF(w * 0.94, h * 0.5));
    p.drawPolyline(QPolygonF({QPointF(w * 0.86, h * 0.42), QPointF(w * 0.94, h * 0.5), QPointF(w * 0.86, h * 0.58)}));
    return image;
}

QImage door(int w, int h, const QString &style)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The frame is inset 4 at the sides and 6 at the top. For w = 80 and h = 120 it is (4, 6, 72,
    // 114), so the arch is a semicircle of diameter 72 whose straight sides rise from 120 to 42.
    const QRectF frame(4, 6, w - 8, h - 6);
    QPainterPath arch;
    arch.moveTo(frame.left(), frame.bottom());
    arch.lineTo(frame.left(), frame.top() + frame.width() / 2);
    // A start angle of 180 with a sweep of -180 runs from the left side over the top to the right
    // side.
    arch.arcTo(QRectF(frame.left(), frame.top(), frame.width(), frame.width()), 180, -180);
    arch.lineTo(frame.right(), frame.bottom());
    arch.closeSubpath();
    // Stone frame.
    p.setPen(QPen(QColor(120, 100, 80), 2));
    p.setBrush(QColor(200, 185, 160));
    p.drawPath(arch);
    // The inner rectangle is inset 10 on the left, top and right but not at the bottom, so the
    // leaf reaches the floor.
    const QRectF inner = frame.adjusted(10, 10, -10, 0);
    QPainterPath leaf;
    leaf.moveTo(inner.left(), inner.bottom());
    leaf.lineTo(inner.left(), inner.top() + inner.width() / 2);
    leaf.arcTo(QRectF(inner.left(), inner.top(), inner.width(), inner.width()), 180, -180);
    leaf.lineTo(inner.right(), inner.bottom());
    leaf.closeSubpath();
    // "open" shows light through the doorway and the leaf edge-on, then returns early without the
    // wood, planks or knob. Any style other than "open" and "lit" gives the closed, unlit door.
    if (style == QLatin1String("open")) {
        QLinearGradient light(inner.topLeft(), inner.bottomLeft());
        light.setColorAt(0, QColor(255, 250, 220));
        light.setColorAt(1, QColor(255, 210, 120));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(leaf);
        // The leaf swung open, seen edge-on at the left.
        p.setBrush(QColor(120, 70, 30));
        p.drawPolygon(QPolygonF({inner.topLeft() + QPointF(0, inner.width() / 2),
            QPointF(inner.left() + 16, inner.top() + inner.width() / 2 + 10),
            QPointF(inner.left() + 16, inner.bottom() + 4), inner.bottomLeft()}));
        return image;
    }
    const bool lit = style == QLatin1String("lit");
    QLinearGradient wood(inner.topLeft(), inner.topRight());
    wood.setColorAt(0, lit ? QColor(230, 160, 60) : QColor(150, 90, 40));
    wood.setColorAt(0.5, lit ? QColor(255, 200, 90) : QColor(175, 110, 55));
    wood.setColorAt(1, lit ? QColor(220, 150, 50) : QColor(140, 82, 36));
    p.setPen(QPen(QColor(90, 50, 20), 2));
    p.setBrush(wood);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(110, 65, 28, 180), 1.5));
    // Plank lines fall at one, two and three quarters of the inner width; the bound right - 2
    // keeps a line off the right edge.
    for (double x = inner.left() + inner.width() / 4; x < inner.right() - 2; x += inner.width() / 4)
        p.drawLine(QPointF(x, inner.top() + 12), QPointF(x, inner.bottom() - 2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 0));
    p.drawEllipse(QPointF(inner.right() - 14, inner.center().y() + 14), 5, 5);
    // The glow is drawn over the stone frame's outline only when lit.
    if (lit) {
        p.setPen(QPen(QColor(255, 240, 120, 200), 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arch);
    }
    return image;
}

QImage lomce(int w, int h, int frame)
{
    // An open book whose pages turn, with a twinkling star.
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // t runs from 0 at frame 1 to 1 at frame 9. Frame 1 puts the turning page at x = w - 8, frame
    // 9 at x = 8, and frame 5 stands it upright at the spine, lifted by a quarter of h.
    const double t = (frame - 1) / 8.0;
    const QPointF spine(w / 2.0, h * 0.85);
    p.setPen(QPen(QColor(110, 20, 20), 1.5));
    p.setBrush(QColor(160, 30, 30));
    p.drawPolygon(QPolygonF({spine, QPointF(4, h * 0.75), QPointF(4, h * 0.35), QPointF(w / 2.0, h * 0.45)}));
    p.drawPolygon(QPolygonF({spine, QPointF(w - 4, h * 0.75), QPointF(w - 4, h * 0.35), QPointF(w / 2.0, h * 0.45)}));
    p.setBrush(QColor(255, 252, 235));
    p.drawPolygon(
        QPolygonF({spine - QPointF(0, 3), QPointF(8, h * 0.70), QPointF(8, h * 0.30), QPointF(w / 2.0, h * 0.40)}));
    p.drawPolygon(QPolygonF(
        {spine - QPointF(0, 3), QPointF(w - 8, h * 0.70), QPointF(w - 8, h * 0.30), QPointF(w / 2.0, h * 0.40)}));
    // The turning page.
    const double x = w / 2.0 + std::cos(t * Pi) * (w / 2.0 - 8);
    const double lift = std::sin(t * Pi) * h * 0.25;
    p.setBrush(QColor(250, 240, 210));
    p.drawPolygon(QPolygonF(
        {spine - QPointF(0, 3), QPointF(x, h * 0.70 - lift), QPointF(x, h * 0.30 - lift), QPointF(w / 2.0, h * 0.40)}));
    // The star's radius is 3 at t = 0, 0.5 and 1, and peaks at 6 at t = 0.25 and 0.75, so it
    // twinkles twice per page turn.
    const double r = 3 + 3 * std::abs(std::sin(t * 2 * Pi));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    QPainterPath star;
    // The ten points alternate between outer radius r and inner radius r/2.5, 36° apart, starting
    // straight up, around the centre (w - 10, 8).
    for (int i = 0; i < 10; ++i) {
        const double a = i * Pi / 5 - Pi / 2;
        const double rr = (i % 2 ? r / 2.5 : r);
        const QPointF pt(w - 10 + rr * std::cos(a), 8 + rr * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
    return image;
}

// ---- the maze (second collection) -------------------------------------------

QImage floorTile(int w, int h)
{
    // This picture covers every pixel, so it skips blank. Two diagonal quarters are darker, giving
    // a checker, and lines along the top and left edges and both midlines form a grid when tiles
    // are laid edge to edge.
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(236, 222, 196));
    p.fillRect(QRect(0, 0, w / 2, h / 2), QColor(228, 212, 184));
    // w - w/2 covers the odd pixel: for w = 33 the left half is 16 wide and the right half 17.
    p.fillRect(QRect(w / 2, h / 2, w - w / 2, h - h / 2), QColor(228, 212, 184));
    p.setPen(QColor(210, 192, 160));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.drawLine(0, h / 2, w - 1, h / 2);
    p.drawLine(w / 2, 0, w / 2, h - 1);
    return image;
}

void bricks(QPainter &p, const QRectF &r, const QColor &base, int rowHeight)
{
    // Rows are rowHeight tall and their vertical joints are 2·rowHeight apart. Every odd row is
    // shifted by rowHeight for a running bond, and std::min stops the last row's joints at the
    // bottom.
    p.fillRect(r, base);
    p.setPen(QPen(base.darker(135), 1));
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += rowHeight, ++row) {
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        const double shift = (row % 2) ? rowHeight : 0;
        for (double x = r.left() + shift; x < r.right(); x += rowHeight * 2)
            p.drawLine(QPointF(x, y), QPointF(x, std::min(y + rowHeight, r.bottom())));
    }
}

// A school corridor wall: plaster above, a tiled wainscot below, a skirting.
void schoolWall(QPainter &p, const QRectF &r)
{
    QLinearGradient plaster(r.topLeft(), r.bottomLeft());
    plaster.setColorAt(0, QColor(246, 214, 170));
    plaster.setColorAt(1, QColor(252, 232, 196));
    p.fillRect(r, plaster);
    // The tiled wainscot starts at 62% of the height, with a 5-unit rail straddling its top and an
    // 8-unit skirting at the bottom.
    const double wainscot = r.top() + r.height() * 0.62;
    bricks(p, QRectF(r.left(), wainscot, r.width(), r.bottom() - wainscot), QColor(120, 170, 190), 14);
    p.fillRect(QRectF(r.left(), wainscot - 4, r.width(), 5), QColor(90, 130, 150));
    p.fillRect(QRectF(r.left(), r.bottom() - 8, r.width(), 8), QColor(110, 90, 70));
}

QImage wallFace(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    schoolWall(p, image.rect());
    QLinearGradient shade(0, 0, 0, h);
    // The top 12% darkens and fades to nothing, as if something overhangs the face.
    shade.setColorAt(0, QColor(0, 0, 0, 60));
    shade.setColorAt(0.12, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), shade);
    return image;
}

QImage wallTop(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient top(0, 0, 0, h);
    top.setColorAt(0, QColor(150, 70, 52));
    top.setColorAt(1, QColor(120, 54, 40));
    p.fillRect(image.rect(), top);
    // Two-pixel lines give the top a light front edge and a dark back edge.
    p.setPen(QPen(QColor(220, 170, 140), 2));
    p.drawLine(0, 1, w, 1);
    p.setPen(QPen(QColor(90, 40, 30), 2));
    p.drawLine(0, h - 1, w, h - 1);
    return image;
}

QImage wallFront(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    // The cap is at most 30 and at most a quarter of the height: h = 200 gives 30 and h = 80 gives
    // 20. Below the cap the school wall fills the rest.
    const int cap = std::min(30, h / 4);
    QLinearGradient top(0, 0, 0, cap);
    top.setColorAt(0, QColor(150, 70, 52));
    top.setColorAt(1, QColor(120, 54, 40));
    p.fillRect(QRect(0, 0, w, cap), top);
    schoolWall(p, QRectF(0, cap, w, h - cap));
    p.setPen(QPen(QColor(220, 170, 140), 2));
    p.drawLine(0, 1, w, 1);
    return image;
}

QImage wallSide(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient side(0, 0, w, 0);
    side.setColorAt(0, QColor(110, 50, 38));
    side.setColorAt(0.5, QColor(150, 70, 52));
    side.setColorAt(1, QColor(110, 50, 38));
    p.fillRect(image.rect(), side);
    p.setPen(QPen(QColor(90, 40, 30), 1));
    // Horizontal joints every 20 pixels, stopping 2 short of each side.
    for (int y = 20; y < h; y += 20)
        p.drawLine(2, y, w - 3, y);
    return image;
}

QImage statue(int w, int h, int variant)
{
    // A potted tree (1) or a column with a bust (2).
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QRectF(w * 0.1, h - 12, w * 0.8, 10));
    // Variant 1 gives the tree; every other value gives the column with the bust.
    if (variant == 1) {
        p.setBrush(QColor(200, 110, 60));
        p.drawPolygon(QPolygonF({QPointF(w * 0.2, h * 0.72), QPointF(w * 0.8, h * 0.72), QPointF(w * 0.7, h - 6),
            QPointF(w * 0.3, h - 6)}));
        p.setBrush(QColor(110, 70, 40));
        p.drawRect(QRectF(w * 0.46, h * 0.4, w * 0.08, h * 0.33));
        // Five foliage ellipses step right by a tenth of w, alternating between two heights and
        // greening with i.
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor(60 + 15 * i, 150 + 8 * i, 70));
            p.drawEllipse(QPointF(w * (0.3 + 0.1 * i), h * (0.22 + 0.05 * (i % 2))), w * 0.26, h * 0.13);
        }
    } else {
        p.setBrush(QColor(225, 220, 205));
        p.drawRect(QRectF(w * 0.3, h * 0.42, w * 0.4, h * 0.5));
        p.setBrush(QColor(205, 200, 185));
        p.drawRect(QRectF(w * 0.22, h * 0.88, w * 0.56, h * 0.08));
        p.drawRect(QRectF(w * 0.22, h * 0.38, w * 0.56, h * 0.06));
        p.setBrush(QColor(235, 230, 215));
        p.drawEllipse(QRectF(w * 0.3, h * 0.06, w * 0.4, h * 0.2));
        p.drawRoundedRect(QRectF(w * 0.24, h * 0.24, w * 0.52, h * 0.15), 6, 6);
    }
    return image;
}

QImage sign(int w, int h, int variant)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Only variant 3 gets the paler board; other variants differ only in that colour.
    const QColor board = variant == 3 ? QColor(255, 246, 214) : QColor(250, 236, 196);
    p.setPen(QPen(QColor(130, 80, 40), 3));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 8, 8);
    p.setPen(QPen(QColor(200, 160, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 6, w - 12, h - 12), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    // Pins sit 10 pixels in from each corner.
    for (const QPointF pin : {QPointF(10, 10), QPointF(w - 10, 10), QPointF(10, h - 10), QPointF(w - 10, h - 10)})
        p.drawEllipse(pin, 2, 2);
    return image;
}

QImage boardPicture(int w, int h)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wood(0, 0, 0, h);
    wood.setColorAt(0, QColor(252, 238, 200));
    wood.setColorAt(1, QColor(236, 214, 168));
    p.setPen(QPen(QColor(120, 72, 36), 2));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    return image;
}

QImage bubble(int w, int h)
{
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The body leaves 14 pixels on the left for the tail, whose tip reaches x = 1.
    path.addRoundedRect(QRectF(14, 2, w - 16, h - 6), 16, 16);
    QPainterPath tail;
    tail.moveTo(18, h * 0.45);
    tail.lineTo(1, h * 0.62);
    tail.lineTo(22, h * 0.62);
    tail.closeSubpath();
    // United into one path, the outline traces the tail and body as a single shape, with no line
    // between them.
    path = path.united(tail);
    p.setPen(QPen(QColor(80, 80, 80), 2));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawPath(path);
    return image;
}

QImage minimap(int w, int h)
{
    // The maze plan at the scale of the dot: x = 30 + X / 24, y = 70 + Y / 22
    // (the pupil's corner), walls drawn where the pupil's feet stop.
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.setBrush(QColor(236, 244, 255, 235));
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
    // Maps plan coordinates to pixels. For example, my(-860) is about 30.9 and mx(468) is about
    // 49.5.
    auto mx = [](double x) { return 30 + x / 24.0; };
    auto my = [](double y) { return 70 + y / 22.0; };
    p.setPen(QPen(QColor(180, 80, 60), 3, Qt::SolidLine, Qt::FlatCap));
    // The four wall rows are drawn as horizontal segments at these Y values, with gaps where no
    // segment is drawn.
    const double upper = my(-860), middle = my(-510), lower = my(-250), bottom = my(60);
    p.drawLine(QPointF(mx(-1000), upper), QPointF(mx(1250), upper));
    p.drawLine(QPointF(mx(-1000), middle), QPointF(mx(-330), middle));
    p.drawLine(QPointF(mx(-247), middle), QPointF(mx(468), middle));
    p.drawLine(QPointF(mx(551), middle), QPointF(mx(1250), middle));
    p.drawLine(QPointF(mx(-330), lower), QPointF(mx(-3), lower));
    p.drawLine(QPointF(mx(60), lower), QPointF(mx(580), lower));
    p.drawLine(QPointF(mx(-153), bottom), QPointF(mx(227), bottom));
    p.setPen(QPen(QColor(60, 120, 200), 1.5));
    // Short blue marks, 4 pixels long, sit 3 pixels above the upper wall at these X values and
    // above the middle wall at the next ones.
    for (double x : {-480.0, -260.0, -20.0, 300.0, 520.0, 760.0})
        p.drawLine(QPointF(mx(x), upper - 3), QPointF(mx(x) + 4, upper - 3));
    for (double x : {-80.0, 80.0, 240.0})
        p.drawLine(QPointF(mx(x), middle - 3), QPointF(mx(x) + 4, middle - 3));
    return image;
}

QImage mask(int w, int h)
{
    // The dark sky over the far side of the top wall, with a few stars.
    QImage image = blank(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(14, 20, 60));
    sky.setColorAt(0.85, QColor(40, 50, 110));
    // The last 15% of the height fades to transparent so the sky blends into what lies below.
    sky.setColorAt(1, QColor(40, 50, 110, 0));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    // The generator uses a fixed seed, so every run draws the same star field; next returns bits
    // 8–23 of the state.
    quint32 seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xffff;
    };
    for (int i = 0; i < 90; ++i) {
        // Stars fall anywhere across the width but only in the top 80% of the height.
        const double x = next() % w, y = next() % int(h * 0.8);
        // The radius ranges from 0.6 to about 2.01, and the alpha below from 120 to 239.
        const double r = 0.6 + (next() % 100) / 70.0;
        p.setBrush(QColor(255, 255, 220, 120 + int(next() % 120)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
    return image;
}

// A passage through a wall: transparent, with shaded jambs.
void cutOpening(QImage &image, int left, int width)
{
    QPainter p(&image);
    // Clear mode sets the column to full transparency. Under SourceOver, painting transparent
    // would leave the old pixels unchanged.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(left, 0, width, image.height()), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The jambs darken 4 pixels outside each side of the opening; where that falls outside the
    // image, QPainter clips it.
    p.fillRect(QRect(left - 4, 0, 4, image.height()), QColor(0, 0, 0, 70));
    p.fillRect(QRect(left + width, 0, 4, image.height()), QColor(0, 0, 0, 70));
}

// The kinds a list may name (besides "walker", which gives ten frames) and
// their painters; the parameter is the list's fifth field.
struct KindPainter
{
    // Compared exactly with the list's fourth field.
    QLatin1String name;
    // The entries use captureless lambdas, which convert to this plain function pointer.
    QImage (*paint)(int w, int h, const QString &param);
};
// Searched in order by paintFromText. QString::toInt returns 0 when the fifth field is missing or
// not a number, so such a line paints with 0: unlit for the lit flags, and n = 0 for ring.
const KindPainter Painters[] = {
    {QLatin1String("ring"), [](int w, int h, const QString &p) { return ring(w, h, p.toInt()); }},
    {QLatin1String("magnifier"), [](int w, int h, const QString &p) { return magnifier(w, h, p.toInt() != 0); }},
    {QLatin1String("dot"), [](int w, int h, const QString &p) { return dot(w, h, p.toInt() != 0); }},
    {QLatin1String("exitdoor"), [](int w, int h, const QString &p) { return exitDoor(w, h, p.toInt() != 0); }},
    {QLatin1String("door"), [](int w, int h, const QString &p) { return door(w, h, p); }},
    {QLatin1String("lomce"), [](int w, int h, const QString &p) { return lomce(w, h, p.toInt()); }},
    {QLatin1String("floor"), [](int w, int h, const QString &) { return floorTile(w, h); }},
    {QLatin1String("wallface"), [](int w, int h, const QString &) { return wallFace(w, h); }},
    {QLatin1String("walltop"), [](int w, int h, const QString &) { return wallTop(w, h); }},
    {QLatin1String("wallfront"), [](int w, int h, const QString &) { return wallFront(w, h); }},
    {QLatin1String("wallside"), [](int w, int h, const QString &) { return wallSide(w, h); }},
    {QLatin1String("statue"), [](int w, int h, const QString &p) { return statue(w, h, p.toInt()); }},
    {QLatin1String("sign"), [](int w, int h, const QString &p) { return sign(w, h, p.toInt()); }},
    {QLatin1String("board"), [](int w, int h, const QString &) { return boardPicture(w, h); }},
    {QLatin1String("bubble"), [](int w, int h, const QString &) { return bubble(w, h); }},
    {QLatin1String("minimap"), [](int w, int h, const QString &) { return minimap(w, h); }},
    {QLatin1String("mask"), [](int w, int h, const QString &) { return mask(w, h); }},
};

bool fail(QString *error, int line, const QString &why)
{
    // Writes "line N: why" when error is given; returning false lets callers write return
    // fail(...).
    if (error)
        *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    return false;
}

} // namespace

namespace dxgart {

bool paintFromList(const QString &listFile, PictureCollection &collection, QString *error)
{
    QFile file(listFile);
    // On failure the message names the file; otherwise the whole file is decoded as UTF-8 and
    // parsed.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(listFile);
        return false;
    }
    return paintFromText(QString::fromUtf8(file.readAll()), collection, error);
}

bool paintFromText(const QString &listText, PictureCollection &collection, QString *error)
{
    // Each line reads "name width height kind [fields]", for example "door_a 80 120 door lit". A
    // stray carriage return is removed by the trim below.
    const QStringList lines = listText.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Everything from '#' on is a comment, and blank lines are skipped.
        const QString line = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        // Fields are split on spaces only, and runs of spaces count as one.
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Parsing stops at the first bad line, so images from the lines before it have already
        // been added.
        if (f.size() < 4)
            return fail(error, i + 1, QStringLiteral("expected name, width, height and kind"));
        bool okW = false, okH = false;
        const int w = f[1].toInt(&okW), h = f[2].toInt(&okH);
        // Both sides must be whole numbers from 1 to PictureCollection::MaxSide.
        if (!okW || !okH || w < 1 || h < 1 || w > PictureCollection::MaxSide || h > PictureCollection::MaxSide)
            return fail(error, i + 1, QStringLiteral("bad size"));
        const QString &name = f[0];
        const QString &kind = f[3];
        const QString param = f.value(4);
        // "pupil 72 168 walker downleft" adds pupil01 to pupil10, a front view turned left, with
        // two-digit frame numbers.
        if (kind == QLatin1String("walker")) {
            for (int frame = 1; frame <= 10; ++frame)
                collection.add(
                    name + QString::number(frame).rightJustified(2, QLatin1Char('0')), walker(w, h, param, frame));
            continue;
        }
        const auto painter = std::find_if(
            std::begin(Painters), std::end(Painters), [&kind](const KindPainter &k) { return kind == k.name; });
        if (painter == std::end(Painters))
            return fail(error, i + 1, QStringLiteral("unknown kind %1").arg(kind));
        QImage image = painter->paint(w, h, param);
        // Walls may have an opening: "<kind> <left> <width>".
        if (kind.startsWith(QLatin1String("wall")) && f.size() >= 6) {
            bool okL = false, okW2 = false;
            const int left = f[4].toInt(&okL), width = f[5].toInt(&okW2);
            // The opening must lie within the width. With w = 200, left 80 and width 40, columns
            // 80–119 are cleared and the jambs fall on 76–79 and 120–123.
            if (!okL || !okW2 || left < 0 || width < 1 || left + width > w)
                return fail(error, i + 1, QStringLiteral("bad opening"));
            cutOpening(image, left, width);
        }
        collection.add(name, image);
    }
    // Reached only when every line is accepted; empty text returns true and adds nothing.
    return true;
}

} // namespace dxgart
