#pragma once

#include "store/datastore.h"
#include "store/guidesettings.h"
#include "store/textsource.h"

#include <QString>
#include <QStringList>

#include <functional>

// A store whose text line N reads "tN" (unless set otherwise), with small
// "informa", "materias", "fps" and degree tables for the itineraries screen.
struct ItineraryFixture
{
    DataStore store;
    GuideSettings settings;

    ItineraryFixture()
    {
        for (int n = 1; n <= 749; ++n)
            store.TextValues.set(n, QStringLiteral("t%1").arg(n));
        settings.CentreName = QStringLiteral("IES Tramvel");
        setInfo({"20Twenty one", "21Own one", "23Own 23", "20Twenty two", " 9Nine", "19Nineteen", "36Thirty-six",
            "99Ninety-nine", "30Thirty", "16Sixteen"});
        setSubjects({"20Lengua 2", "21Latin 2", "22Not taken", "40Lengua 4", "43Economia 4", "18Other course",
            "48Musica 4", "50Ambito 1", "51Ambito 2", "52Ambito 3", "30Tercero"});
        // Flags in columns 1-6: general list, then branches 1..5.
        setFps({"1 3   xGeneral and social", "  3   xSocial only", "12    xGeneral and arts", " 2    xArts only"});
        const int branches[] = {1, 3, 1, 0, 2};
        for (int d = 1; d <= 5; ++d) {
            DegreeRecord record;
            record.Branch = branches[d - 1];
            store.DegreeTable.set(d, record);
            store.DegreeNames.set(d, QStringLiteral("Degree %1").arg(d));
        }
        store.DegreeCount = 5;
    }

    TextSource text() const { return store; }

    static QString padded(const QString &line, int width)
    {
        return (line + QString(width, QLatin1Char(' '))).left(width);
    }
    void setInfo(const QStringList &lines)
    {
        store.InfoTexts.clear();
        for (int k = 0; k < lines.size(); ++k)
            store.InfoTexts.set(k + 1, padded(lines.at(k), 60));
        store.InfoTextCount = int(lines.size());
    }
    void setSubjects(const QStringList &lines)
    {
        store.EsoSubjects.clear();
        for (int k = 0; k < lines.size(); ++k)
            store.EsoSubjects.set(k + 1, padded(lines.at(k), 60));
        store.EsoSubjectCount = int(lines.size());
    }
    void setFps(const QStringList &lines)
    {
        store.FpBranchTitles.clear();
        for (int k = 0; k < lines.size(); ++k)
            store.FpBranchTitles.set(k + 1, padded(lines.at(k), 50));
        store.FpBranchTitleCount = int(lines.size());
    }
};
