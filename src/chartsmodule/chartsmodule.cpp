// The charts module: the bar charts of the statistics window behind
// BarChart. Linked with Qt Charts; the program itself is not.

#include "chartsmodule/barchartview.h"

extern "C" Q_DECL_EXPORT BarChart *tramvelBarChart1(const BarChartLook &look, QWidget *parent)
{
    return chartsmodule::makeBarChart(look, parent);
}
