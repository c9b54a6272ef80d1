/*
 * Holds the state and rules of a maze game in which a pupil sprite walks toward clicked points and
 * goes through doors. build fills a sprite engine from the layout table, adds the pupil, and keeps
 * pointers to the sprites it needs later; every other method relies on a successful build. Each
 * frame the engine moves its sprites, and the pupil's move step calls pupilMove. pupilMove applies
 * walls, exits and bubble text, then runs either the intro walk or the free walk with its door
 * rules, and finally centres the view on the pupil. finishFrame turns the flags set during the
 * move into a FrameResult and updates hover pictures and the cursor. click sets a target and
 * walking ways; doubleClick chooses hovered doors, which doorRules and finishFrame then carry
 * through.
 */
#include "home/mazemodel.h"

#include "platform/dxgfile.h"

#include <algorithm>
#include <cmath>

using namespace maze;

namespace {

// One text line on a sign: the catalogue line to show and its offset from the sign's text anchor.
struct SignLine
{
    int line;
    int dx;
    int dy;
};
// build recognises a sign's sprite by the picture together with its unscaled design position, and
// sizeAdd is passed on with each of its texts.
struct SignDef
{
    const char *picture;
    int x, y;
    int sizeAdd;
    QList<SignLine> lines; // line 0: text 79 + " " + text 2
};

// Line number 0 in a sign stands for text 79, a blank and text 2.
const QList<SignDef> &signDefs()
{
    // Built once on the first call; the position in this list is the sign index used by m_signs
    // and SignText::signIndex.
    static const QList<SignDef> defs = {
        {"rotulos", -160, -470, 13, {{42, -50, -19}, {88, -50, 2}, {42, 55, -19}, {44, 55, 2}}},
        {"rotulos", 2, -1207, 13, {{42, -55, -21}, {88, -55, 2}, {42, 50, -21}, {44, 50, 2}}},
        {"rotulo2", 1090, -990, 12, {{587, -3, -12}, {588, -3, 5}}},
        {"tabla1", -230, -835, 13, {{53, 4, -6}, {88, 0, 10}}},
        {"tabla1", 50, -835, 13, {{622, 0, -6}, {623, 0, 10}}},
        {"tabla1", 325, -835, 13, {{53, 4, -6}, {44, 0, 10}}},
        {"tabla1", -525, -850, 13, {{79, 0, 0}}},
        {"tabla1", 667, -850, 13, {{0, 0, 0}}},
        {"tabla1", -858, -1370, 13, {{299, 4, 0}}},
        {"tabla1", -521, -1370, 13, {{103, 0, 0}}},
        {"tabla1", -177, -1370, 13, {{47, 0, 0}}},
        {"tabla1", 337, -1370, 13, {{21, 0, 0}}},
        {"tabla1", 672, -1370, 13, {{113, 0, 0}}},
        {"tabla1", 1016, -1370, 13, {{172, 0, 0}}},
        {"rotulo1", -340, 70, 13, {{54, 0, -6}}},
        {"rotulo2", 380, 70, 12, {{6, 0, -6}}},
        {"tabla1", 5, -340, 13, {{304, 0, 0}}},
        {"rotulo2", -610, -700, 12, {{511, 3, -6}}},
        {"rotulo1", 855, -700, 12, {{511, 3, -6}}},
    };
    return defs;
}

const int CopiedLines[] = {42, 88, 44, 53, 622, 623, 79, 299, 103, 47, 21, 113, 172, 54, 6, 304, 511, 38, 448, 449, 640,
    444, 445, 446, 447, 450, 451, 452, 453, 454, 455, 456, 414};

// The pupil's walking pictures by direction stem.
QString frameName(const char *stem, int n)
{
    // Stem plus a number padded to two digits: ("manup", 3) gives "manup03".
    return QString::fromLatin1(stem) + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// Links the engine's movement to the game: each move of this sprite runs MazeGame::pupilMove with
// the same units.
class MazeGame::PlayerSprite : public ImageSprite
{
public:
    PlayerSprite(const PictureCollection &c, MazeGame &game)
        : ImageSprite(c)
        , m_game(game)
    {
    }
    void doMove(int moveUnits) override { m_game.pupilMove(moveUnits); }

private:
    // The game owns the engine that owns this sprite, so the reference stays valid while the
    // sprite exists.
    MazeGame &m_game;
};

// A click ring: shrinks through "circ1".."circ6" as its own counter rises and
// dies at 170.
class MazeGame::RingSprite : public ImageSprite
{
public:
    RingSprite(const PictureCollection &c, MazeGame &game)
        : ImageSprite(c)
        , m_game(game)
    {
    }
    // Starts at 10 and grows by 5 per draw. The picture changes at 110, 120 … 160, where (count -
    // 100) / 10 gives circ1 to circ6, and the ring dies on reaching 170, after 32 draws.
    int count = 10;
    void doDraw(QPainter *painter, QPointF offset) override
    {
        ImageSprite::doDraw(painter, offset);
        // A dead ring is still drawn by the base call until removeDead drops it, but its counter
        // stops.
        if (dead)
            return;
        if (count >= 110 && count <= 160 && count % 10 == 0)
            setPicture(QStringLiteral("circ%1").arg((count - 100) / 10));
        count += 5;
        if (count >= 170) {
            dead = true;
            // Only the newest ring's death clears ringAlive; an older ring that dies later leaves
            // it set.
            m_game.ringDied(this);
        }
    }

private:
    MazeGame &m_game;
};

MazeGame::MazeGame(const PictureCollection &first, const PictureCollection &second, TextSource text)
    : m_first(first)
    , m_second(second)
    , m_text(std::move(text))
{
}

MazeGame::~MazeGame() = default;

// Design coordinates are scaled by 2/3, so x -160 becomes about -106.67. Collection 1 picks the
// first collection and any other value the second. A missing picture is recorded only when no
// earlier name was, and the null return makes build skip the entry.
ImageSprite *MazeGame::addSprite(const LayoutEntry &entry, QString *missing)
{
    auto *s = m_engine.add<ImageSprite>(entry.collection == 1 ? m_first : m_second);
    if (!s->setPicture(QString::fromLatin1(entry.picture))) {
        if (missing && missing->isEmpty())
            *missing = QString::fromLatin1(entry.picture);
        return nullptr;
    }
    s->x = entry.x * 2.0 / 3.0;
    s->y = entry.y * 2.0 / 3.0;
    s->z = entry.z;
    return s;
}

// Order matters: copy the lines, reset all flags, check the pictures used later, add floor and
// pupil, then add the layout sprites. On any missing picture the engine is emptied and m_pupil set
// to null, so quietFrames gives -1, while the other frame methods would dereference it.
bool MazeGame::build(QString *missingOut)
{
    m_engine.clear();
    m_newestRing = nullptr;
    m_signs.clear();
    m_doors.fill(nullptr);
    m_lines.clear();
    // The lines are read once here, so only the live lines in signTexts can change after build.
    for (int line : CopiedLines)
        m_lines.insert(line, m_text(line));

    walk = {};
    targetX = targetY = 0;
    clickAngle = 0;
    walkFrameCount = 10;
    introWalk = true;
    ringAlive = false;
    doors = {};
    middleRowChosen = upperRowChosen = backFromMiddleRow = backFromUpperRow = openChosenDoor = false;
    atCertificatesExit = certificatesExitTaken = atQuitExit = quitExitTaken = false;
    atMenuExit = menuExitTaken = false;
    overMagnifier = overExitDoor = overMinimap = false;
    m_bubbleLines.clear();
    m_dotBlinkCount = 0;
    m_dotBlinkOn = false;
    m_titleShown = true;
    m_cursor = Qt::ArrowCursor;
    m_cursorDX = m_cursorDY = m_cursorWorldX = m_cursorWorldY = 0;

    QString missing;
    // Every picture the game switches to later must be there too.
    static const char *stems[] = {
        "manup", "mandown", "mander", "manizq", "manupder", "manupizq", "mandoder", "mandoizq"};
    // Frames 01 to 10 match what walkStep can ask for; the check stops at the first missing name,
    // so that name is the one reported.
    for (const char *stem : stems)
        for (int n = 1; n <= 10 && missing.isEmpty(); ++n)
            if (!m_first.contains(frameName(stem, n)))
                missing = frameName(stem, n);
    for (const char *name : {"circ1", "circ2", "circ3", "circ4", "circ5", "circ6", "lupa", "lupa2", "diana", "diana2",
             "puertaS", "puertaS2", "puerta22"})
        if (missing.isEmpty() && !m_first.contains(QString::fromLatin1(name)))
            missing = QString::fromLatin1(name);
    for (const char *name : {"background", "puer3"})
        if (missing.isEmpty() && !m_second.contains(QString::fromLatin1(name)))
            missing = QString::fromLatin1(name);

    // The floor at z -2 lies under everything; the pupil starts at z 2 at (20, 10).
    auto *floor = m_engine.add<BackgroundSprite>(m_second);
    floor->setPicture(QStringLiteral("background"));
    floor->z = -2;
    auto *pupil = m_engine.add<PlayerSprite>(m_first, *this);
    pupil->setPicture(QStringLiteral("mandown01"));
    pupil->x = 20;
    pupil->y = 10;
    pupil->z = 2;
    m_pupil = pupil;

    const auto &defs = signDefs();
    // Sized to the sign list so that a sign without a matching layout entry stays null;
    // placeBubble skips null signs.
    m_signs.resize(defs.size());
    for (const LayoutEntry &e : layoutTable()) {
        ImageSprite *s = addSprite(e, &missing);
        if (!s)
            continue;
        const QString picture = QString::fromLatin1(e.picture);
        for (int i = 0; i < defs.size(); ++i)
            if (picture == QLatin1String(defs[i].picture) && e.x == defs[i].x && e.y == defs[i].y)
                m_signs[i] = s;
        // A door is found by the "puerta" prefix and its design position. Later code uses every
        // entry of m_doors without a null test, so each row of the door table needs a matching
        // layout entry.
        for (size_t d = 0; d < doorTable().size(); ++d)
            if (picture.startsWith(QLatin1String("puerta")) && e.x == doorTable()[d].designX &&
                e.y == doorTable()[d].designY)
                m_doors[d] = s;
        if (picture == QLatin1String("paredUp") && e.x == 325 && e.y == -1462)
            m_maskWallUpper = s;
        if (picture == QLatin1String("paredUp") && e.x == -868 && e.y == -939)
            m_maskWallMiddle = s;
        // For these single pictures the last matching layout entry wins.
        if (picture == QLatin1String("lupa"))
            m_lupa = s;
        if (picture == QLatin1String("zoomC"))
            m_zoomC = s;
        if (picture == QLatin1String("diana"))
            m_diana = s;
        if (picture == QLatin1String("puertaS"))
            m_exitDoor = s;
        if (picture == QLatin1String("bocadillo"))
            m_bubble = s;
        if (picture == QLatin1String("zoom"))
            m_mask = s;
    }
    // Rounded once here so that pupilX() and pupilY() are valid before the first move: (20, 10)
    // stays (20, 10).
    m_pupilX = roundEven(m_pupil->x);
    m_pupilY = roundEven(m_pupil->y);
    if (missingOut)
        *missingOut = missing;
    if (!missing.isEmpty()) {
        m_engine.clear();
        m_pupil = nullptr;
        return false;
    }
    return true;
}

// Linear search in engine order with a case-insensitive name compare.
ImageSprite *MazeGame::find(const QString &picture) const
{
    for (const auto &s : m_engine.sprites())
        if (s->pictureName().compare(picture, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

// Rings that are dead but not yet removed are left out of the count.
int MazeGame::ringCount() const
{
    int n = 0;
    for (const auto &s : m_engine.sprites())
        if (dynamic_cast<RingSprite *>(s.get()) && !s->dead)
            ++n;
    return n;
}

void MazeGame::ringDied(RingSprite *ring)
{
    if (ring == m_newestRing) {
        ringAlive = false;
        m_newestRing = nullptr;
    }
}

void MazeGame::setPupilPicture(const QString &name)
{
    m_pupil->setPicture(name);
}

// The picture changes only when the flag was still set, so a wall hit again on later steps does
// not keep resetting the picture.
void MazeGame::stop(bool &flag, const char *picture)
{
    if (!flag)
        return;
    flag = false;
    setPupilPicture(QString::fromLatin1(picture));
}

// Uses only walls of one kind (always or not). A wall acts when the pupil's y lies in its band and
// his rounded x in one of its spans. The Heading order Up, Down, Left, Right indexes both arrays
// below, so they must stay in that order.
void MazeGame::applyWalls(bool always)
{
    const double exactY = m_pupil->y;
    const auto inside = [this](const Span &s) { return s.holds(m_pupilX); };
    for (const Wall &wall : wallTable()) {
        if (wall.always != always || !wall.band.holds(wall.exactY ? exactY : m_pupilY) ||
            std::none_of(wall.spans.begin(), wall.spans.end(), inside))
            continue;
        static constexpr std::array<const char *, 4> standing = {"manup01", "mandown01", "manizq01", "mander01"};
        bool *flags[] = {&walk.up, &walk.down, &walk.left, &walk.right};
        const auto way = size_t(wall.blocks);
        if (wall.turns)
            stop(*flags[way], standing[way]);
        else
            *flags[way] = false;
    }
}

// The rounded position is taken once, before this step moves the pupil, so walls, exits and door
// rules all judge the position the pupil had before the step. The walls that hold at all times run
// even in the intro walk; the others run before stopAtTarget and walkStep, so a blocked way is
// cleared before the move.
void MazeGame::pupilMove(int u)
{
    m_pupilX = roundEven(m_pupil->x);
    m_pupilY = roundEven(m_pupil->y);

    applyWalls(true);
    updateExits();
    chooseBubble();
    if (introWalk) {
        introStep();
    } else {
        applyWalls(false);
        stopAtTarget();
        doorRules();
        walkStep(u);
        placeMinimap();
        placeBubble();
    }

    // The view keeps the pupil in the middle of the screen.
    const ImageSprite &p = *m_pupil;
    // For example, with a width of 1024 and a pupil at x 20 that is 40 wide, the offset x is 512 -
    // 20 - 20 = 472.
    m_engine.offset =
        QPointF(m_engine.size.width() / 2 - p.x - p.width / 2, m_engine.size.height() / 2 - p.y - p.height / 2);
}

// Exit zones and their latches: a latch is released when the pupil leaves its zone.
void MazeGame::updateExits()
{
    const ImageSprite &p = *m_pupil;
    // The "Taken" latches keep finishFrame from reporting the same exit every frame; a latch
    // clears only once its zone is left. The quit and menu zones test the unrounded position.
    atCertificatesExit = m_pupilX >= 740;
    if (!atCertificatesExit)
        certificatesExitTaken = false;
    atQuitExit = p.x < -120 && p.y > -100;
    if (!atQuitExit)
        quitExitTaken = false;
    atMenuExit = p.x > 200 && p.y > -100;
    if (!atMenuExit)
        menuExitTaken = false;
}

// The bubble's lines for where the pupil stands: the last zone that holds wins.
void MazeGame::chooseBubble()
{
    const int px = m_pupilX, py = m_pupilY;
    m_bubbleLines.clear();
    m_bubble->visible = false;
    auto bubble = [this](QStringList lines) {
        m_bubbleLines = std::move(lines);
        m_bubble->visible = true;
    };
    auto lines = [this](std::initializer_list<int> ns) {
        QStringList out;
        // An uncopied line gives an empty string here.
        for (int n : ns)
            out.append(m_lines.value(n));
        return out;
    };
    if (py >= -173)
        bubble(lines({38, 448, 449, 640}));
    if (py >= -387 && py <= -253)
        bubble(lines({444, 445, 446, 447}));
    if (py >= -467 && py <= -320)
        bubble(lines({450, 451, 452, 453}));
    if (py >= -800 && py <= -600)
        bubble(lines({454, 455, 456, 414}));
    if (px > 1200)
        bubble({QStringLiteral("    Estas perdido..."), QStringLiteral("    \u00a1\u00a1\u00a1\u00a1  Vuelve  !!!!"),
            QStringLiteral("    Es mejor seguir "), QStringLiteral("    estudiando.")});
}

// The intro walk: the pupil walks up by himself until he is inside the maze.
void MazeGame::introStep()
{
    // The intro moves 2 pixels per call whatever the units are. From the start y of 10 it ends
    // after 89 calls, at y -168.
    placeBubble();
    m_pupil->y -= 2;
    if (m_pupil->y < -167)
        introWalk = false;
    setPupilPicture(QStringLiteral("manup01"));
}

// Arrival at the target: the pupil stops walking the ways he has reached,
// facing the way he walked.
void MazeGame::stopAtTarget()
{
    const int px = m_pupilX, py = m_pupilY;
    Walk &w = walk;
    // Every diagonal stop and the rightward stop test reachedX. For example, with targetY -400 a
    // pupil walking up stops once py is -430 or less.
    const bool reachedX = px >= targetX - 10;
    if (w.up && !w.right && !w.left && targetY - 30 >= py)
        stop(w.up, "manup01");
    if (w.down && !w.right && !w.left && py >= targetY - 30)
        stop(w.down, "mandown01");
    if (w.left && !w.up && !w.down && targetX - 10 >= px)
        stop(w.left, "manizq01");
    if (w.right && !w.up && !w.down && reachedX)
        stop(w.right, "mander01");
    if (w.up && w.right && reachedX && targetY - 30 >= py) {
        w.up = w.right = false;
        setPupilPicture(QStringLiteral("manupder01"));
    }
    if (w.up && w.left && reachedX && targetY - 30 >= py) {
        w.up = w.left = false;
        setPupilPicture(QStringLiteral("manupizq01"));
    }
    if (w.down && w.right && reachedX && py >= targetY - 30) {
        w.down = w.right = false;
        setPupilPicture(QStringLiteral("mandoder01"));
    }
    if (w.down && w.left && reachedX && py >= targetY - 30) {
        w.down = w.left = false;
        setPupilPicture(QStringLiteral("mandoizq01"));
    }
}

// One step of the walk, u move units long, with a new picture every third
// step. Up wins over down and right over left.
void MazeGame::walkStep(int u)
{
    // The walking pictures' stems by vertical and horizontal way (-1, 0, 1).
    static constexpr const char *stems[3][3] = {
        {"manupizq", "manup", "manupder"},
        {"manizq", nullptr, "mander"},
        {"mandoizq", "mandown", "mandoder"},
    };
    // Up wins over down and right over left. With no way set the stem is null and the frame
    // counter does not advance.
    const int vertical = walk.up ? -1 : walk.down ? 1 : 0;
    const int horizontal = walk.right ? 1 : walk.left ? -1 : 0;
    const char *stem = stems[vertical + 1][horizontal + 1];
    if (!stem)
        return;
    // With the default speed, 28 units times 0.18 is 5.04 pixels.
    const double d = u * m_speed.walkStep;
    m_pupil->x += horizontal * d;
    m_pupil->y += vertical * d;
    // The counter goes 10, 12 … 68 and back to 10, so the picture changes at 10, 16 … 64, giving
    // frames 1 to 10, one change every third step.
    if ((walkFrameCount - 10) % 6 == 0)
        setPupilPicture(frameName(stem, (walkFrameCount - 10) / 6 + 1));
    walkFrameCount += 2;
    if (walkFrameCount > 68)
        walkFrameCount = 10;
}

// For each row, a chosen door carries the pupil straight up once he is inside its opening. When he
// is 150 above the row's reference door, openChosenDoor is set for finishFrame. The back flag that
// finishFrame sets then walks him down until he is 100 below that door, and then the row's doors
// are unchosen. The Counsel and Degrees sprites give the height of the middle and upper rows.
void MazeGame::doorRules()
{
    const auto &table = doorTable();
    const ImageSprite *middle = m_doors[size_t(Door::Counsel)];
    const ImageSprite *upper = m_doors[size_t(Door::Degrees)];
    const int px = m_pupilX, py = m_pupilY;
    // Strict on both ends, with the rounded x; the opening ends 50 pixels before the door's right
    // edge.
    auto insideWindow = [px](const ImageSprite *d) { return d->x < px && px < d->x + d->width - 50; };
    auto showOpen = [&](bool middleRow) {
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].middleRow == middleRow && doors[i].chosen)
                m_doors[i]->setPicture(m_second, QStringLiteral("puer3")); // a lit door shows the first collection
    };

    if (upperRowChosen) {
        bool through = false;
        for (size_t i = 0; i < table.size(); ++i)
            if (!table[i].middleRow && doors[i].chosen && insideWindow(m_doors[i]))
                through = true;
        if (through) {
            walk.up = true;
            walk.right = walk.left = false;
            showOpen(false);
            if (upper->y - 150 > py) {
                upperRowChosen = false;
                openChosenDoor = true;
            }
        }
    }
    if (backFromUpperRow) {
        if (upper->y + 100 > py) {
            walk.up = false;
            walk.down = true;
            showOpen(false);
        } else {
            for (size_t i = 0; i < table.size(); ++i)
                if (!table[i].middleRow)
                    doors[i].chosen = false;
            backFromUpperRow = false;
        }
    }
    // The middle row also needs the pupil above the bottom of its reference door and the cursor
    // within 70 pixels of his x on either side. Its opening test takes any middle-row door, chosen
    // or not.
    if (middleRowChosen && py < middle->y + middle->height && m_cursorWorldX > px - 70 && m_cursorWorldX < px + 70) {
        bool through = false;
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].middleRow && insideWindow(m_doors[i]))
                through = true;
        if (through) {
            walk.up = true;
            walk.right = walk.left = false;
            showOpen(true);
            if (middle->y - 150 > py) {
                middleRowChosen = false;
                openChosenDoor = true;
            }
        }
    }
    if (backFromMiddleRow) {
        if (middle->y + 100 > py) {
            walk.up = false;
            walk.down = true;
            showOpen(true);
        } else {
            for (size_t i = 0; i < table.size(); ++i)
                if (table[i].middleRow)
                    doors[i].chosen = false;
            backFromMiddleRow = false;
        }
    }
}

// Everything is placed relative to the pupil, and since the view keeps the pupil centred, these
// sprites stay in one screen corner.
void MazeGame::placeMinimap()
{
    const ImageSprite &p = *m_pupil;
    m_zoomC->x = p.x - 482;
    m_zoomC->y = p.y + 375;
    m_zoomC->z = 9;
    m_lupa->x = m_zoomC->x + m_zoomC->width;
    m_lupa->y = m_zoomC->y;
    m_lupa->z = 10;
    m_exitDoor->x = m_lupa->x;
    m_exitDoor->y = m_lupa->y + m_lupa->height - 1;
    m_exitDoor->z = 10;
    // The dot follows the pupil's world position shrunk by 24 across and 22 down inside the
    // minimap picture.
    m_diana->x = m_zoomC->x + 30 + p.x / 24;
    m_diana->y = m_zoomC->y + 70 + p.y / 22;
    m_diana->z = 10;
    // The mask is aligned on the middle wall only while a middle-row door is being entered, and on
    // the upper wall otherwise.
    const ImageSprite *wall = middleRowChosen ? m_maskWallMiddle : m_maskWallUpper;
    m_mask->x = roundEven(p.x - 374);
    m_mask->y = roundEven(wall->y - m_mask->height + 10);
}

void MazeGame::placeBubble()
{
    // Beside the pupil's head; a sign that it would hide pushes it to the
    // sign's right, so that both stay readable.
    m_bubble->x = m_pupil->x + 60;
    m_bubble->y = m_pupil->y - 30;
    // The overlap test uses the rectangle before any push, and std::max keeps the bubble from
    // moving back left when several signs overlap it.
    const QRectF bubble(m_bubble->x, m_bubble->y, m_bubble->width, m_bubble->height);
    for (const ImageSprite *sign : std::as_const(m_signs)) {
        if (m_bubble->visible && sign && bubble.intersects(QRectF(sign->x, sign->y, sign->width, sign->height)))
            m_bubble->x = std::max(m_bubble->x, sign->x + sign->width + 4);
    }
}

void MazeGame::moveSprites()
{
    // The engine's move with the frame's units is what reaches pupilMove through the pupil sprite;
    // rings that died while being drawn are removed here.
    m_engine.move(m_speed.moveUnits);
    m_engine.removeDead();
}

void MazeGame::updateCursor(QPoint mouse)
{
    m_cursorWorldX = roundEven(m_pupil->x) + mouse.x() - 476;
    m_cursorWorldY = roundEven(m_pupil->y) + mouse.y() - 300;
    // Distances from the point (512, 384), for example a mouse at (600, 300) gives 88 and 84;
    // click feeds them to clickAngle.
    m_cursorDX = std::abs(mouse.x() - 512);
    m_cursorDY = std::abs(mouse.y() - 384);
}

// During the intro walk only one extra move up of 10 units runs, and the default result (flip
// true) is returned with no hover or exit handling.
FrameResult MazeGame::finishFrame()
{
    FrameResult result;
    if (introWalk) {
        walk.up = true;
        pupilMove(10);
        return result;
    }

    // The picture is set from the state before the counter steps, which toggles after eleven
    // frames; quietFrames repeats this sequence.
    m_diana->setPicture(m_dotBlinkOn ? QStringLiteral("diana") : QStringLiteral("diana2"));
    if (++m_dotBlinkCount > 10) {
        m_dotBlinkCount = 0;
        m_dotBlinkOn = !m_dotBlinkOn;
    }

    // Stops any walk to the right and turns the pupil left, so he faces away from the certificates
    // exit while it is open.
    if (atCertificatesExit && !certificatesExitTaken) {
        walk.right = false;
        setPupilPicture(QStringLiteral("manizq01"));
        atCertificatesExit = false;
        certificatesExitTaken = true;
        result.openCertificates = true;
    }
    // Returns at once with flip false: hover pictures, the cursor and door openings wait until a
    // later frame.
    if (atQuitExit && !quitExitTaken) {
        atQuitExit = false;
        quitExitTaken = true;
        result.askExit = true;
        result.flip = false;
        return result;
    }
    if (atMenuExit && !menuExitTaken) {
        atMenuExit = false;
        menuExitTaken = true;
        result.leaveToMenu = true;
    }

    bool anyDoorHover = false;
    for (const DoorState &d : doors)
        anyDoorHover = anyDoorHover || d.hover;
    // The hover flags tested here are those of the previous frame; they are recomputed just below.
    if (!overMagnifier && !overExitDoor && !anyDoorHover)
        m_cursor = Qt::ArrowCursor;

    overMinimap = m_cursorWorldX <= m_lupa->x && m_cursorWorldY >= m_lupa->y;
    if (overMinimap)
        m_cursor = Qt::PointingHandCursor;

    overMagnifier = m_lupa->containsPoint(m_cursorWorldX, m_cursorWorldY);
    m_lupa->setPicture(overMagnifier ? QStringLiteral("lupa2") : QStringLiteral("lupa"));
    overExitDoor = m_exitDoor->containsPoint(m_cursorWorldX, m_cursorWorldY);
    m_exitDoor->setPicture(overExitDoor ? QStringLiteral("puertaS2") : QStringLiteral("puertaS"));
    if (overMagnifier || overExitDoor)
        m_cursor = Qt::PointingHandCursor;

    const auto &table = doorTable();
    for (size_t i = 0; i < table.size(); ++i) {
        ImageSprite *door = m_doors[i];
        doors[i].hover = door->containsPoint(m_cursorWorldX, m_cursorWorldY);
        if (doors[i].hover) {
            door->setPicture(m_first, QStringLiteral("puerta22"));
            m_cursor = Qt::PointingHandCursor;
        } else {
            // showOpen sets the open picture during the move, before drawing; here each door that
            // is not hovered goes back to its plain picture after drawing, so the open picture
            // lasts only while doorRules sets it again.
            door->setPicture(m_second, table[i].middleRow ? QStringLiteral("puertaB") : QStringLiteral("puertab"));
        }
    }

    // Reported once: every chosen door is added in table order, and its row's back flag makes
    // doorRules walk the pupil back down.
    if (openChosenDoor) {
        openChosenDoor = false;
        for (size_t i = 0; i < table.size(); ++i) {
            if (!doors[i].chosen)
                continue;
            result.openDoors.append(table[i].door);
            if (table[i].middleRow)
                backFromMiddleRow = true;
            else
                backFromUpperRow = true;
        }
    }
    return result;
}

int MazeGame::quietFrames() const
{
    // Anything walking, flying, opening, pending or latched means the coming frames may change
    // sprites.
    if (!m_pupil || introWalk || walk.up || walk.down || walk.left || walk.right || ringCount() > 0 || openChosenDoor ||
        middleRowChosen || upperRowChosen || backFromMiddleRow || backFromUpperRow ||
        (atCertificatesExit && !certificatesExitTaken) || (atQuitExit && !quitExitTaken) ||
        (atMenuExit && !menuExitTaken))
        return -1;
    for (const DoorState &d : doors)
        if (d.chosen)
            return -1;
    // The blink as finishFrame runs it, counted ahead.
    int count = m_dotBlinkCount;
    bool on = m_dotBlinkOn;
    const QString shown = m_diana->pictureName();
    int quiet = 0;
    // Counts frames until the picture finishFrame would set differs from the one shown, capped at
    // 24. With "diana" shown, the dot on and count 8, the counts 8, 9 and 10 still show it and the
    // count then wraps with the dot off: the result is 3.
    while ((on ? QStringLiteral("diana") : QStringLiteral("diana2")) == shown && quiet < 24) {
        ++quiet;
        if (++count > 10) {
            count = 0;
            on = !on;
        }
    }
    return quiet;
}

FrameResult MazeGame::frame(QPoint mouse)
{
    moveSprites();
    // No painter is passed, but the draw step still runs, since the rings advance their counters
    // while drawing.
    m_engine.draw(nullptr);
    updateCursor(mouse);
    return finishFrame();
}

ClickResult MazeGame::click(QPoint mouse)
{
    m_titleShown = false;
    // Both tests use the hover flags from the last finishFrame.
    if (overExitDoor)
        return ClickResult::ExitQuestion;
    if (overMagnifier || overMinimap)
        return ClickResult::ZoomOutAndLeave;

    // A new target ends an entry that was not made: the row's flag goes, so
    // the mask is aligned on the upper wall again (the door stays chosen).
    middleRowChosen = upperRowChosen = false;

    ImageSprite &p = *m_pupil;
    // The target is in world coordinates: the mouse's offset from (512, 384) added to the rounded
    // pupil position.
    targetX = mouse.x() + m_pupilX - 512;
    targetY = mouse.y() + m_pupilY - 384;
    walk = {};

    auto *ring = m_engine.add<RingSprite>(m_first, *this);
    ring->setPicture(QStringLiteral("circ1"));
    ring->x = mouse.x() + p.x - 490;
    ring->y = mouse.y() + p.y - 340;
    ring->z = 2;
    m_newestRing = ring;
    ringAlive = true;
    // One draw at once moves the new ring's counter from 10 to 15; the picture changes only at
    // 110.
    ring->doDraw(nullptr, QPointF());

    // When dy is 0 the previous angle is kept.
    clickAngle = maze::clickAngle(m_cursorDX, m_cursorDY, clickAngle);

    // Below 20 degrees the walk is vertical only, above 70 it is horizontal only, and in between
    // it is both. A horizontal way is set only when targetX differs from the pupil's x, and
    // nothing is set when targetY equals his y.
    auto setDirections = [&](bool &vertical) {
        if (clickAngle < 20) {
            vertical = true;
        } else if (clickAngle > 70) {
            if (targetX > m_pupilX)
                walk.right = true;
            else if (targetX < m_pupilX)
                walk.left = true;
        } else {
            vertical = true;
            if (targetX > m_pupilX)
                walk.right = true;
            else if (targetX < m_pupilX)
                walk.left = true;
        }
    };
    if (targetY > m_pupilY)
        setDirections(walk.down);
    else if (targetY < m_pupilY)
        setDirections(walk.up);

    // Each way set runs one pupilMove(10) at once, so a diagonal click moves twice; walls or the
    // target check in an earlier call can clear a flag before its own test here.
    if (walk.up) {
        setPupilPicture(QStringLiteral("manup01"));
        pupilMove(10);
    }
    if (walk.down) {
        setPupilPicture(QStringLiteral("mandown01"));
        pupilMove(10);
    }
    if (walk.right) {
        setPupilPicture(QStringLiteral("mander01"));
        pupilMove(10);
    }
    if (walk.left) {
        setPupilPicture(QStringLiteral("manizq01"));
        pupilMove(10);
    }
    p.z = 3;
    return ClickResult::Walk;
}

void MazeGame::doubleClick()
{
    // The pupil is raised to z 4 even when no door is hovered.
    m_pupil->z = 4;
    bool any = false;
    for (const DoorState &d : doors)
        any = any || d.hover;
    if (!any)
        return;
    // A new choice replaces any earlier one, so exactly one section opens.
    for (DoorState &d : doors)
        d.chosen = false;
    middleRowChosen = upperRowChosen = false;
    backFromMiddleRow = backFromUpperRow = false;
    const auto &table = doorTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!doors[i].hover)
            continue;
        // Every hovered door is chosen, and its row flag is set from the door table.
        doors[i].chosen = true;
        (table[i].middleRow ? middleRowChosen : upperRowChosen) = true;
    }
    walkIntoOpening();
}

