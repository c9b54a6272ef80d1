#include "catalogue/cataloguemodel.h"
#include "catalogue/certificatesmodel.h"
#include "platform/textfile.h"
#include "store/screenprep.h"
#include "store/storeloader.h"
#include "store/stringhelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// A place-file line: letter, name in columns 2-44, `code` in column 45 and
// a 9-character field in 46-54, padded to 60 as the loader leaves it.
QString placeLine(QChar letter, const QString &name, QChar code)
{
    return padAndCut(
        QString(letter) + name.leftJustified(43, QLatin1Char(' '), true) + code + QStringLiteral("912345678"), 60);
}

template <typename Table> void fill(Table &table, int &count, const QStringList &lines)
{
    for (int n = 1; n <= lines.size(); ++n)
        table.set(n, lines.at(n - 1));
    count = int(lines.size());
}

QChar column45(const QString &line)
{
    return line.size() >= 45 ? line.at(44) : QChar();
}

} // namespace

class TestScreenPrep : public QObject
{
    Q_OBJECT

private slots:
    void cataloniaBlockTakesComarcaCodes();
    void madridBlockEndsBeforeTheNextD_data();
    void madridBlockEndsBeforeTheNextD();
    void initialTrainingCopyOfLu2KeepsItsLetters();
    void programmeGroupsAreTakenOut();
    void shortProgrammeFileLeavesNoProgrammes();
    void interestLinesLeaveTheQuestionnaire();
    void degreesScreenDerivations();
    void professionStudyIndex();
    void shippedFolderCatalogueListsProgrammes();
};

void TestScreenPrep::cataloniaBlockTakesComarcaCodes()
{
    DataStore s;
    fill(s.PlaceCentres4, s.PlaceCentreCount4,
        {placeLine(u'1', QStringLiteral("Huesca IES Uno"), u'x'),
            placeLine(u'5', QStringLiteral("Girona Institut Dos"), u'3'),
            placeLine(u'5', QStringLiteral("Lleida Institut Tres"), u'7'),
            placeLine(u'A', QStringLiteral("Ciutat Vella - Institut Quatre"), u'g')});

    prepareHigherTrainingScreenTables(s);

    // Lines before the block keep column 45 and get no code.
    QCOMPARE(s.CentreComarcaCodes.at(1), QString());
    QCOMPARE(column45(s.PlaceCentres4.at(1)), QChar(u'x'));
    const QStringList codes{QStringLiteral("53"), QStringLiteral("57"), QStringLiteral("5g")};
    for (int line = 2; line <= 4; ++line) {
        QCOMPARE(s.CentreComarcaCodes.at(line), codes.at(line - 2));
        QCOMPARE(column45(s.PlaceCentres4.at(line)), QChar(u' '));
        QCOMPARE(s.PlaceCentres4.at(line).at(0), QChar(u'5'));
        QCOMPARE(s.PlaceCentres4.at(line).mid(45, 9), QStringLiteral("912345678"));
    }
    QCOMPARE(s.CentreComarcaCodes.at(5), QString());

    // Without a Catalan line nothing is coded; an empty table is harmless.
    DataStore none;
    fill(none.PlaceCentres4, none.PlaceCentreCount4, {placeLine(u'1', QStringLiteral("X"), u'3')});
    prepareHigherTrainingScreenTables(none);
    QCOMPARE(none.CentreComarcaCodes.at(1), QString());
    QCOMPARE(column45(none.PlaceCentres4.at(1)), QChar(u'3'));
    DataStore empty;
    empty.PlaceCentreCount2 = 5000; // a count past the table reads nothing beyond it
    prepareHigherTrainingScreenTables(empty);
    QCOMPARE(empty.CentreZoneCodes.at(1), QString());
}

void TestScreenPrep::madridBlockEndsBeforeTheNextD_data()
{
    QTest::addColumn<QString>("letters");   // column 1 of lines 1..n
    QTest::addColumn<QStringList>("codes"); // expected zone code per line

    QTest::newRow("block of 8 and H up to D") << QStringLiteral("E8H9DH") << QStringList{"", "82", "83", "94", "", ""};
    QTest::newRow("D before the block does not end it") << QStringLiteral("DH8D") << QStringList{"", "82", "83", ""};
    QTest::newRow("no D after the block: no codes") << QStringLiteral("E8H") << QStringList{"", "", ""};
    QTest::newRow("no Madrid line") << QStringLiteral("EDK") << QStringList{"", "", ""};
}

