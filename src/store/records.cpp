#include "store/records.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

qint32 readInt32(const char *bytes)
{
    return qFromLittleEndian<qint32>(bytes);
}

DegreeRecord DegreeRecord::fromBytes(const char *bytes)
{
    DegreeRecord r;
    qint32 *fields[] = {&r.Branch, &r.Group, &r.Itinerary1, &r.Itinerary2, &r.Profession1, &r.Profession2,
        &r.Profession3, &r.Profession4, &r.Family, &r.Code, &r.Subject1, &r.Subject2, &r.Subject3, &r.Subject4};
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
    std::memcpy(m_bytes.data(), bytes, size_t(Bytes));
}

int DegreeSlots::count(int degree) const
{
    if (degree < 1 || degree > Degrees || m_bytes.empty())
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
    m_bytes.resize(size_t(Bytes));
    std::memcpy(m_bytes.data(), bytes, size_t(Bytes));
}

int CentreTitleBlock::count(int line) const
{
    if (line < 1 || line > Entries || m_values.empty())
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
    m_values.resize(size_t(Entries) * EntryIntegers);
    qFromLittleEndian<qint32>(bytes, qsizetype(m_values.size()), m_values.data());
}

bool CentreTitleBlock::readFrom(QIODevice &device)
{
    m_values.resize(size_t(Entries) * EntryIntegers);
    auto *raw = reinterpret_cast<char *>(m_values.data());
    if (device.read(raw, Bytes) != Bytes) {
        clear();
        return false;
    }
    // In place: a no-op on little-endian machines.
    qFromLittleEndian<qint32>(raw, qsizetype(m_values.size()), m_values.data());
    return true;
}

int regionAt(const RegionHitTable &grid, int x, int y)
{
    return grid.at(x, y);
}
