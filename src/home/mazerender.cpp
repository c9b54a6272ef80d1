#include "home/mazerender.h"

#include "platform/arialfont.h"
#include "home/mazemodel.h"

#include <QFont>
#include <QHash>

#include <cstring>
#include <QFontMetrics>
#include <QPainter>

namespace mazerender {

namespace {

const QColor SignTextColour(255, 0, 0);
const QColor LeaveLabelColour(128, 0, 0);

// Writes `text` with its top-left corner at `topLeft`, on a transparent background.
void writeAt(QPainter &p, QPoint topLeft, const QString &text)
{
    p.drawText(topLeft + QPoint(0, p.fontMetrics().ascent()), text);
}

} // namespace

QImage makeBackBuffer()
{
    QImage image(1024, 768, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);   // 96 dpi
    image.setDotsPerMeterY(3780);
    image.fill(Qt::black);
    return image;
}

void drawSprites(QPainter &painter, MazeGame &game)
{
    painter.fillRect(QRect(0, 0, 1024, 768), Qt::black);
    game.engine().draw(&painter);
}

void drawTexts(QPainter &p, const MazeGame &game, const QString &centreName, int fontSizeOffset)
{
    const ImageSprite *pupil = game.pupil();
    const int pupilX = maze::roundEven(pupil->x);
    const int pupilY = maze::roundEven(pupil->y);

    int currentSize = -1;
    for (const maze::SignText &t : game.signTexts()) {
        const ImageSprite *sign = game.sign(t.signIndex);
        if (!sign || t.text.isEmpty())
            continue;
        const int size = fontSizeOffset + t.sizeAdd;
        if (size != currentSize) {
            p.setFont(arial(size));
            currentSize = size;
        }
        const QFontMetrics fm = p.fontMetrics();
        const QPoint anchor = maze::signTextAnchor(sign->x, sign->y, QSize(sign->width, sign->height), pupilX, pupilY,
                                                   QSize(fm.horizontalAdvance(t.text), fm.height()));
        const QPoint at = anchor + QPoint(t.dx, t.dy);
        // Cheap cull: texts far off the surface are not shaped at all.
        if (at.x() > 1024 || at.y() > 768 || at.x() < -1024 || at.y() < -100)
            continue;
        p.setPen(Qt::black);
        writeAt(p, at, t.text);
        p.setPen(SignTextColour);
        writeAt(p, at - QPoint(0, 1), t.text);
    }

    p.setFont(arial(fontSizeOffset + 10));
    p.setPen(Qt::black);
    const QStringList lines = game.bubbleLines();
    for (int i = 0; i < lines.size() && i < 4; ++i)
        writeAt(p, QPoint(567, 285 + 12 * i), lines[i]);

    if (game.titleShown()) {
        const int size = fontSizeOffset + 22;
        p.setFont(arial(size, true));
        const int divisor = std::max(1, size / 6);
        const int x = 500 - int(centreName.size()) * size / divisor;
        p.setPen(QColor(192, 192, 192));
        writeAt(p, QPoint(x, 665), centreName);
        p.setPen(LeaveLabelColour);
        writeAt(p, QPoint(x - 2, 663), centreName);
        p.setFont(arial(fontSizeOffset + 48, true));
        p.setPen(QColor(192, 192, 192));
        writeAt(p, QPoint(400, 560), QStringLiteral("2013/14"));
        p.setPen(LeaveLabelColour);
        writeAt(p, QPoint(398, 556), QStringLiteral("2013/14"));
    }
}

size_t spritesKey(MazeGame &game)
{
    SpriteEngine &engine = game.engine();
    size_t key = qHashMulti(0, engine.offset.x(), engine.offset.y(), engine.count());
    for (const auto &s : engine.sprites()) {
        if (!s->visible || s->dead)
            continue;
        key = qHashMulti(key, quintptr(s.get()), s->x, s->y, s->z, s->width, s->height, s->image().cacheKey());
    }
    return key;
}

size_t textsKey(const MazeGame &game, const QString &centreName, int fontSizeOffset)
{
    size_t key = qHashMulti(0, centreName, fontSizeOffset, game.titleShown(), game.bubbleLines());
    for (const maze::SignText &t : game.signTexts())
        key = qHashMulti(key, t.signIndex, t.text, t.dx, t.dy, t.sizeAdd);
    return key;
}

QRect changedRect(const QImage &before, const QImage &now)
{
    if (before.size() != now.size() || before.format() != now.format())
        return now.rect();
    const int width = now.width();
    const size_t rowBytes = size_t(width) * size_t(now.depth() / 8);
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < now.height(); ++y) {
        const uchar *a = before.constScanLine(y);
        const uchar *b = now.constScanLine(y);
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        if (now.depth() == 32) {
            const auto *pa = reinterpret_cast<const quint32 *>(a);
            const auto *pb = reinterpret_cast<const quint32 *>(b);
            int x = 0;
            while (x < left && pa[x] == pb[x])
                ++x;
            left = qMin(left, x);
            int r = width - 1;
            while (r > right && pa[r] == pb[r])
                --r;
            right = qMax(right, r);
        } else {
            left = 0;
            right = width - 1;
        }
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace mazerender