void TestScreenPrep::madridBlockEndsBeforeTheNextD()
{
    QFETCH(QString, letters);
    QFETCH(QStringList, codes);
    DataStore s;
    QStringList lines;
    for (int i = 0; i < letters.size(); ++i)
        lines.append(placeLine(letters.at(i), QStringLiteral("Centro %1").arg(i + 1), QChar(u'1' + i)));
    fill(s.PlaceCentres2, s.PlaceCentreCount2, lines);

    prepareHigherTrainingScreenTables(s);

    for (int line = 1; line <= letters.size(); ++line) {
        const QString text = s.PlaceCentres2.at(line);
        const QChar letter = letters.at(line - 1) == u'H' ? QChar(u'8') : letters.at(line - 1);
        QCOMPARE(text.at(0), letter);
        QCOMPARE(s.CentreZoneCodes.at(line), codes.at(line - 1));
        QCOMPARE(column45(text), codes.at(line - 1).isEmpty() ? QChar(u'1' + line - 1) : QChar(u' '));
    }
}

void TestScreenPrep::initialTrainingCopyOfLu2KeepsItsLetters()
{
    // No "8" line in the copy: blanking starts at line 1 and stops before "D".
    DataStore s;
    fill(s.PcpiPlaceCentres2, s.PlaceCentreCount2,
        {placeLine(u'E', QStringLiteral("A"), u'1'), placeLine(u'H', QStringLiteral("B"), u'2'),
            placeLine(u'D', QStringLiteral("C"), u'3')});
    prepareInitialTrainingScreenTables(s);
    QCOMPARE(column45(s.PcpiPlaceCentres2.at(1)), QChar(u' '));
    QCOMPARE(column45(s.PcpiPlaceCentres2.at(2)), QChar(u' '));
    QCOMPARE(column45(s.PcpiPlaceCentres2.at(3)), QChar(u'3'));
    QCOMPARE(s.PcpiPlaceCentres2.at(2).at(0), QChar(u'H'));

    // With an "8" line the lines before it are left alone.
    DataStore t;
    fill(t.PcpiPlaceCentres2, t.PlaceCentreCount2,
        {placeLine(u'E', QStringLiteral("A"), u'1'), placeLine(u'8', QStringLiteral("B"), u'2'),
            placeLine(u'D', QStringLiteral("C"), u'3')});
    prepareInitialTrainingScreenTables(t);
    QCOMPARE(column45(t.PcpiPlaceCentres2.at(1)), QChar(u'1'));
    QCOMPARE(column45(t.PcpiPlaceCentres2.at(2)), QChar(u' '));
}

void TestScreenPrep::programmeGroupsAreTakenOut()
{
    DataStore s;
    QStringList lines;
    for (int g = 1; g <= 9; ++g)
        lines.append(padAndCut(QStringLiteral("AB%1 Grupo %1").arg(g), 60));
    lines << padAndCut(QStringLiteral("A-Cabecera"), 60) << padAndCut(QStringLiteral("AAuxiliar de oficina"), 60)
          << padAndCut(QStringLiteral("B-Otra cabecera"), 60)
          << padAndCut(QStringLiteral("BOperario de jardinería"), 60);
    fill(s.PcpiProgrammes, s.PcpiProgrammeCount, lines);

    prepareInitialTrainingScreenTables(s);

    QCOMPARE(s.PcpiProgrammeCount, 4);
    QCOMPARE(s.PcpiGroupCodes.at(1), QStringLiteral("AB1 "));
    QCOMPARE(s.PcpiGroupNames.at(9), padAndCut(QStringLiteral("Grupo 9"), 56));
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(s.PcpiProgrammes.at(n), lines.at(n + 8));
    for (int n = 5; n <= 13; ++n)
        QCOMPARE(s.PcpiProgrammes.at(n), QString());
    QCOMPARE(s.PcpiHeadingCount, 2);
    QCOMPARE(s.PcpiHeadingProgrammes.at(1), 1);
    QCOMPARE(s.PcpiHeadingProgrammes.at(2), 3);
}

void TestScreenPrep::shortProgrammeFileLeavesNoProgrammes()
{
    DataStore s;
    fill(s.PcpiProgrammes, s.PcpiProgrammeCount,
        {padAndCut(QStringLiteral("A   Grupo uno"), 60), padAndCut(QStringLiteral("B-  Dos"), 60)});

    prepareInitialTrainingScreenTables(s);

    QCOMPARE(s.PcpiProgrammeCount, 0);
    QCOMPARE(s.PcpiGroupCodes.at(2), QStringLiteral("B-  "));
    QCOMPARE(s.PcpiGroupCodes.at(3), QString());
    QCOMPARE(s.PcpiProgrammes.at(1), QString());
    QCOMPARE(s.PcpiProgrammes.at(2), QString());
    QCOMPARE(s.PcpiHeadingCount, 0);
}

