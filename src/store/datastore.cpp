#include "store/datastore.h"

void FreeDataStore(DataStore &store)
{
    store = DataStore();
}
