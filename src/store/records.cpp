#include "store/records.h"

#include <QtEndian>

qint32 readInt32(const char *bytes)
{
    return qFromLittleEndian<qint32>(bytes);
}

DegreeRecord DegreeRecord::fromBytes(const char *bytes)
{
    DegreeRecord r;
    qint32 *fields[] = { &r.Branch, &r.Group, &r.Itinerary1, &r.Itinerary2,
                         &r.Profession1, &r.Profession2, &r.Profession3, &r.Profession4,
                         &r.Family, &r.Code,
                         &r.Subject1, &r.Subject2, &r.Subject3, &r.Subject4 };
    static_assert(sizeof(fields) / sizeof(fields[0]) * 4 == Bytes);
    for (size_t i = 0; i < sizeof(fields) / sizeof(fields[0]); ++i)
        *fields[i] = readInt32(bytes + i * 4);
    return r;
}

GsTitleRecord GsTitleRecord::fromBytes(const char *bytes)
{
    GsTitleRecord r;
    for (int i = 0; i < Integers; ++i)
        r.Values[size_t(i)] = readInt32(bytes + i * 4);
    return r;
}

GmTitleRecord GmTitleRecord::fromBytes(const char *bytes)
{
    GmTitleRecord r;
    for (int i = 0; i < Integers; ++i)
        r.Values[size_t(i)] = readInt32(bytes + i * 4);
    return r;
}

int ItineraryItemLists::count(int list) const
{
    if (list < 1 || list > Lists)
        return 0;
    return qMin<int>(m_bytes[size_t((list - 1) * ListBytes)], MaxItems);
}

int ItineraryItemLists::item(int list, int k) const
{
    if (k < 1 || k > count(list))
        return 0;
    return m_bytes[size_t((list - 1) * ListBytes + k)];
}

void ItineraryItemLists::setBytes(const char *bytes)
{
    for (int i = 0; i < Bytes; ++i)
        m_bytes[size_t(i)] = quint8(bytes[i]);
}

int DegreeSlots::count(int degree) const
{
    if (degree < 1 || degree > Degrees)
        return 0;
    return qMin<int>(m_bytes[size_t((degree - 1) * SlotBytes)], MaxValues);
}

int DegreeSlots::value(int degree, int k) const
{
    if (k < 1 || k > count(degree))
        return 0;
    return m_bytes[size_t((degree - 1) * SlotBytes + k)];
}

void DegreeSlots::setBytes(const char *bytes)
{
    for (int i = 0; i < Bytes; ++i)
        m_bytes[size_t(i)] = quint8(bytes[i]);
}

int CentreTitleBlock::count(int line) const
{
    if (line < 1 || line > Entries)
        return 0;
    return qBound(0, int(m_values[size_t(line - 1) * EntryIntegers]), MaxTitles);
}

int CentreTitleBlock::title(int line, int k) const
{
    if (k < 1 || k > count(line))
        return 0;
    return m_values[size_t(line - 1) * EntryIntegers + size_t(k)];
}

void CentreTitleBlock::setBytes(const char *bytes)
{
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = readInt32(bytes + i * 4);
}

int RegionHitTable::at(int x, int y) const
{
    if (!contains(x, y))
        return 0;
    return m_cells[size_t(x - 1) * size_t(m_height) + size_t(y - 1)];
}

bool RegionHitTable::set(int x, int y, int value)
{
    if (!contains(x, y))
        return false;
    m_cells[size_t(x - 1) * size_t(m_height) + size_t(y - 1)] = quint8(value & 0xFF);
    return true;
}

int regionAt(const RegionHitTable &grid, int x, int y)
{
    return grid.at(x, y);
}
