#include "startup/exitprotocol.h"

#include "platform/displaymode.h"
#include "platform/navigation.h"
#include "screenkit/screennames.h"

#include <QString>

void runExitProtocol(
    Navigator &navigator, bool animationMode, DisplayModeControl &displayMode, const std::function<void()> &quit)
{
    navigator.showScreen(animationMode ? screens::Maze : screens::Menu);
    if (displayMode.displayModeChanged())
        displayMode.RestoreDisplayMode();
    quit();
}
