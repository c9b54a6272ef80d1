#pragma once

#include "store/datastore.h"
#include "store/textsource.h"

#include <QString>

#include <memory>

// A store whose text line n (1..749) reads `pattern` with n for "%1" ("L%1":
// "L1", "L2", ...; without "%1" every line is the pattern): the texts of a
// model that reads nothing else of the store. It must outlive the models
// given it.
struct NumberedTexts
{
    explicit NumberedTexts(const QString &pattern)
        : store(std::make_unique<DataStore>())
    {
        const bool numbered = pattern.contains(QLatin1String("%1"));
        for (int n = 1; n <= 749; ++n)
            store->TextValues.set(n, numbered ? pattern.arg(n) : pattern);
    }
    // Line `line` reads `text` instead.
    NumberedTexts &with(int line, const QString &text)
    {
        store->TextValues.set(line, text);
        return *this;
    }
    operator TextSource() const { return *store; }

    std::unique_ptr<DataStore> store;
};