// The pupil goes through a door only with his X strictly inside its opening
// (the door's X to its X + width - 50). A double-click on the door's edge
// would stop him outside it, so his target moves inside, a quarter of the
// opening from its edges: he stops within about 10 pixels of the target's
// X - 10, whichever way he walks.
void MazeGame::walkIntoOpening()
{
    // Only the first chosen door is handled. An opening too narrow for a margin of at least 1
    // leaves the target as it is. For example, a door at x 100 that is 200 wide gives left 100,
    // right 250 and margin 37; a target x of 95 clamps its stop from 85 to 137, so targetX becomes
    // 147. A pupil at x 60 is not inside, so he walks right.
    const auto &table = doorTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!doors[i].chosen)
            continue;
        const ImageSprite *door = m_doors[i];
        const int left = int(std::ceil(door->x));
        const int right = int(std::floor(door->x + door->width)) - 50;
        const int margin = (right - left) / 4;
        if (margin < 1)
            return;
        const int stop = std::clamp(targetX - 10, left + margin, right - margin);
        targetX = stop + 10;
        const bool inside = door->x < m_pupilX && m_pupilX < door->x + door->width - 50;
        if (!inside && m_pupilX != stop) {
            walk.right = m_pupilX < stop;
            walk.left = !walk.right;
        }
        return;
    }
}

size_t MazeGame::signTextsKey() const
{
    // Only the live lines enter the hash, since the copied lines cannot change after build.
    return qHashMulti(0, m_text(2), m_text(587), m_text(588));
}

QList<SignText> MazeGame::signTexts() const
{
    QList<SignText> out;
    const auto &defs = signDefs();
    for (int i = 0; i < defs.size(); ++i) {
        for (const SignLine &l : defs[i].lines) {
            QString text;
            if (l.line == 0)
                text = m_lines.value(79) + QLatin1Char(' ') + m_text(2);
            else if (l.line == 587 || l.line == 588)
                text = m_text(l.line);
            else
                text = m_lines.value(l.line);
            out.append({i, text, l.dx, l.dy, defs[i].sizeAdd});
        }
    }
    return out;
}
