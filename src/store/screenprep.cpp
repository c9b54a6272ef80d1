#include "store/screenprep.h"

#include "platform/textfile.h"
#include "store/textsource.h"

#include <QImage>
#include <QtGlobal>

using textfile::columns;

namespace {

// Character `column` (1-based) of a line; a null character past its end.
QChar charAt(const QString &line, int column)
{
    return column >= 1 && column <= line.size() ? line.at(column - 1) : QChar();
}

// The number in a few columns, blanks around it allowed; 0 for anything else.
int numberIn(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The lines of a table that its count may address.
template <typename Table> int usableLines(const Table &, int count)
{
    return qBound(0, count, Table::lastSlot);
}

// Drops the first `by` lines of a table: the later ones move up and the
// freed slots at the end are emptied. The count follows.
template <typename Table> void moveLinesUp(Table &table, int &count, int by)
{
    const int lines = usableLines(table, count);
    const int remaining = qMax(0, lines - by);
    for (int line = 1; line <= remaining; ++line)
        table.set(line, table.at(line + by));
    for (int line = remaining + 1; line <= lines; ++line)
        table.set(line, QString());
    count = remaining;
}

// The first line from `from` to `last` whose column 1 is `letter`; 0 if none.
int firstLineWith(const TextTable &table, int last, QChar letter, int from)
{
    for (int line = qMax(1, from); line <= last; ++line)
        if (charAt(table.at(line), 1) == letter)
            return line;
    return 0;
}

void replaceLetter(TextTable &table, int last, QChar from, QChar to)
{
    for (int line = 1; line <= last; ++line) {
        QString text = table.at(line);
        if (charAt(text, 1) == from) {
            text[0] = to;
            table.set(line, text);
        }
    }
}

// Blanks column 45 of lines first..last; with `codes`, line l's code (its
// column 1 and the column 45 it had) goes to codes[l] first.
void takeColumn45(TextTable &table, int first, int last, FixedTextTable<2, 1100> *codes)
{
    constexpr int CodeColumn = 45;
    for (int line = qMax(1, first); line <= last; ++line) {
        QString text = table.at(line);
        if (codes && !text.isEmpty()) {
            const QChar code = charAt(text, CodeColumn);
            codes->set(line, QString(text.at(0)) + (code.isNull() ? QChar(u' ') : code));
        }
        if (text.size() >= CodeColumn && text.at(CodeColumn - 1) != QLatin1Char(' ')) {
            text[CodeColumn - 1] = QLatin1Char(' ');
            table.set(line, text);
        }
    }
}

// The number of family entries before the first one whose name begins with
// "|"; `split` is left as it is when there is none.
void findFamilySplit(const TextTable &families, int count, int &split)
{
    const int lines = usableLines(families, count);
    for (int f = 1; f <= lines; ++f) {
        if (families.at(f).startsWith(QLatin1Char('|'))) {
            split = f - 1;
            return;
        }
    }
}

void addStudy(DataStore::StudyList &list, int profession, int study)
{
    if (!list.Count.contains(profession))
        return;
    const int count = list.Count.at(profession);
    if (count >= DataStore::StudyList::MaxStudies)
        return;
    list.Studies.set(profession, count + 1, study);
    list.Count.set(profession, count + 1);
}

} // namespace

void prepareDegreesScreenTables(DataStore &s)
{
    const TextSource text(s);
    for (int branch = 1; branch <= 5; ++branch)
        s.BranchNameTable.set(branch, text(514 + branch));
    s.ItineraryCount = 12;

    // "familias": families on lines 1..26 whatever else the file holds; the
    // higher-level groups on lines 40..48.
    s.FamilyCount = 26;
    s.GsFamilyGroups.clear();
    s.GsFamilyGroupNames.clear();
    for (int group = 1; group <= 9; ++group) {
        const QString line = s.Families.at(39 + group);
        for (int i = 1; i <= 3; ++i)
            s.GsFamilyGroups.set(group, i, numberIn(columns(line, 2 * i - 1, 2 * i)));
        s.GsFamilyGroupNames.set(group, columns(line, 7, line.size()).trimmed());
    }
    s.FamilyGroupCount = 9;

    // "activida": the code in columns 1-4, the name from column 6.
    s.ActivityCodes.clear();
    const int activities = usableLines(s.Activities, s.ActivityCount);
    for (int k = 1; k <= activities; ++k) {
        const QString line = s.Activities.at(k);
        s.ActivityCodes.set(k, columns(line, 1, 4).leftJustified(4, QLatin1Char(' ')));
        s.Activities.set(k, columns(line, 6, line.size()));
    }

    // A missing language file ends the start here.
    if (s.AbortStart)
        return;

    findFamilySplit(s.GsFamilies, s.GsFamilyCount, s.GsFamilySplit);
    s.DegreeNames.set(0, text(48));
    s.ItineraryTexts.set(0, text(281));
    s.GsTitles.set(0, text(294));
    s.GsRequirements.set(0, text(277));

    s.DegreeBranches.clear();
    const int degrees = qBound(0, s.DegreeCount, s.DegreeTable.lastSlot);
    for (int d = 1; d <= degrees; ++d)
        s.DegreeBranches.set(d, s.DegreeTable.at(d).Branch);
}

void prepareHigherTrainingScreenTables(DataStore &s)
{
    // Catalonia: the Barcelona lines ("A") join the Catalan block ("5"),
    // which runs to the end of "lu4".
    s.CentreComarcaCodes.clear();
    const int lines4 = usableLines(s.PlaceCentres4, s.PlaceCentreCount4);
    replaceLetter(s.PlaceCentres4, lines4, QLatin1Char('A'), QLatin1Char('5'));
    if (const int first = firstLineWith(s.PlaceCentres4, lines4, QLatin1Char('5'), 1))
        takeColumn45(s.PlaceCentres4, first, lines4, &s.CentreComarcaCodes);

    // Madrid: "H" lines join the "8" block, which ends before the next "D".
    s.CentreZoneCodes.clear();
    const int lines2 = usableLines(s.PlaceCentres2, s.PlaceCentreCount2);
    replaceLetter(s.PlaceCentres2, lines2, QLatin1Char('H'), QLatin1Char('8'));
    if (const int first = firstLineWith(s.PlaceCentres2, lines2, QLatin1Char('8'), 1)) {
        if (const int end = firstLineWith(s.PlaceCentres2, lines2, QLatin1Char('D'), first + 1))
            takeColumn45(s.PlaceCentres2, first, end - 1, &s.CentreZoneCodes);
    }
}

void prepareItinerariesScreenTables(DataStore &s)
{
    // "cuesgm": eleven interest lines, then the activities.
    constexpr int InterestLines = 11;
    s.GmInterests.clear();
    const int lines = usableLines(s.GmQuestionnaire, s.GmQuestionnaireCount);
    const int interests = qMin(InterestLines, lines);
    for (int i = 1; i <= interests; ++i)
        s.GmInterests.set(i, s.GmQuestionnaire.at(i));
    s.GmInterestCount = interests;
    moveLinesUp(s.GmQuestionnaire, s.GmQuestionnaireCount, InterestLines);

    findFamilySplit(s.GmFamilies, s.GmFamilyCount, s.GmFamilySplit);
    // The last family's titles end where this closing start says.
    s.GmFamilyStarts.set(s.GmFamilyCount + 1, s.GmTitleCount + 1);

    // Only the itinerary and area names count as lines of the table; the
    // report texts after them stay where they are.
    s.ItineraryTextCount = 20;
}

void prepareInitialTrainingScreenTables(DataStore &s)
{
    // The screen's own "lu2" keeps its letters; only column 45 goes blank
    // over the Madrid block.
    const int placeLines = usableLines(s.PcpiPlaceCentres2, s.PlaceCentreCount2);
    int first = firstLineWith(s.PcpiPlaceCentres2, placeLines, QLatin1Char('8'), 1);
    if (first == 0)
        first = 1;
    if (const int end = firstLineWith(s.PcpiPlaceCentres2, placeLines, QLatin1Char('D'), first))
        takeColumn45(s.PcpiPlaceCentres2, first, end - 1, nullptr);

    // "fpip": nine group lines (code in columns 1-4, name from column 5),
    // then the programmes, which move up so that programme n is line n.
    constexpr int GroupLines = 9;
    s.PcpiGroupCodes.clear();
    s.PcpiGroupNames.clear();
    const int lines = usableLines(s.PcpiProgrammes, s.PcpiProgrammeCount);
    for (int g = 1; g <= qMin(GroupLines, lines); ++g) {
        const QString line = s.PcpiProgrammes.at(g);
        s.PcpiGroupCodes.set(g, columns(line, 1, 4));
        s.PcpiGroupNames.set(g, columns(line, 5, 64));
    }
    moveLinesUp(s.PcpiProgrammes, s.PcpiProgrammeCount, GroupLines);

    // Programme numbers are kept in single bytes: 1..255.
    s.PcpiHeadingProgrammes.clear();
    int headings = 0;
    const int numbered = qMin(s.PcpiProgrammeCount, s.PcpiHeadingProgrammes.lastSlot);
    for (int n = 1; n <= numbered; ++n) {
        if (charAt(s.PcpiProgrammes.at(n), 2) == QLatin1Char('-'))
            s.PcpiHeadingProgrammes.set(++headings, n);
    }
    s.PcpiHeadingCount = headings;
}

void BuildProfessionStudyIndex(DataStore &s)
{
    auto &index = s.ProfessionStudyIndex;
    for (DataStore::StudyList *list : {&index.Degrees, &index.GsTitles, &index.GmTitles}) {
        list->Count.clear();
        list->Studies.clear();
    }

    const int degrees = qBound(0, s.DegreeCount, s.DegreeTable.lastSlot);
    for (int d = 1; d <= degrees; ++d) {
        const DegreeRecord &r = s.DegreeTable.at(d);
        for (const qint32 p : {r.Profession1, r.Profession2, r.Profession3, r.Profession4})
            addStudy(index.Degrees, p, d);
    }
    const int gsTitles = qBound(0, s.GsTitleCount, s.GsTitleTable.lastSlot);
    for (int t = 1; t <= gsTitles; ++t)
        for (int field = 17; field <= 22; ++field)
            addStudy(index.GsTitles, s.GsTitleTable.at(t).value(field), t);
    const int gmTitles = qBound(0, s.GmTitleCount, s.GmTitleTable.lastSlot);
    for (int t = 1; t <= gmTitles; ++t)
        for (int field = 0; field <= 2; ++field)
            addStudy(index.GmTitles, s.GmTitleTable.at(t).value(field), t);
}