void TestScreenPrep::interestLinesLeaveTheQuestionnaire()
{
    DataStore s;
    QStringList lines;
    for (int i = 1; i <= 11; ++i)
        lines.append(QStringLiteral("Interés %1").arg(i));
    lines << QStringLiteral("0137Reparar motores") << QStringLiteral("02 x Sin números") << QStringLiteral("03");
    fill(s.GmQuestionnaire, s.GmQuestionnaireCount, lines);
    fill(s.GmFamilies, s.GmFamilyCount,
        {QStringLiteral("Agraria"), QStringLiteral("Sanidad"), QStringLiteral("|Otras"), QStringLiteral("|Más")});
    s.GmTitleCount = 40;
    s.ItineraryTextCount = 52;

    prepareItinerariesScreenTables(s);

    QCOMPARE(s.GmInterestCount, 11);
    QCOMPARE(s.GmInterests.at(1), QStringLiteral("Interés 1"));
    QCOMPARE(s.GmInterests.at(11), QStringLiteral("Interés 11"));
    QCOMPARE(s.GmQuestionnaireCount, 3);
    QCOMPARE(s.GmQuestionnaire.at(1), QStringLiteral("0137Reparar motores"));
    QCOMPARE(s.GmQuestionnaire.at(4), QString());
    QCOMPARE(s.GmQuestionnaire.at(14), QString());
    QCOMPARE(s.GmFamilySplit, 2);
    QCOMPARE(s.GmFamilyStarts.at(5), 41);
    QCOMPARE(s.ItineraryTextCount, 20);

    // Fewer than eleven lines: all of them are interests, no activity is left.
    DataStore few;
    fill(few.GmQuestionnaire, few.GmQuestionnaireCount, {QStringLiteral("a"), QStringLiteral("b")});
    prepareItinerariesScreenTables(few);
    QCOMPARE(few.GmInterestCount, 2);
    QCOMPARE(few.GmQuestionnaireCount, 0);
    QCOMPARE(few.GmQuestionnaire.at(1), QString());
    QCOMPARE(few.GmFamilySplit, 0);
}

void TestScreenPrep::degreesScreenDerivations()
{
    DataStore s;
    s.TextValues.set(48, QStringLiteral("Grados"));
    s.TextValues.set(515, QStringLiteral("Artes"));
    fill(s.Activities, s.ActivityCount, {QStringLiteral("AG01 Agricultura"), QStringLiteral("SA")});
    for (int line = 1; line <= 48; ++line)
        s.Families.set(line, QStringLiteral("xFamilia %1").arg(line));
    s.Families.set(40, QStringLiteral(" 1 214Sanidad y cuidados  "));
    s.Families.set(41, QStringLiteral("xx 3  Mal escrita"));
    s.FamilyCount = 48;
    fill(s.GsFamilies, s.GsFamilyCount,
        {QStringLiteral("Agraria"), QStringLiteral("|Artes"), QStringLiteral("|Deporte")});
    s.DegreeCount = 2;
    DegreeRecord r;
    r.Branch = 4;
    s.DegreeTable.set(2, r);

    prepareDegreesScreenTables(s);

    QCOMPARE(s.ItineraryCount, 12);
    QCOMPARE(s.FamilyCount, 26);
    QCOMPARE(s.BranchNameTable.at(1), QStringLiteral("Artes"));
    QCOMPARE(s.GsFamilyGroups.at(1, 1), 1);
    QCOMPARE(s.GsFamilyGroups.at(1, 2), 2);
    QCOMPARE(s.GsFamilyGroups.at(1, 3), 14);
    QCOMPARE(s.GsFamilyGroupNames.at(1), QStringLiteral("Sanidad y cuidados"));
    QCOMPARE(s.GsFamilyGroups.at(2, 1), 0); // not a number
    QCOMPARE(s.GsFamilyGroups.at(2, 2), 3);
    QCOMPARE(s.FamilyGroupCount, 9);
    QCOMPARE(s.ActivityCodes.at(1), QStringLiteral("AG01"));
    QCOMPARE(s.Activities.at(1), QStringLiteral("Agricultura"));
    QCOMPARE(s.ActivityCodes.at(2), QStringLiteral("SA  "));
    QCOMPARE(s.Activities.at(2), QString());
    QCOMPARE(s.GsFamilySplit, 1);
    QCOMPARE(s.DegreeNames.at(0), QStringLiteral("Grados"));
    QCOMPARE(s.DegreeBranches.at(2), 4);

    // A missing language file: the derivations after the check do not run.
    DataStore aborted;
    aborted.AbortStart = true;
    aborted.TextValues.set(48, QStringLiteral("Grados"));
    fill(aborted.GsFamilies, aborted.GsFamilyCount, {QStringLiteral("|Artes")});
    aborted.GsFamilySplit = 7;
    prepareDegreesScreenTables(aborted);
    QCOMPARE(aborted.ItineraryCount, 12);
    QCOMPARE(aborted.GsFamilySplit, 7);
    QCOMPARE(aborted.DegreeNames.at(0), QString());
}

