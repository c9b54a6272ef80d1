#pragma once

#include "store/datastore.h"
#include "store/textsource.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A small store for the counsel screen: 8 qualities, 6 interests, twelve
// itineraries with short item lists, a few degrees and GS titles, and the
// catalogue lines the screen shows.
struct CounselFixture
{
    DataStore store;

    static void setLists(ItineraryItemLists &lists, const QList<QList<int>> &items)
    {
        QByteArray bytes(ItineraryItemLists::Bytes, '\0');
        for (int i = 0; i < items.size(); ++i) {
            const int at = i * ItineraryItemLists::ListBytes;
            bytes[at] = char(items.at(i).size());
            for (int k = 0; k < items.at(i).size(); ++k)
                bytes[at + 1 + k] = char(items.at(i).at(k));
        }
        lists.setBytes(bytes.constData());
    }

    CounselFixture()
    {
        DataStore &s = store;
        s.ItineraryCount = 12;
        for (int k = 1; k <= 8; ++k)
            s.Qualities.set(k, QStringLiteral("Cualidad %1").arg(k).leftJustified(60));
        s.QualityCount = 8;
        for (int k = 1; k <= 6; ++k)
            s.Interests.set(k, QStringLiteral("Interés %1").arg(k).leftJustified(60));
        s.InterestCount = 6;
        for (int i = 1; i <= 12; ++i)
            s.ItineraryTexts.set(i, QStringLiteral("Itinerario %1").arg(i).leftJustified(54));
        s.ItineraryTextCount = 12;

        // Itinerary 1: qualities 1, 2; itinerary 2: 7, 8, 1, 2; itinerary 3:
        // no entries; the rest quality 5 only.
        QList<QList<int>> qualities = {{1, 2}, {7, 8, 1, 2}, {}};
        while (qualities.size() < 12)
            qualities.append(QList<int>{5});
        setLists(s.QualityLists, qualities);
        QList<QList<int>> interests = {{1}, {2}, {3}, {4}};
        while (interests.size() < 12)
            interests.append(QList<int>{6, 5});
        setLists(s.InterestLists, interests);

        const auto degree = [&](int d, const QString &name, int first, int second) {
            DegreeRecord record;
            record.Itinerary1 = first;
            record.Itinerary2 = second;
            s.DegreeTable.set(d, record);
            s.DegreeNames.set(d, name.leftJustified(60));
        };
        degree(1, QStringLiteral("Matemáticas"), 1, 0);
        degree(2, QStringLiteral("Física"), 3, 1);
        degree(3, QStringLiteral("Música"), 11, 11);
        s.DegreeCount = 3;
        const auto title = [&](int t, const QString &name, QList<int> values) {
            GsTitleRecord record;
            for (int k = 0; k < values.size(); ++k)
                record.Values[size_t(k)] = values.at(k);
            s.GsTitles.set(t, name.leftJustified(60));
            s.GsTitleTable.set(t, record);
        };
        title(1, QStringLiteral("Familia"), {});
        title(2, QStringLiteral("Automoción"), {1, 2, 1, 0});
        title(3, QStringLiteral("Sonido"), {11, 0, 0, 0});
        s.GsTitleCount = 3;

        for (int n = 1; n <= 749; ++n)
            s.TextValues.set(n, QStringLiteral("T%1").arg(n));
        s.TextValues.set(284, QStringLiteral("Informe para:"));
        s.TextValues.set(286, QStringLiteral("Resultados:"));
        s.TextValues.set(279, QStringLiteral("Cualidades"));
        s.TextValues.set(280, QStringLiteral("Intereses"));
        s.TextValues.set(339, QStringLiteral("Escribe tu nombre:"));
        s.TextValues.set(413, QString());
    }

    TextSource text() const { return store; }
};
