#pragma once

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

// Tables of a fixed number of slots, kept on the heap so that a store of
// many of them stays cheap to create and to reset: a table takes its memory
// at its first write, and clear() gives it back. Until then every slot reads
// as the default value.
//
// Reads outside the slots give a default value (empty string, 0); writes
// outside are refused and return false. Text tables cut every value to their
// capacity when it is written.

template <typename T, int First, int Last> class FixedArray
{
    static_assert(Last >= First, "a table needs at least one slot");

public:
    static constexpr int firstSlot = First;
    static constexpr int lastSlot = Last;

    static constexpr bool contains(int slot) { return slot >= First && slot <= Last; }

    const T &at(int slot) const
    {
        static const T empty{};
        return contains(slot) && !m_items.empty() ? m_items[size_t(slot - First)] : empty;
    }
    const T &operator[](int slot) const { return at(slot); }

    bool set(int slot, const T &value)
    {
        if (!contains(slot))
            return false;
        allocate();
        m_items[size_t(slot - First)] = value;
        return true;
    }
    bool set(int slot, T &&value)
    {
        if (!contains(slot))
            return false;
        allocate();
        m_items[size_t(slot - First)] = std::move(value);
        return true;
    }

    // In-place access; nullptr outside the slots.
    T *slot(int slot)
    {
        if (!contains(slot))
            return nullptr;
        allocate();
        return &m_items[size_t(slot - First)];
    }

    void clear() { std::vector<T>().swap(m_items); }

private:
    void allocate()
    {
        if (m_items.empty())
            m_items.resize(size_t(Last - First + 1));
    }

    std::vector<T> m_items;
};

// Strings of at most Capacity characters in slots 0..Last (slot 0 in use:
// the loaders keep the file's name there).
template <int Capacity, int Last> class FixedTextTable
{
public:
    static constexpr int capacity = Capacity;
    static constexpr int lastSlot = Last;

    static constexpr bool contains(int slot) { return slot >= 0 && slot <= Last; }

    QString at(int slot) const { return m_items.at(slot); }
    QString operator[](int slot) const { return m_items.at(slot); }

    bool set(int slot, QStringView value) { return m_items.set(slot, value.left(Capacity).toString()); }
    // A value that fits is shared, not copied.
    bool set(int slot, const QString &value)
    {
        if (value.size() > Capacity)
            return set(slot, QStringView(value));
        return m_items.set(slot, value);
    }
    bool set(int slot, const char *utf8) { return set(slot, QString::fromUtf8(utf8)); }

    void clear() { m_items.clear(); }

private:
    FixedArray<QString, 0, Last> m_items;
};

// A two-dimensional table, rows RowFirst..RowLast by columns ColFirst..ColLast.
template <typename T, int RowFirst, int RowLast, int ColFirst, int ColLast> class FixedGrid
{
public:
    static constexpr int firstRow = RowFirst;
    static constexpr int lastRow = RowLast;
    static constexpr int firstColumn = ColFirst;
    static constexpr int lastColumn = ColLast;

    static constexpr bool contains(int row, int column)
    {
        return row >= RowFirst && row <= RowLast && column >= ColFirst && column <= ColLast;
    }

    const T &at(int row, int column) const
    {
        static const T empty{};
        return contains(row, column) && !m_items.empty() ? m_items[index(row, column)] : empty;
    }

    bool set(int row, int column, const T &value)
    {
        if (!contains(row, column))
            return false;
        if (m_items.empty())
            m_items.resize(size_t(RowLast - RowFirst + 1) * (ColLast - ColFirst + 1));
        m_items[index(row, column)] = value;
        return true;
    }

    void clear() { std::vector<T>().swap(m_items); }

private:
    static size_t index(int row, int column)
    {
        return size_t(row - RowFirst) * (ColLast - ColFirst + 1) + size_t(column - ColFirst);
    }
    std::vector<T> m_items;
};

// A grid of strings of at most Capacity characters.
template <int Capacity, int RowFirst, int RowLast, int ColFirst, int ColLast> class FixedTextGrid
{
public:
    static constexpr int capacity = Capacity;
    static constexpr int firstRow = RowFirst;
    static constexpr int lastRow = RowLast;
    static constexpr int firstColumn = ColFirst;
    static constexpr int lastColumn = ColLast;

    static constexpr bool contains(int row, int column)
    {
        return FixedGrid<QString, RowFirst, RowLast, ColFirst, ColLast>::contains(row, column);
    }

    QString at(int row, int column) const { return m_items.at(row, column); }

    bool set(int row, int column, QStringView value)
    {
        return m_items.set(row, column, value.left(Capacity).toString());
    }
    bool set(int row, int column, const QString &value)
    {
        if (value.size() > Capacity)
            return set(row, column, QStringView(value));
        return m_items.set(row, column, value);
    }
    bool set(int row, int column, const char *utf8) { return set(row, column, QString::fromUtf8(utf8)); }

    void clear() { m_items.clear(); }

private:
    FixedGrid<QString, RowFirst, RowLast, ColFirst, ColLast> m_items;
};