void TestScreenPrep::professionStudyIndex()
{
    DataStore s;
    DegreeRecord twice;
    twice.Profession1 = 12;
    twice.Profession3 = 12;
    twice.Profession4 = 251; // outside 1..250
    s.DegreeTable.set(3, twice);
    DegreeRecord once;
    once.Profession2 = 12;
    once.Profession4 = -1;
    s.DegreeTable.set(5, once);
    s.DegreeCount = 5;
    GsTitleRecord gs;
    gs.Values[17] = 250;
    gs.Values[22] = 7;
    gs.Values[23] = 7; // the family, not a profession
    s.GsTitleTable.set(2, gs);
    s.GsTitleTable.set(1, GsTitleRecord());
    s.GsTitleCount = 2;
    GmTitleRecord gm;
    gm.Values = {9, 0, 0, 9, 9};
    for (int t = 1; t <= 60; ++t)
        s.GmTitleTable.set(t, gm);
    s.GmTitleCount = 60;

    BuildProfessionStudyIndex(s);
    const auto &index = s.ProfessionStudyIndex;
    QCOMPARE(index.Degrees.Count.at(12), 3);
    QCOMPARE(index.Degrees.Studies.at(12, 1), 3);
    QCOMPARE(index.Degrees.Studies.at(12, 2), 3);
    QCOMPARE(index.Degrees.Studies.at(12, 3), 5);
    QCOMPARE(index.GsTitles.Count.at(250), 1);
    QCOMPARE(index.GsTitles.Studies.at(250, 1), 2);
    QCOMPARE(index.GsTitles.Count.at(7), 1);
    // Fields 3 and 4 of a GM record are no professions; a list stops at 50.
    QCOMPARE(index.GmTitles.Count.at(9), 50);
    QCOMPARE(index.GmTitles.Studies.at(9, 50), 50);

    // Rebuilding starts from empty lists.
    s.DegreeCount = 0;
    BuildProfessionStudyIndex(s);
    QCOMPARE(s.ProfessionStudyIndex.Degrees.Count.at(12), 0);
}

void TestScreenPrep::shippedFolderCatalogueListsProgrammes()
{
    const QDir folder(qEnvironmentVariable("TRAMVEL_INSTALL_DIR"));
    if (qEnvironmentVariableIsEmpty("TRAMVEL_INSTALL_DIR") || !QFileInfo::exists(folder.filePath("fpip")))
        QSKIP("no installation folder built");

    DataStore s;
    RecordingMessageSink sink;
    initialiseStore(s, sink, folder);
    loadDegreesScreenData(s, sink, folder);
    prepareDegreesScreenTables(s);
    loadHigherTrainingScreenData(s, sink, folder);
    prepareHigherTrainingScreenTables(s);
    loadCounselScreenData(s, sink, folder);
    loadItinerariesScreenData(s, sink, folder);
    prepareItinerariesScreenTables(s);
    loadInitialTrainingScreenData(s, sink, folder);
    prepareInitialTrainingScreenTables(s);
    loadCertificatesScreenData(s, sink, folder);
    prepareCertificateTables(s);
    QVERIFY2(!s.AbortStart, qPrintable(sink.messages.join(QLatin1Char('\n'))));

    QStringList fpip;
    QVERIFY(textfile::readLines(folder.filePath("fpip"), &fpip));
    QVERIFY(fpip.size() > 9);
    QCOMPARE(s.PcpiProgrammeCount, int(fpip.size()) - 9);
    QCOMPARE(s.PcpiProgrammes.at(1), padAndCut(fpip.at(9), 60));

    // Every programme the catalogue lists, in every family, is programme
    // line n of the file (its line n + 9), never one of the group lines.
    CatalogueModel model(s);
    int listed = 0;
    for (int row = 0; row < s.FamilyCount; ++row) {
        model.familyClick(row);
        const QList<int> numbers = model.rowNumbers(4);
        for (const int n : numbers) {
            QVERIFY(n >= 1 && n <= s.PcpiProgrammeCount);
            QCOMPARE(s.PcpiProgrammes.at(n), padAndCut(fpip.at(n + 8), 60));
        }
        listed += int(numbers.size());
    }
    QVERIFY(listed > 0);

    // The sub-maps find their centres.
    bool comarca = false;
    bool zone = false;
    for (int line = 1; line <= s.PlaceCentreCount4; ++line)
        comarca = comarca || !s.CentreComarcaCodes.at(line).isEmpty();
    for (int line = 1; line <= s.PlaceCentreCount2; ++line)
        zone = zone || !s.CentreZoneCodes.at(line).isEmpty();
    QVERIFY(comarca);
    QVERIFY(zone);
    QCOMPARE(s.FamilyCount, 26);
}

QTEST_APPLESS_MAIN(TestScreenPrep)
#include "tst_screenprep.moc"
