#pragma once

#include "platform/sprite.h"
#include "store/textsource.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class PictureCollection;

namespace maze {

// Rounds halves to the even neighbour (banker's rounding): 2.5 gives 2, 3.5 gives 4.
int roundEven(double v);

// Pace of the game for a processor clock in whole MHz.
struct SpeedClass
{
    double walkStep = 0.18; // pixels per move unit
    int moveUnits = 28;     // move units per frame
    int transitionClass = 25;
};
// A failed measurement (0 or less) takes the 1000-2999 MHz class: the
// slowest class moves 16.5 pixels a frame and steps over the thin walls.
SpeedClass speedClassFor(int mhz);

// Degrees between a click direction and the vertical (factor 57); the previous
// angle when the click lies on the middle row (dy 0).
int clickAngle(int dx, int dy, int previous);

// The rectangles of the zoom-out transition, one per step, in order. Always a
// finite list: the steps grow by at least one pixel.
QList<QRect> zoomOutSteps(int transitionClass);

// Left/top corner for a text of the given size centred on a sign sprite, in
// screen coordinates (halving toward zero).
QPoint signTextAnchor(double signX, double signY, QSize signSize, int pupilX, int pupilY, QSize textSize);

// A fixed sprite of the layout: picture, collection (1 or 2), Z, design position.
struct LayoutEntry
{
    const char *picture;
    int collection;
    int z;
    int x;
    int y;
};
const QList<LayoutEntry> &layoutTable();

enum class Door {
    Counsel,
    EsoQuestionnaire,
    Professions,
    Degrees,
    Catalogue,
    HigherFp,
    Itineraries,
    IntermediateFp,
    InitialFp
};
constexpr int DoorCount = 9;

struct DoorInfo
{
    Door door;
    bool middleRow;
    int designX;
    int designY;
    int menuDoor; // the main menu's door to the same section
};
// In hover and opening order.
const std::array<DoorInfo, DoorCount> &doorTable();

// A wall of the maze. While the pupil stands inside the wall's y band and
// one of its x spans (both inclusive), walking in `blocks` stops and the
// pupil turns to that way's standing picture (`turns` false: he keeps his
// picture). "A" walls hold at all times, "B" walls only once the pupil walks
// by himself (not in the intro walk). Walls act in table order, so the last
// one that stops the pupil chooses his picture. x is the pupil's x rounded to
// even; y is rounded too unless `exactY`.
enum class Heading { Up, Down, Left, Right };
struct Span
{
    double from = 1; // the default span is empty
    double to = 0;
    bool holds(double v) const { return from <= v && v <= to; }
};
struct Wall
{
    const char *name;
    bool always;
    bool exactY;
    Span band;
    std::array<Span, 3> spans;
    Heading blocks;
    bool turns = true;
};
const std::vector<Wall> &wallTable();

// A text to write on a sign: the catalogue line(s), offsets from the anchor
// and the size added to the base size.
struct SignText
{
    int signIndex; // index into signs()
    QString text;
    int dx;
    int dy;
    int sizeAdd;
};

enum class ClickResult { Walk, ExitQuestion, ZoomOutAndLeave };

struct FrameResult
{
    bool flip = true;
    bool openCertificates = false;
    bool askExit = false;
    bool leaveToMenu = false;
    QList<Door> openDoors; // in opening order
};

} // namespace maze

// The maze game's state and rules: the sprites of the maze, the pupil's walk,
// the exits, the bubble, the minimap corner and the doors. The screen draws
// the sprites and texts and turns the results into navigation.
class MazeGame
{
public:
    MazeGame(const PictureCollection &first, const PictureCollection &second, TextSource text);
    ~MazeGame();
    MazeGame(const MazeGame &) = delete;
    MazeGame &operator=(const MazeGame &) = delete;

    // Creates the floor, the pupil and the fixed sprites and resets the state.
    // False (with the first missing picture name) when a picture is missing.
    bool build(QString *missing = nullptr);
    void setSpeed(const maze::SpeedClass &speed) { m_speed = speed; }
    const maze::SpeedClass &speed() const { return m_speed; }

    // The frame in its order: moveSprites (move all, remove dead), the engine
    // draws, updateCursor, the texts are written, finishFrame.
    void moveSprites();
    void updateCursor(QPoint mouse);
    maze::FrameResult finishFrame();
    // All of the above without painting (tests, benchmarks).
    maze::FrameResult frame(QPoint mouse);

