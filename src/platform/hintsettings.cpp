#include "platform/hintsettings.h"

HintSettings &HintSettings::instance()
{
    static HintSettings settings;
    return settings;
}
