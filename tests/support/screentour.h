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
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class QListWidget;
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
    // Clicks a button (or a label that answers clicks) found by object name
    // under the current screen or any visible window.
    void click(const QString &name);
    // Calls a public slot of the current screen by name.
    void invoke(const char *slot);
    // Selects row `row` of a list and sends it a click on that row.
    void pickRow(const QString &list, int row);
    // Runs every active timer of the visible windows `rounds` times, as if
    // that many ticks had passed; never sleeps.
    void settle(int rounds = 120);
    // Shows screen `name` (hiding the others), builds its widgets and makes
    // it the current one.
    QWidget *open(const QString &name);
    // The PDF files printed so far.
    QStringList pdfFiles() const;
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
    QString screen;                       // registry name
    QString state;                        // short name of the state, for files and messages
    std::function<void(Tour &)> reach;    // from the previous stop of the same screen
};

// Every built screen in its main states.
QList<TourStop> tourStops();

// Visible windows, for grabbing: the current screen first, then any dialog
// or panel window it opened.
QList<QWidget *> visibleWindows();
