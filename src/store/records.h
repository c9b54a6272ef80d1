#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <vector>

class QIODevice;

// Record types of the binary record files. Every integer in the files is
// 32-bit little-endian signed. Counts stored in the files are clamped when
// read back, and item accessors give 0 outside the filled part, so a damaged
// file can never lead a screen outside a table.

// One degree of "datgrados" (56 bytes).
struct DegreeRecord
{
    static constexpr int Bytes = 56;
    qint32 Branch = 0;
    qint32 Group = 0;
    qint32 Itinerary1 = 0;
    qint32 Itinerary2 = 0;
    qint32 Profession1 = 0;
    qint32 Profession2 = 0;
    qint32 Profession3 = 0;
    qint32 Profession4 = 0;
    qint32 Family = 0;
    qint32 Code = 0;
    qint32 Subject1 = 0;
    qint32 Subject2 = 0;
    qint32 Subject3 = 0;
    qint32 Subject4 = 0;

    static DegreeRecord fromBytes(const char *bytes);
};

// One higher-training title of "datfps" (25 integers, 0..24): 0..3 itinerary
// numbers, 4..16 lines of "reqfp", 17..22 profession numbers, 23 family.
struct GsTitleRecord
{
    static constexpr int Integers = 25;
    static constexpr int Bytes = Integers * 4;
    std::array<qint32, Integers> Values{};

    qint32 value(int i) const { return i >= 0 && i < Integers ? Values[size_t(i)] : 0; }
    static GsTitleRecord fromBytes(const char *bytes);
};

// One intermediate-training title of "datfpm" (5 integers, 0..4): 0..2
// profession numbers, 3 family, 4 not read.
struct GmTitleRecord
{
    static constexpr int Integers = 5;
    static constexpr int Bytes = Integers * 4;
    std::array<qint32, Integers> Values{};

    qint32 value(int i) const { return i >= 0 && i < Integers ? Values[size_t(i)] : 0; }
    static GmTitleRecord fromBytes(const char *bytes);
};

// 20 lists (1..20) of a count byte and up to 50 item bytes: one record of
// "datgrub" (1020 bytes).
class ItineraryItemLists
{
public:
    static constexpr int Lists = 20;
    static constexpr int MaxItems = 50;
    static constexpr int ListBytes = MaxItems + 1;
    static constexpr int Bytes = Lists * ListBytes;

    // Number of items of list 1..20, clamped to 0..50; 0 for other lists.
    int count(int list) const;
    // Item k (1..count) of a list; 0 outside.
    int item(int list, int k) const;

    void setBytes(const char *bytes);
    void clear() { m_bytes.fill(0); }

private:
    std::array<quint8, Bytes> m_bytes{};
};

// 350 degree slots (1..350) of a count byte and up to 100 byte values: one
// record of "datcarn" (35350 bytes).
class DegreeSlots
{
public:
    static constexpr int Degrees = 350;
    static constexpr int MaxValues = 100;
    static constexpr int SlotBytes = MaxValues + 1;
    static constexpr int Bytes = Degrees * SlotBytes;

    // Count of degree 1..350, clamped to 0..100; 0 for other degrees.
    int count(int degree) const;
    // Value k (1..count) of a degree; 0 outside.
    int value(int degree, int k) const;

    void setBytes(const char *bytes);
    void clear() { std::vector<quint8>().swap(m_bytes); }

private:
    std::vector<quint8> m_bytes; // empty until set: every count reads 0
};

// The titles taught by each centre line (1..1100) of one place file: a count
// and up to 25 title numbers per line (114400 bytes).
class CentreTitleBlock
{
public:
    static constexpr int Entries = 1100;
    static constexpr int MaxTitles = 25;
    static constexpr int EntryIntegers = MaxTitles + 1;
    static constexpr int Bytes = Entries * EntryIntegers * 4;

    // Count of centre line 1..1100, clamped to 0..25; 0 for other lines.
    int count(int line) const;
    // Title k (1..count) of a centre line; 0 outside.
    int title(int line, int k) const;

    void setBytes(const char *bytes);
    // Reads the block's Bytes bytes from a device; false (and the block
    // cleared) when they are not all there.
    bool readFrom(QIODevice &device);
    void clear() { std::vector<qint32>().swap(m_values); }

private:
    std::vector<qint32> m_values; // empty until set: every count reads 0
};

// One block of the double degrees of "dobles": item count and 25 slots that
// are zeroed as the items are read.
struct DoubleDegreeSlot
{
    static constexpr int MaxItems = 25;
    qint32 Count = 0;
    std::array<qint32, MaxItems> Items{};
};

// A byte grid mapping pixel (x, y), both 1-based, of a region map to its
// region code.
class RegionHitTable
{
public:
    RegionHitTable(int width, int height)
        : m_width(width)
        , m_height(height)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 1 && x <= m_width && y >= 1 && y <= m_height; }
    int at(int x, int y) const
    {
        if (!contains(x, y) || m_cells.empty())
            return 0;
        return m_cells[index(x, y)];
    }
    bool set(int x, int y, int value)
    {
        if (!contains(x, y))
            return false;
        if (m_cells.empty())
            m_cells.resize(size_t(m_width) * size_t(m_height));
        m_cells[index(x, y)] = quint8(value & 0xFF);
        return true;
    }
    // Cells (x, 1..height) from every `step`-th byte of `bytes`; false for
    // an x outside the grid.
    bool setColumn(int x, const uchar *bytes, qsizetype step)
    {
        if (x < 1 || x > m_width)
            return false;
        if (m_cells.empty())
            m_cells.resize(size_t(m_width) * size_t(m_height));
        quint8 *column = &m_cells[index(x, 1)];
        for (int y = 0; y < m_height; ++y)
            column[y] = bytes[y * step];
        return true;
    }
    void clear() { std::vector<quint8>().swap(m_cells); }

private:
    size_t index(int x, int y) const { return size_t(x - 1) * size_t(m_height) + size_t(y - 1); }

    int m_width;
    int m_height;
    std::vector<quint8> m_cells; // empty until set: every cell reads 0
};

// The region under pixel (x, y) of a map; 0 outside the grid.
int regionAt(const RegionHitTable &grid, int x, int y);

// A 32-bit little-endian signed integer.
qint32 readInt32(const char *bytes);
