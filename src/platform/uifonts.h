#pragma once

namespace uifonts {
// Maps the font families the screens ask for to the installed metric twins.
void installFontSubstitutions();
} // namespace uifonts
