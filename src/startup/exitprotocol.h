#pragma once

#include <functional>

class DisplayModeControl;
class Navigator;

// What every confirmed exit does: show the home screen (the maze game in
// animation mode, else the main menu), put the user's display mode back when
// it was changed, and end the event loop. The data store is released by the
// program body after the event loop has returned, never inside a handler.
void runExitProtocol(
    Navigator &navigator, bool animationMode, DisplayModeControl &displayMode, const std::function<void()> &quit);
