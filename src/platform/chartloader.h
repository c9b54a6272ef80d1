#pragma once

#include "platform/barchart.h"

#include <QString>

// Finds the maker of the guide's bar charts: the charts module
// (libtramvel_charts.so, Qt Charts) loaded from the program's own folder the
// first time a chart is made, never through the library search path. When
// it cannot be loaded, the reason is said once on standard error (naming the
// system package that lacks when a library is missing) and the callers show
// their own words instead of the charts.
namespace chartloader {

inline constexpr char kModuleFileName[] = "libtramvel_charts.so";

// The chart maker, loaded on the first call; null when the module cannot be
// loaded, with the reason in `problem`.
BarChartFactory factory(QString *problem = nullptr);

// Programs that link the charts themselves (the tests, the gallery) hand
// their maker here; no module is loaded then.
void useFactory(BarChartFactory made);
// The module at the absolute `path` instead of next to the program; loaded,
// or refused, on the next call of `factory`.
void useModule(const QString &path);

} // namespace chartloader
