#pragma once

#include "careers/professionsdata.h"
#include "store/datastore.h"
#include "store/screenprep.h"

#include <QStringList>

// A small questionnaire: four activities, six short phrases, four long
// phrases, seven professions and a few studies.
namespace fixture {

inline QString code(const QString &c)
{
    return c.leftJustified(4, QLatin1Char(' '));
}

inline QString shortLine(const QString &a, const QString &b, const QString &text)
{
    return code(a) + QLatin1Char(' ') + code(b) + QLatin1Char(' ') + text;
}

inline QString longLine(const QString &text, const QStringList &codes)
{
    return text.leftJustified(115, QLatin1Char(' ')) + codes.join(QLatin1Char(' '));
}

inline QString professionLine(const QString &a, const QString &b, const QString &name, int first, int second)
{
    const auto number = [](int n) { return n ? QString::number(n).rightJustified(3) : QStringLiteral("   "); };
    return code(a) + QLatin1Char(' ') + code(b) + QLatin1Char(' ') + name.leftJustified(40, QLatin1Char(' ')) +
        number(first) + number(second);
}

inline QStringList shortLines()
{
    return {shortLine("ADMI", "", "Llevar cuentas"), shortLine("ADMI", "SANI", "Gestionar un hospital"),
        shortLine("SANI", "", "Cuidar enfermos"), shortLine("EDUC", "SANI", "Ensenar primeros auxilios"),
        shortLine("INFO", "", "Programar"), shortLine("EDUC", "", "Dar clase")};
}

inline QStringList longLines()
{
    return {longLine("Me gustan los numeros", {"ADMI"}), longLine("Me gusta cuidar", {"SANI", "EDUC"}),
        longLine("Me gustan los ordenadores", {"INFO"}), longLine("Nada de esto", {"XXXX"})};
}

inline QStringList professionLines()
{
    return {professionLine("ADMI", "", "Contable", 1, 0), professionLine("ADMI", "SANI", "Gestor sanitario", 2, 0),
        professionLine("SANI", "", "Enfermero", 3, 4), professionLine("EDUC", "", "Maestro", 6, 4),
        professionLine("INFO", "", "Programador", 5, 0), professionLine("SANI", "", "Enfermero", 3, 0),
        professionLine("ADMI", "", "Sin frase valida", 99, 0)};
}

// Fills the store as the degrees screen leaves it, and the catalogue with
// "T<n>" for every line n.
inline void fillStore(DataStore &s)
{
    for (int n = 1; n <= 749; ++n)
        s.TextValues.set(n, QStringLiteral("T%1").arg(n));
    const QStringList codes{"ADMI", "SANI", "EDUC", "INFO"};
    const QStringList names{"Administracion", "Sanidad", "Educacion", "Informatica"};
    for (int a = 1; a <= 4; ++a) {
        s.ActivityCodes.set(a, codes.at(a - 1));
        s.Activities.set(a, names.at(a - 1));
    }
    s.ActivityCount = 4;
    const QStringList lines = professionLines();
    for (int p = 1; p <= lines.size(); ++p) {
        const QString &line = lines.at(p - 1);
        s.ProfessionCodeList.set(p, {line.mid(0, 4), line.mid(5, 4), line.mid(10, 40)});
    }
    s.ProfessionCount = int(lines.size());
    // Degree 1 names nurse (3) twice, degree 2 the teacher (4); GS title 1
    // names the accountant (1); GM title 1 the nurse.
    s.DegreeNames.set(1, "Enfermeria");
    s.DegreeNames.set(2, "Magisterio");
    s.DegreeCount = 2;
    DegreeRecord d1;
    d1.Profession1 = 3;
    d1.Profession3 = 3;
    DegreeRecord d2;
    d2.Profession2 = 4;
    s.DegreeTable.set(1, d1);
    s.DegreeTable.set(2, d2);
    s.GsTitles.set(1, "Administracion y finanzas");
    s.GsTitleCount = 1;
    GsTitleRecord gs;
    gs.Values[17] = 1;
    s.GsTitleTable.set(1, gs);
    s.GmTitles.set(1, "Cuidados auxiliares de enfermeria");
    s.GmTitleCount = 1;
    GmTitleRecord gm;
    gm.Values[0] = 3;
    s.GmTitleTable.set(1, gm);
    BuildProfessionStudyIndex(s);
}

inline void fillData(ProfessionsData &d)
{
    professions::LoadShortPhrases(shortLines(), d);
    professions::LoadLongPhrases(longLines(), d);
    professions::LoadProfessionPhrases(professionLines(), d);
}

} // namespace fixture
