#include "careers/professionsmodel.h"
#include "professionsfixture.h"

#include <QtTest>

using Model = ProfessionsModel;

namespace {

// Starts the questionnaire and answers the long phrases in order; the
// summary follows when every phrase was answered.
void answerLongPhrases(Model &m, const QList<bool> &answers)
{
    m.BotCuestioClick();
    m.ShowNextLongPhrase(true); // past the intro panel
    for (bool yes : answers)
        m.ShowNextLongPhrase(yes);
}

// Picks rows on each page in turn and ends on the final list.
void pickPages(Model &m, const QList<QList<int>> &picks)
{
    m.BotFraSigClick(); // page 1
    for (int page = 0; page < picks.size(); ++page) {
        for (int row : picks.at(page))
            m.ListSelClick(row);
        m.BotFraSigClick();
    }
}

QString ranking(const Model &m)
{
    QStringList parts;
    for (const Model::RankedActivity &a : m.rankedActivities())
        parts << QStringLiteral("%1:%2").arg(a.name).arg(a.score);
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestProfessionsModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_store = DataStore();
        m_data = ProfessionsData();
        fixture::fillStore(m_store);
        fixture::fillData(m_data);
    }

    void phraseNumbers_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("number");
        QTest::newRow("first column") << "7  " << 7;
        QTest::newRow("middle") << " 7 " << 7;
        QTest::newRow("last column") << "  7" << 7;
        QTest::newRow("blank") << "   " << 0;
        QTest::newRow("two digits") << " 12" << 12;
        QTest::newRow("stops at a non-digit") << "1a2" << 1;
    }
    void phraseNumbers()
    {
        QFETCH(QString, field);
        QFETCH(int, number);
        QCOMPARE(professions::phraseNumber(field), number);
    }

    void loadersReadShortLinesAndStopAtCapacity()
    {
        ProfessionsData d;
        // A profession line of 50 characters has no phrase numbers.
        professions::LoadProfessionPhrases({QString(50, QLatin1Char('x')), fixture::professionLines().at(2)}, d);
        QCOMPARE(d.ProfessionPhraseCount, 2);
        QCOMPARE(d.ProfessionPhraseNumbers.at(1).First, 0);
        QCOMPARE(d.ProfessionPhraseNumbers.at(1).Second, 0);
        QCOMPARE(d.ProfessionPhraseNumbers.at(2).First, 3);
        QCOMPARE(d.ProfessionPhraseNumbers.at(2).Second, 4);

        // A long phrase with one code: the other slots are blank.
        professions::LoadLongPhrases({fixture::longLine("Una", {"ADMI"})}, d);
        QCOMPARE(professions::codeSlots(d.LongPhraseTable.at(1).Codes), (QStringList{"ADMI", "    ", "    ", "    "}));
        QCOMPARE(d.LongPhraseTable.at(1).Text.trimmed(), QStringLiteral("Una"));

        // A short phrase without a B code reads four blanks there.
        professions::LoadShortPhrases({fixture::shortLine("SANI", "", "Cuidar")}, d);
        QCOMPARE(d.ShortPhraseTable.at(1).CodeA, QStringLiteral("SANI"));
        QCOMPARE(d.ShortPhraseTable.at(1).CodeB, QStringLiteral("    "));

        // Lines past a table's capacity are left out.
        professions::LoadLongPhrases(QStringList(25, QStringLiteral("x")), d);
        QCOMPARE(d.LongPhraseCount, 20);
        professions::LoadShortPhrases(QStringList(130, QStringLiteral("x")), d);
        QCOMPARE(d.ShortPhraseCount, 120);
    }

    void longPhrasesSelectWhatTheyAnswer()
    {
        Model m(m_store, m_data, 100, 217);
        m.BotCuestioClick();
        QCOMPARE(m.position(), -1);
        QCOMPARE(m.panel().caption, QStringLiteral("T631"));
        QCOMPARE(m.panel().phrase, QStringLiteral("T632 T633"));
        QVERIFY(!m.panel().noVisible);
        QVERIFY(!m.nextEnabled());

        m.ShowNextLongPhrase(true);
        QCOMPARE(m.panel().phrase, QStringLiteral("Me gustan los numeros"));
        QCOMPARE(m.panel().caption, QStringLiteral("T626"));
        QCOMPARE(m.selectedLongPhraseCount(), 0); // the intro's yes selects nothing
        m.ShowNextLongPhrase(true);               // yes to phrase 1
        m.ShowNextLongPhrase(false);              // no to phrase 2
        m.ShowNextLongPhrase(false);              // no to phrase 3
        m.ShowNextLongPhrase(true);               // yes to phrase 4: summary
        QCOMPARE(m.position(), 4);
        QVERIFY(m.isLongPhraseSelected(0));
        QVERIFY(!m.isLongPhraseSelected(1));
        QVERIFY(m.isLongPhraseSelected(3));
        QCOMPARE(m.panel().caption, QStringLiteral("T639"));
        QCOMPARE(m.panel().phrase, QStringLiteral("T637 T636"));
        QVERIFY(!m.panel().noVisible);
        QVERIFY(m.nextEnabled() && m.listCuesEnabled());

        // The yes on the summary closes the panel.
        m.ShowNextLongPhrase(true);
        QVERIFY(!m.panel().visible);
        QVERIFY(!m.panel().timerOn);
    }

    void summaryStopsTheNextArrowUntilOneToThreeArePicked()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {false, false, false, false});
        m.ShowNextLongPhrase(true); // close the summary
        m.BotFraSigClick();
        QCOMPARE(m.position(), 4);
        QVERIFY(m.panel().visible);
        QCOMPARE(m.panel().phrase, QStringLiteral("T637 T636"));
        QCOMPARE(m.currentPage(), 0);

        answerLongPhrases(m, {true, true, true, true});
        QCOMPARE(m.panel().phrase, QStringLiteral("T634 T635 T636"));
        m.BotFraSigClick();
        QCOMPARE(m.currentPage(), 0);
        m.toggleLongPhrase(3); // deselected in the list
        m.BotFraSigClick();
        QCOMPARE(m.currentPage(), 1);
        QVERIFY(!m.panel().visible);
        QVERIFY(m.listSelVisible() && !m.listCuesVisible());
    }

    void panelRevealGrowsByTensAndEndsAboveItsTop()
    {
        Model m(m_store, m_data, 100, 217);
        m.BotCuestioClick();
        QCOMPARE(m.panel().height, 10);
        QCOMPARE(m.panel().top, 100 + 108);
        int ticks = 0;
        while (m.panelTick())
            QVERIFY(++ticks < 100);
        QCOMPARE(m.panel().height, 220);
        QCOMPARE(m.panel().top, 98);
    }

    void pagesAreDealtRowByRow()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {true, true, false, false});
        m.BotFraSigClick();
        // Codes ADMI, SANI, EDUC; number 99 names no short phrase.
        QCOMPARE(m.chosenCodes(), (QStringList{"ADMI", "SANI", "EDUC"}));
        QCOMPARE(m.collected(), (QList<int>{1, 2, 3, 6, 4}));
        QCOMPARE(m.pageCount(), 2);
        QCOMPARE(m.pagePhrases(1), (QList<int>{1, 3, 4}));
        QCOMPARE(m.pagePhrases(2), (QList<int>{2, 6}));
        QCOMPARE(m.listSelTexts().constFirst(), QStringLiteral("Llevar cuentas"));
        QCOMPARE(m.headingText(), QStringLiteral("T629"));
    }

    void manyPhrasesGrowThePages_data()
    {
        QTest::addColumn<int>("phrases");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QList<int>>("perPage");
        QTest::newRow("10") << 10 << 4 << QList<int>{4, 3, 3};
        QTest::newRow("17") << 17 << 5 << QList<int>{5, 4, 4, 4};
        QTest::newRow("50, past 4 pages of 11") << 50 << 13 << QList<int>{13, 13, 12, 12};
    }
    void manyPhrasesGrowThePages()
    {
        QFETCH(int, phrases);
        QFETCH(int, pageSize);
        QFETCH(QList<int>, perPage);
        DataStore s;
        ProfessionsData d;
        QStringList shortLines, profLines;
        for (int k = 1; k <= phrases; ++k) {
            shortLines << fixture::shortLine("ZZZZ", "", QStringLiteral("Frase %1").arg(k));
            profLines << fixture::professionLine("ZZZZ", "", QStringLiteral("P%1").arg(k), k, 0);
            s.ProfessionCodeList.set(k, {"ZZZZ", "    ", QStringLiteral("P%1").arg(k)});
        }
        s.ProfessionCount = phrases;
        professions::LoadShortPhrases(shortLines, d);
        professions::LoadProfessionPhrases(profLines, d);
        professions::LoadLongPhrases({fixture::longLine("Todo", {"ZZZZ"})}, d);
        Model m(s, d);
        answerLongPhrases(m, {true});
        m.BotFraSigClick();
        QCOMPARE(m.pageSize(), pageSize);
        QCOMPARE(m.pageCount(), int(perPage.size()));
        int dealt = 0;
        for (int page = 1; page <= perPage.size(); ++page) {
            QCOMPARE(m.pagePhrases(page).size(), perPage.at(page - 1));
            QCOMPARE(m.pagePhrases(page).constFirst(), page); // row 1 takes the first numbers
            dealt += int(m.pagePhrases(page).size());
        }
        QCOMPARE(dealt, phrases);
    }

    void codesMatchingNothingBuildAnEmptyPageAgain()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {false, false, false, true});
        m.BotFraSigClick();
        QCOMPARE(m.pageCount(), 0);
        QCOMPARE(m.currentPage(), 1);
        QVERIFY(m.listSelTexts().isEmpty());
        m.BotFraSigClick();
        QCOMPARE(m.currentPage(), 1);
        QVERIFY(!m.finalPickMode());
    }

    void picksAreKeptPerPageAndMakeTheFinalList()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {true, true, false, false});
        m.BotFraSigClick();
        m.ListSelClick(0);
        m.ListSelClick(1);
        m.ListSelClick(2); // a third pick leaves only itself
        QCOMPARE(m.selectedSelRows(), QList<int>{2});
        m.ListSelClick(0);
        m.BotFraSigClick();
        QCOMPARE(m.currentPage(), 2);
        QVERIFY(m.selectedSelRows().isEmpty());
        m.ListSelClick(1);
        m.BotFraRetClick(); // not stored: picks are kept when leaving forwards
        QCOMPARE(m.currentPage(), 1);
        QCOMPARE(m.selectedSelRows(), (QList<int>{0, 2}));
        m.BotFraSigClick();
        m.ListSelClick(1);
        m.BotFraSigClick();
        QVERIFY(m.finalPickMode());
        QCOMPARE(m.headingText(), QStringLiteral("T630"));
        QCOMPARE(m.finalList(), (QList<int>{1, 4, 6}));
        m.ListSelClick(0);
        m.ListSelClick(2);
        QCOMPARE(m.selectedSelRows(), QList<int>{2});

        // Back from the final list shows the last page with its picks; back
        // to page 0 shows the long phrases again.
        m.BotFraRetClick();
        QCOMPARE(m.currentPage(), 2);
        QCOMPARE(m.selectedSelRows(), QList<int>{1});
        m.BotFraRetClick();
        m.BotFraRetClick();
        QCOMPARE(m.currentPage(), 0);
        QVERIFY(m.listCuesVisible() && !m.listSelVisible());
        m.BotFraRetClick();
        QCOMPARE(m.currentPage(), 0);
    }

    void scoring_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QList<QList<int>>>("picks");
        QTest::addColumn<int>("finalRow");
        QTest::addColumn<QString>("ranked");
        QTest::addColumn<QStringList>("professions");
        QTest::newRow("picked phrase with A and B codes")
            << QList<bool>{true, true, false, false} << QList<QList<int>>{{0, 2}, {1}} << 1
            << "Educacion:3.5,Sanidad:1.25,Administracion:1" << QStringList{"Enfermero", "Maestro"};
        QTest::newRow("equal scores keep activity order")
            << QList<bool>{true, true, false, false} << QList<QList<int>>{{0, 1}, {1}} << 2
            << "Educacion:2.5,Administracion:1,Sanidad:1" << QStringList{"Maestro"};
        QTest::newRow("one phrase alone") << QList<bool>{false, false, true, false} << QList<QList<int>>{{0}} << 0
                                          << "Informatica:2.5" << QStringList{"Programador"};
    }
    void scoring()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QList<QList<int>>, picks);
        QFETCH(int, finalRow);
        QFETCH(QString, ranked);
        QFETCH(QStringList, professions);
        Model m(m_store, m_data);
        answerLongPhrases(m, answers);
        pickPages(m, picks);
        m.ListSelClick(finalRow);
        m.BotFraSigClick();
        QVERIFY(m.resultVisible());
        QCOMPARE(ranking(m), ranked);
        QStringList names;
        for (const Model::ResultProfession &p : m.resultProfessions())
            names << p.name;
        QCOMPARE(names, professions); // a repeated name is listed once
        QCOMPARE(m.activityRows().size(), qMin(2, int(m.rankedActivities().size())) + 1);
        QCOMPARE(m.activityRows().constFirst(), QStringLiteral("         T625"));
        QCOMPARE(m.professionRows().at(1), QString(QChar(0x2022)) + QLatin1Char(' ') + professions.constFirst());
        // Both boxes stay empty until the pupil moves over a list.
        QVERIFY(m.studiesBox().isEmpty() && m.activityProfessionsBox().isEmpty());
        QVERIFY(m.studiesTitle().isEmpty());
    }

    void noFinalPickScoresButLeavesTheProfessions()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {true, true, false, false});
        pickPages(m, {{0}, {1}});
        m.BotFraSigClick();
        QVERIFY(m.resultVisible());
        QCOMPARE(ranking(m), QStringLiteral("Administracion:1,Educacion:1"));
        QVERIFY(m.professionRows().isEmpty());
        QVERIFY(m.resultProfessions().isEmpty());
        // Back hides the result and keeps the final list.
        m.BotFraRetClick();
        QVERIFY(!m.resultVisible());
        QVERIFY(m.finalPickMode());
        QCOMPARE(m.finalList(), (QList<int>{1, 6}));
    }

    void hoverShowsStudiesAndProfessionsUnlessFrozen()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {true, true, false, false});
        pickPages(m, {{0, 2}, {1}});
        m.ListSelClick(1);
        m.BotFraSigClick();

        m.hoverProfessionRow(2);
        QCOMPARE(m.studiesTitle(), QString(QChar(0x2022)) + QStringLiteral(" Enfermero"));
        QStringList studies;
        for (const Model::StudyLine &line : m.studiesBox())
            studies << (line.heading ? QStringLiteral("#") : QString()) + line.text;
        // Degree 1 names the nurse twice; no GS title names it.
        QCOMPARE(studies,
            (QStringList{
                "#      T627:", "Enfermeria", "Enfermeria", "#      T113:", "Cuidados auxiliares de enfermeria"}));
        m.hoverProfessionRow(3);
        QCOMPARE(m.studiesBox().size(), 2);
        m.hoverProfessionRow(1); // the header row changes nothing
        QCOMPARE(m.hoveredProfessionRow(), 3);

        m.hoverActivityRow(3);
        QCOMPARE(m.activityProfessionsBox(),
            (QStringList{"     T624 2º", QStringLiteral("• Gestor sanitario"), QStringLiteral("• Enfermero"),
                QStringLiteral("• Enfermero")}));
        m.resultListMouseUp(false, 3); // frozen
        m.hoverActivityRow(2);
        QCOMPARE(m.hoveredActivityRow(), 3);
        QCOMPARE(m.selectedActivityRow(), 3);
        m.panelResulMouseMove(); // free again
        m.hoverActivityRow(2);
        QCOMPARE(m.activityProfessionsBox(), (QStringList{"     T624 1º", QStringLiteral("• Maestro")}));
        m.backgroundMouseMove();
        QVERIFY(!m.studiesBoxVisible() && !m.activityProfessionsBoxVisible());
    }

    void studiesAreCutAtThirtyLines()
    {
        for (int d = 1; d <= 40; ++d) {
            DegreeRecord r;
            r.Profession1 = 5;
            m_store.DegreeTable.set(d, r);
            m_store.DegreeNames.set(d, QStringLiteral("Grado %1").arg(d));
        }
        m_store.DegreeCount = 40;
        BuildProfessionStudyIndex(m_store);
        Model m(m_store, m_data);
        answerLongPhrases(m, {false, false, true, false});
        pickPages(m, {{0}});
        m.ListSelClick(0);
        m.BotFraSigClick();
        QCOMPARE(m.studiesOfProfession(2).size(), Model::MaxStudyLines);
        QCOMPARE(m.studiesOfProfession(3).size(), 0); // no such row
    }

    void reportListsProfessionsStudiesAndActivities()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {true, true, false, false});
        pickPages(m, {{0, 2}, {1}});
        m.ListSelClick(1);
        m.BotFraSigClick();
        const PrintJob job = m.report(QStringLiteral("Ana"), QStringLiteral("T648"), QStringLiteral("T644"));
        const QString bullet(QChar(0x2022));
        QCOMPARE(job.title, QStringLiteral("Ana"));
        QVERIFY(!job.fixedFont);
        QCOMPARE(job.size, 12);
        QCOMPARE(job.lines,
            (QStringList{"T648", "", "T124", "T644", "", bullet + " Enfermero", "          T627:", "    Enfermeria",
                "    Enfermeria", "          T113:", "    Cuidados auxiliares de enfermeria", bullet + " Maestro",
                "          T627:", "    Magisterio", "", "T642", "         T625", QStringLiteral("1º Educacion"),
                QStringLiteral("2º Sanidad"), "", QStringLiteral("     T624 1º:"), "  " + bullet + " Maestro"}));
        QCOMPARE(job.boldLines, (QSet<int>{1, 4, 6, 12, 16}));
    }

    void reportWithoutAnyScoreEndsWithTheHeading()
    {
        Model m(m_store, m_data);
        answerLongPhrases(m, {true, false, false, false});
        m.BotFraSigClick();
        m.BotFraSigClick(); // final list without picks
        m.BotFraSigClick();
        QVERIFY(m.rankedActivities().isEmpty());
        const PrintJob job = m.report(QStringLiteral("Ana"), QStringLiteral("T648"), QStringLiteral("T644"));
        QCOMPARE(job.lines.constLast(), QStringLiteral("     T624 1º:"));
    }

    void startingAgainShowsOnlyTheLongPhrases()
    {
        // Back to the assistant keeps the panels; the next entry must not
        // show the old pages or result over the long phrases.
        Model m(m_store, m_data);
        answerLongPhrases(m, {false, false, true, false});
        pickPages(m, {{0}});
        m.ListSelClick(0);
        m.BotFraSigClick();
        QVERIFY(m.resultVisible());
        m.BotCuestioClick();
        QCOMPARE(m.position(), -1);
        QCOMPARE(m.currentPage(), 0);
        QCOMPARE(m.selectedLongPhraseCount(), 0);
        QVERIFY(m.listCuesVisible() && !m.listCuesEnabled());
        QVERIFY(!m.listSelVisible() && !m.resultVisible() && !m.finalPickMode());
        QVERIFY(!m.studiesBoxVisible() && !m.activityProfessionsBoxVisible());
    }

    void resultLabelsSlideIn()
    {
        Model m(m_store, m_data);
        m.setResultPanelWidth(500);
        answerLongPhrases(m, {false, false, true, false});
        pickPages(m, {{0}});
        QCOMPARE(m.labelActiLeft(), 250);
        QCOMPARE(m.labelTit1Left(), 166);
        m.ListSelClick(0);
        m.BotFraSigClick();
        int ticks = 0;
        while (m.resultTick())
            QVERIFY(++ticks < 1000);
        QCOMPARE(m.labelTit1Left(), 18);
        QCOMPARE(m.labelActiLeft(), 18);
        QCOMPARE(ticks + 1, 70 + 58);
    }

private:
    DataStore m_store;
    ProfessionsData m_data;
};

QTEST_APPLESS_MAIN(TestProfessionsModel)
#include "tst_professions_model.moc"
