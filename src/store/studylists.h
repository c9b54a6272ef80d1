#pragma once

#include <QStringList>

struct DataStore;

// The studies an itinerary leads to, as the result screens list them.
namespace studies {

// The degrees whose first or second itinerary is `itinerary`, and the GS
// titles once for each of their four itinerary numbers that is it; names
// without trailing blanks, in table order. Counts past the tables' slots
// are clamped.
QStringList degreesOf(const DataStore &store, int itinerary);
QStringList gsTitlesOf(const DataStore &store, int itinerary);

} // namespace studies