    // How many coming frames leave every sprite as it is, while the mouse
    // stays put: -1 unless the pupil rests (nothing walks, flies or opens),
    // else the frames before the minimap's dot blinks.
    int quietFrames() const;

    maze::ClickResult click(QPoint mouse);
    void doubleClick();

    // The texts of the signs (lines 2, 587 and 588 read now).
    QList<maze::SignText> signTexts() const;
    // Equal numbers: signTexts() gives the same texts (only its live lines can change).
    size_t signTextsKey() const;
    const ImageSprite *sign(int index) const { return m_signs.value(index); }
    const ImageSprite *bubble() const { return m_bubble; }
    QStringList bubbleLines() const { return m_bubbleLines; }
    bool titleShown() const { return m_titleShown; }
    Qt::CursorShape cursor() const { return m_cursor; }

    SpriteEngine &engine() { return m_engine; }
    ImageSprite *pupil() const { return m_pupil; }
    ImageSprite *doorSprite(maze::Door d) const { return m_doors[size_t(d)]; }
    ImageSprite *find(const QString &picture) const; // first sprite showing it

    // Walking state (tests and the screen read it; tests may also set it).
    struct Walk
    {
        bool up = false, down = false, right = false, left = false;
    };
    Walk walk;
    int targetX = 0, targetY = 0;
    int clickAngle = 0;
    int walkFrameCount = 10;
    bool introWalk = true;
    bool ringAlive = false;
    int pupilX() const { return m_pupilX; }
    int pupilY() const { return m_pupilY; }
    int cursorWorldX() const { return m_cursorWorldX; }
    int cursorWorldY() const { return m_cursorWorldY; }
    int ringCount() const; // rings alive

    struct DoorState
    {
        bool hover = false;
        bool chosen = false;
    };
    std::array<DoorState, maze::DoorCount> doors{};
    bool middleRowChosen = false, upperRowChosen = false;
    bool backFromMiddleRow = false, backFromUpperRow = false;
    bool openChosenDoor = false;

    bool atCertificatesExit = false, certificatesExitTaken = false;
    bool atQuitExit = false, quitExitTaken = false;
    bool atMenuExit = false, menuExitTaken = false;
    bool overMagnifier = false, overExitDoor = false, overMinimap = false;

    // The pupil's move step with u move units (run by the engine each frame).
    void pupilMove(int moveUnits);

private:
    class PlayerSprite;
    class RingSprite;
    friend class RingSprite;

    ImageSprite *addSprite(const maze::LayoutEntry &entry, QString *missing);
    void stop(bool &flag, const char *picture);
    void applyWalls(bool always);
    void updateExits();
    void chooseBubble();
    void introStep();
    void stopAtTarget();
    void walkStep(int moveUnits);
    void setPupilPicture(const QString &name);
    void doorRules();
    void walkIntoOpening();
    void placeMinimap();
    void placeBubble();
    void ringDied(RingSprite *ring);

    const PictureCollection &m_first;
    const PictureCollection &m_second;
    TextSource m_text;
    maze::SpeedClass m_speed;
    SpriteEngine m_engine;

    ImageSprite *m_pupil = nullptr;
    ImageSprite *m_bubble = nullptr;
    ImageSprite *m_zoomC = nullptr;
    ImageSprite *m_lupa = nullptr;
    ImageSprite *m_diana = nullptr;
    ImageSprite *m_exitDoor = nullptr;
    ImageSprite *m_mask = nullptr;
    ImageSprite *m_maskWallUpper = nullptr;  // "paredUp" at (325,-1462)
    ImageSprite *m_maskWallMiddle = nullptr; // "paredUp" at (-868,-939)
    std::array<ImageSprite *, maze::DoorCount> m_doors{};
    QList<const ImageSprite *> m_signs;
    RingSprite *m_newestRing = nullptr;

    QHash<int, QString> m_lines; // catalogue lines copied at build
    QStringList m_bubbleLines;
    int m_pupilX = 0, m_pupilY = 0;
    int m_cursorWorldX = 0, m_cursorWorldY = 0;
    int m_cursorDX = 0, m_cursorDY = 0;
    int m_dotBlinkCount = 0;
    bool m_dotBlinkOn = false;
    bool m_titleShown = true;
    Qt::CursorShape m_cursor = Qt::ArrowCursor;
};
