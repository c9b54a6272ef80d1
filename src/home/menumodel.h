#pragma once

#include "screenkit/helpsequence.h"
#include "screenkit/menuart.h"
#include "store/textsource.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class Navigator;
class ScreenRequests;
struct NavigationState;

// The main menu's animations and door openings, without widgets or timers:
// the screen owns the timers, calls the tick functions and carries out what
// they return. Tests drive the ticks directly.
namespace menu {

// The walking guide: start X 100, Y 235, 10 pixels per step.
inline constexpr int WalkStartX = 100;
inline constexpr int WalkY = 235;
inline constexpr int WalkStep = 10;

// Door numbers (10, the place of the LOMCE sign, is no door).
inline constexpr int FirstLowerDoor = 7;
inline constexpr int AssistantDoor = 11;

// The menu's timers and their intervals in milliseconds.
enum class Timer { Piloto, Texto, Puerta, Zoom, Ayuda };
int timerInterval(Timer timer);

// One operation on the drawing layer above the menu, in the order of a tick.
struct CanvasOp
{
    enum Kind {
        PutBackGuide, // SavedBackground back at `at`
        PutBackDoor,  // DoorBackground back at `at`
        SaveGuide,    // the 56x168 rectangle at `at` into SavedBackground
        SaveDoor,     // the 56x168 rectangle at `at` into DoorBackground
        DrawGuide,    // frame `frame` of ImageList1 at `at`, transparently
        DrawDoor,     // frame `frame` of ImageListPuerta at `at`
        StretchTile,  // the menu tile stretched into `rect`
    };
    CanvasOp(Kind k, QPoint p, int f = -1)
        : kind(k)
        , at(p)
        , frame(f)
    {
    }
    CanvasOp(Kind k, QRect r)
        : kind(k)
        , rect(r)
    {
    }

    Kind kind;
    QPoint at;
    int frame = -1;
    QRect rect;

    // "save-guide 100,235", "draw-door 56,170 #0", "tile -7,0 188x415"
    QString describe() const;
};

// One step of opening the section behind a door, in the order it is taken.
struct OpeningStep
{
    enum Kind {
        HintOn,        // the door label's hint back on (`name` = the label)
        SetFlag,       // a navigation flag (`name`) := `value`
        ResetHelpStep, // HelpStep := 0
        Call,          // a handler (`name`) of the screen `screen`
        SetVisible,    // a component (`name`) of `screen` shown or hidden
        ClientAlign,   // a component (`name`) of `screen` made client-aligned
        StartTimer,    // a timer (`name`) of `screen` started or stopped (`value`)
        Show,          // the screen `screen` shown
        Hide,          // the screen `screen` hidden
    };
    Kind kind;
    QString screen;
    QString name;
    bool value = true;

    // "hint:LabelIti", "flag:TitlesMode=1", "helpstep:0", "call:Form1.botinformacionClick",
    // "visible:Form8.PanelFP=1", "align:Form2.degradeIti", "timer:Form3.heli=1",
    // "show:Form2", "hide:form0"
    QString describe() const;
};

// The label of a door (1..9, 11); empty for any other number.
QString doorLabel(int door);

// The home screen a door is opened from. The maze game has doors 1..9 of the
// menu; it stops its frame timer `DXTimer` and hides itself where the menu
// hides itself, and turns no hint back on.
enum class Home { Menu, Maze };

// What opening `door` does, in order; empty for a number that is no door
// (of that home screen).
QList<OpeningStep> doorOpening(int door, bool heliIntroPending, Home from = Home::Menu);

// Carries out `steps` in order: flags on `flags`, HelpStep on `helpStep`,
// screens through `navigator`, components through `requests`; a label's hint
// through `hintOn`.
void applyOpening(const QList<OpeningStep> &steps, NavigationState &flags, int &helpStep, Navigator &navigator,
    ScreenRequests &requests, const std::function<void(const QString &)> &hintOn);

// The offset screens add to their font sizes: 0 below 101 pixels per inch,
// -2 from there on.
int fontSizeOffsetFor(double pixelsPerInch);

// Top-left corner of the guide's frame at walk step `step`.
QPoint walkPosition(int step);
// The rectangle the menu tile is stretched into at zoom size `step` for `door`.
QRect zoomRect(int door, int step, QSize tile);

// The help panel's eight steps: text lines 14 to 18 on LabelAyu1..5, with
// a click and a turn of the guide at every step.
HelpSequence helpSequence(const TextSource &text);

// The state of the walking guide, the door frames, the zoom and the help
// panel, with one tick function per timer.
class MenuAnimation
{
public:
    struct Tick
    {
        QList<CanvasOp> ops;
        bool bubbleShown = false;   // Bocadillo1 and its first text up, hints of doors 1 and 2 on
        bool bubbleSwapped = false; // second bubble text instead of the first
        bool bubblesHidden = false; // both bubble texts hidden
        bool openTarget = false;    // open the section of DoorTarget now
    };

    bool running(Timer timer) const;
    // A door is being opened: from its click until its section is opened.
    bool opening() const { return m_opening; }

    // Starts the walk (only when the maze game was never started).
    void startWalk(bool gameStarted);
    Tick pilotoTick();
    Tick textoTick();

    // A click on door `door` whose label's left edge is `labelLeft`. Returns
    // false, changing nothing, while another opening is in progress or for a
    // number that is no door.
    bool openDoor(int door, int labelLeft, bool gameStarted);
    Tick puertaTick();
    Tick zoomTick();

    // The help panel, restarted from its first line.
    void startHelp(int &helpStep);
    // One tick of the panel's timer over `help` (see helpSequence); nothing
    // while the panel is not running.
    HelpTick helpTick(const HelpSequence &help, int &helpStep);
    // The back button to the game: the panel stops and HelpStep returns to 0.
    void stopHelp(int &helpStep);

    // The menu was hidden: every timer stops and an unfinished opening is
    // dropped. The walk and the bubble swap do not resume when the menu comes
    // back, so the returned tick carries what they would still have changed:
    // the bubble with its second text and the hints of the first two doors.
    Tick stopAll();

    // Animation state.
    int DoorTarget = 0;
    int AnimStep = 0;
    int AnimFrame = 0;
    int DoorX = 0;
    int DoorY = 0;
    int DoorLastY = 0;
    QPoint GuideRect;
    bool BackgroundSaved = false;
    QSize TileSize; // width and height of the menu tile

private:
    void setRunning(Timer timer, bool on);
    unsigned m_running = 0;
    bool m_opening = false;
};

} // namespace menu
