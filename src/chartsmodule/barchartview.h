#pragma once

#include "platform/barchart.h"

namespace chartsmodule {

// A horizontal bar chart drawn by Qt Charts. The charts module hands it out
// through its entry; programs that link the charts themselves (the tests,
// the gallery) hand this function to the program's chart loader.
BarChart *makeBarChart(const BarChartLook &look, QWidget *parent);

} // namespace chartsmodule
