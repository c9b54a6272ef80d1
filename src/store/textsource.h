#pragma once

#include <QString>

struct DataStore;

// Where a model reads the guide's texts: line n of the text catalogue as the
// screens show it, empty for unused or missing lines (DataStore::text). Made
// from the store, which outlives it; made empty, every line is empty.
class TextSource
{
public:
    TextSource() = default;
    TextSource(const DataStore &store)
        : m_store(&store)
    {
    } // implicit: a store is a text source

    QString operator()(int line) const;
    // False when made empty.
    explicit operator bool() const { return m_store != nullptr; }

private:
    const DataStore *m_store = nullptr;
};
