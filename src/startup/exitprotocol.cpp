#include "startup/exitprotocol.h"

#include "platform/displaymode.h"
#include "platform/navigation.h"

#include <QString>

void runExitProtocol(Navigator &navigator, bool animationMode, DisplayModeControl &displayMode,
                     const std::function<void()> &quit)
{
    navigator.showScreen(animationMode ? QStringLiteral("form9") : QStringLiteral("form0"));
    if (displayMode.displayModeChanged())
        displayMode.RestoreDisplayMode();
    quit();
}
