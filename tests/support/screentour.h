#pragma once

// The guide's built screens on real data, each in its main states, with
// recording stand-ins for dialogs, sounds, the shell and the navigator, and
// prints written as PDF files into a folder. The gallery program and the
// text-fit test walk the same tour.
//
// Adding a screen: one row in the table `tourStops()` (screentour.cpp):
//     {screens::Degrees, "familias", [](Tour &t) { t.click("BotFamilias"); }},
// `t.screen()` is the screen, already shown; `t.click(name)`, `t.pickRow(list,
// row)`, `t.invoke(slot)` and `t.settle()` reach its components by their
// names. Each stop starts from the screen just shown again (hidden, then
// shown, its timers run out), so that its actions need no other stop.

#include <QDir>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class QListWidget;
struct PrintJob;
struct NavigationState;
struct GuideSettings;
struct TourWorld;

class Tour
{
public:
    // `guideFolder`: an installation folder (build/tramvel13_14). `pdfFolder`:
    // where prints go, or empty to keep them in a temporary folder.
    // `language`: 0 Spanish, 1..3 the regional copies.
    Tour(const QString &guideFolder, const QString &pdfFolder, int language = 0);
    ~Tour();
    Tour(const Tour &) = delete;
    Tour &operator=(const Tour &) = delete;

    // Empty when the store loaded; else what went wrong.
    QString error() const;

    // The screen of the stop being visited.
    QWidget *screen() const { return m_current; }
    QWidget *screenNamed(const QString &name) const;
    // Clicks a component found by object name under the current screen or
    // any visible window, as a pupil does: a press and a release at the
    // component's centre, sent to its top-level window at window
    // coordinates, so that the window routes them to whatever lies there.
    void click(const QString &name);
    void doubleClick(const QString &name);
    // The pointer moved onto a component's centre, nothing pressed.
    void hover(const QString &name);
    // A key pressed and released on the window the pupil sees.
    void key(int key);
    // The centre of a visible component in its top-level window's
    // coordinates, and that window; a null window when it is not shown.
    QPoint centreOf(const QString &name, QWidget **window = nullptr) const;
    // A click at a point of the current screen (window coordinates).
    void clickAt(QPoint at, QWidget *window = nullptr);
    // Calls a public slot of the current screen by name.
    void invoke(const char *slot);
    // Brings row `row` of a list into view and clicks it at window level.
    void pickRow(const QString &list, int row);
    // Runs every active timer of the visible windows `rounds` times, as if
    // that many ticks had passed; never sleeps.
    void settle(int rounds = 120);
    // Shows screen `name` (hiding the others), builds its widgets and makes
    // it the current one.
    QWidget *open(const QString &name);
    // The PDF files printed so far.
    QStringList pdfFiles() const;
    // The jobs printed since the last call.
    QList<PrintJob> takePrintJobs();
    // Yes (true) or no to the next yes/no and name questions.
    void answerYes(bool yes);
    // The navigation flags the screens of the tour share.
    NavigationState &flags();
    // The settings the screens of the tour read.
    GuideSettings &settings();

private:
    std::unique_ptr<TourWorld> m_world;
    QWidget *m_current = nullptr;
};

struct TourStop
{
    QString screen;                    // registry name
    QString state;                     // short name of the state, for files and messages
    std::function<void(Tour &)> reach; // from the previous stop of the same screen
};

// Every built screen in its main states.
QList<TourStop> tourStops();

// What the pupil cannot read whole at the stop just reached: the texts of
// every visible window (too wide, covered, outside their parent) and the
// lines of the prints made since the last call. Each entry starts with
// `label`.
QStringList misfitsHere(Tour &tour, const QString &label);

// Visible windows, for grabbing: the current screen first, then any dialog
// or panel window it opened.
QList<QWidget *> visibleWindows();
