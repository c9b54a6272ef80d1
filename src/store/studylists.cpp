#include "store/studylists.h"

#include "platform/textfile.h"
#include "store/datastore.h"

namespace studies {

QStringList degreesOf(const DataStore &store, int itinerary)
{
    QStringList names;
    const int last = qMin(store.DegreeCount, store.DegreeTable.lastSlot);
    for (int d = 1; d <= last; ++d) {
        const DegreeRecord &record = store.DegreeTable.at(d);
        if (record.Itinerary1 == itinerary || record.Itinerary2 == itinerary)
            names.append(textfile::trimmedRight(store.DegreeNames.at(d)));
    }
    return names;
}

QStringList gsTitlesOf(const DataStore &store, int itinerary)
{
    QStringList names;
    const int last = qMin(store.GsTitleCount, store.GsTitleTable.lastSlot);
    for (int t = 1; t <= last; ++t) {
        const GsTitleRecord &record = store.GsTitleTable.at(t);
        for (int k = 0; k <= 3; ++k)
            if (record.value(k) == itinerary)
                names.append(textfile::trimmedRight(store.GsTitles.at(t)));
    }
    return names;
}

} // namespace studies
