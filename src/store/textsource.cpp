#include "store/textsource.h"

#include "store/datastore.h"

QString TextSource::operator()(int line) const
{
    return m_store ? m_store->TextValues.at(line) : QString();
}
