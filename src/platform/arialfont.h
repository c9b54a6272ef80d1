#pragma once

#include <QFont>

// The guide's Arial (Liberation Sans stands in for it where Arial is not
// installed; the two have the same metrics).

// Arial at `points` points (sizes below 1 are raised to 1).
QFont arial(int points, bool bold = false, bool italic = false);
// Arial at `points` points as pixels at 96 pixels per inch, whatever the
// screen's resolution.
QFont arialPixels(int points, bool bold = false);
