#pragma once

#include "screenkit/screennames.h"

#include <QString>

#include <functional>

struct DataStore;
class Dialogs;
class DisplayModeControl;
class Navigator;
class ShellOpener;
class SoundPlayer;

// What every screen gets at its creation: the data store, the seams to the
// outside world and the program-wide actions.
struct ScreenContext
{
    DataStore *store = nullptr;
    Dialogs *dialogs = nullptr;
    Navigator *navigator = nullptr;
    SoundPlayer *sounds = nullptr;
    ShellOpener *shell = nullptr;
    DisplayModeControl *displayMode = nullptr;

    QString guideFolder;                       // the working folder with the data files
    std::function<QString(int)> textLine;      // line N of the text catalogue
    std::function<QString()> centreName;
    std::function<bool()> animationMode;

    std::function<void()> exitProgram;         // the exit protocol (after a yes)
    std::function<void()> closeSplash;         // the first home screen shown closes it

    // The current home screen: the maze game in animation mode, else the main menu.
    QString homeScreen() const
    {
        return animationMode && animationMode() ? screens::Maze : screens::Menu;
    }
    QString text(int line) const { return textLine ? textLine(line) : QString(); }
};
