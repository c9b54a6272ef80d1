#include "lomce/lomcemodel.h"
#include "lomcefixture.h"

#include <QTest>

using namespace lomce;

namespace {

// Every diagram part that the steps reveal, by the step that shows it first.
QStringList partsHiddenAtStart()
{
    QStringList parts;
    for (auto it = initialVisibility().cbegin(); it != initialVisibility().cend(); ++it)
        if (!it.value())
            parts << it.key();
    return parts;
}

void runTicks(LomceModel &model, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        model.TimerParTimer();
}

} // namespace

class LomceModelTest : public QObject
{
    Q_OBJECT
private slots:
    void loadingPadsCutsAndStopsAtCapacity();
    void missingFileIsReported();
    void captionsHintsAndFirstText();
    void itemStyles_data();
    void itemStyles();
    void walkingAllStepsAndBack();
    void blinkOfEachStep_data();
    void blinkOfEachStep();
    void leavingAStepMidBlinkKeepsItsParts();
    void promptBlink();
    void imageButtons_data();
    void imageButtons();
    void calendar();
    void closingThePanelShowsTheWholeDiagram();
};

void LomceModelTest::loadingPadsCutsAndStopsAtCapacity()
{
    LomceFixture f;
    QStringList lines{QString(70, 'x'), QStringLiteral("ñ"), QString()};
    for (int i = lines.size(); i < 605; ++i)
        lines << QStringLiteral("%1").arg(i + 1);
    f.write("informa_l", lines);
    QStringList table;
    int count = -1;
    QVERIFY(LoadWideTextTable(f.ctx, "informa_l", table, count, 60));
    QCOMPARE(count, TableCapacity);
    QCOMPARE(table.size(), TableCapacity);
    QCOMPARE(table.at(0), QString(60, 'x'));
    QCOMPARE(table.at(1), QStringLiteral("ñ") + QString(59, ' '));
    QCOMPARE(table.at(2), QString(59, ' '));
    QCOMPARE(table.at(599).trimmed(), QStringLiteral("600"));
    QVERIFY(f.sink.messages.isEmpty());
}

void LomceModelTest::missingFileIsReported()
{
    LomceFixture f;
    QFile::remove(f.dir.filePath("materias_l"));
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    QCOMPARE(f.sink.messages, QStringList{"Faltan ficheros (materias_l). Vuelva a instalar el programa"});
    QVERIFY(f.store.AbortStart);
    QCOMPARE(model.LomceSubjectCount, 0);
    QCOMPARE(model.LomceInfoCount, LomceFixture::infoLines().size());
}

void LomceModelTest::captionsHintsAndFirstText()
{
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    QCOMPARE(model.LomceButtonHints[0], QStringLiteral("Hint 1"));
    QCOMPARE(model.LomceButtonHints[39], QStringLiteral("Hint 40"));
    QVERIFY(model.LomceButtonHints[40].isEmpty());
    QCOMPARE(model.caption(41), QStringLiteral("Calendario"));
    QCOMPARE(model.caption(53), QStringLiteral("FP Básica"));
    QVERIFY(model.caption(600).isEmpty());
    QCOMPARE(model.LomceContinueLine, QStringLiteral("Sigue adelante"));
    QCOMPARE(model.LomceSubjectsHeading, QStringLiteral("Materias del curso"));
    QCOMPARE(model.explicaItems,
        (QStringList{"Texto del paso 0" + QString(42, ' '), "- segunda línea" + QString(43, ' '), QString(),
            "       Sigue adelante"}));
    QVERIFY(!model.leftArrowEnabled);
    QVERIFY(model.rightArrowEnabled);
    QVERIFY(model.stepTimerOn);
    QVERIFY(model.promptTimerOn);
    QVERIFY(!model.hintsGiven);
}

void LomceModelTest::itemStyles_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("style");
    QTest::newRow("two blanks") << "  Troncales" << int(ItemStyle::Red);
    QTest::newRow("continue line") << "       Sigue" << int(ItemStyle::Red);
    QTest::newRow("dash") << "- Lengua" << int(ItemStyle::Bullet);
    QTest::newRow("one blank") << " Materias" << int(ItemStyle::Plain);
    QTest::newRow("empty") << "" << int(ItemStyle::Plain);
    QTest::newRow("text") << "Texto" << int(ItemStyle::Plain);
}

void LomceModelTest::itemStyles()
{
    QFETCH(QString, item);
    QFETCH(int, style);
    QCOMPARE(int(itemStyle(item)), style);
}

void LomceModelTest::walkingAllStepsAndBack()
{
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    for (int i = 0; i < 9; ++i) {
        model.BitFleDeClick();
        QCOMPARE(model.LomceStep, i + 1);
        QVERIFY(model.leftArrowEnabled);
        QCOMPARE(model.rightArrowEnabled, i + 1 < 9);
    }
    model.BitFleDeClick(); // nothing beyond the last step
    QCOMPARE(model.LomceStep, LomceLastStep);
    QCOMPARE(model.explicaItems, (QStringList{"Texto del paso 9" + QString(42, ' '), QString()}));
    QVERIFY(model.hintsGiven);
    for (const QString &part : partsHiddenAtStart())
        QVERIFY2(model.isVisible(part), qPrintable(part));

    for (int i = 9; i > 0; --i)
        model.BitFleIzClick();
    model.BitFleIzClick();
    QCOMPARE(model.LomceStep, 0);
    QVERIFY(!model.leftArrowEnabled);
    QVERIFY(model.rightArrowEnabled);
    runTicks(model, 10);
    for (auto it = model.visibility().cbegin(); it != model.visibility().cend(); ++it)
        QVERIFY2(it.value(), qPrintable(it.key()));
    QCOMPARE(model.explicaItems.last(), QStringLiteral("       Sigue adelante"));
    QCOMPARE(model.explicaItems.first().trimmed(), QStringLiteral("Texto del paso 0"));

    // Activation lists the step-0 text whatever the step.
    model.BitFleDeClick();
    model.FormActivate();
    QCOMPARE(model.LomceStep, 1);
    QCOMPARE(model.explicaItems.first().trimmed(), QStringLiteral("Texto del paso 0"));
}

void LomceModelTest::blinkOfEachStep_data()
{
    QTest::addColumn<int>("step");
    for (int step = 1; step <= 5; ++step)
        QTest::addRow("step %d", step) << step;
}

void LomceModelTest::blinkOfEachStep()
{
    QFETCH(int, step);
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    for (int i = 0; i < step; ++i) {
        model.BitFleDeClick();
        if (i + 1 < step)
            runTicks(model, 6);
    }
    QHash<QString, bool> before;
    for (const QString &part : blinkedSet(step))
        before.insert(part, model.isVisible(part));
    for (int tick = 1; tick <= 5; ++tick) {
        model.TimerParTimer();
        for (const QString &part : blinkedSet(step))
            QCOMPARE(model.isVisible(part), tick % 2 ? !before[part] : before[part]);
        QVERIFY(model.stepTimerOn);
    }
    model.TimerParTimer();
    QVERIFY(!model.stepTimerOn);
    for (const QString &part : blinkFinalSet(step))
        QVERIFY2(model.isVisible(part), qPrintable(part));
    QCOMPARE(model.LomceBlinkCount, 6);
}

void LomceModelTest::leavingAStepMidBlinkKeepsItsParts()
{
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    model.BitFleDeClick();
    runTicks(model, 2); // step 1's parts hidden again
    QVERIFY(!model.isVisible("LabelEnsAca"));
    model.BitFleDeClick();
    for (const QString &part : blinkFinalSet(1))
        QVERIFY2(model.isVisible(part), qPrintable(part));

    runTicks(model, 4); // the same going back from step 2
    QVERIFY(!model.isVisible("BitMej1"));
    model.BitFleIzClick();
    for (const QString &part : blinkedSet(2))
        QVERIFY2(model.isVisible(part), qPrintable(part));

    // Steps 0 and 6..9 only count; the timer keeps running.
    LomceModel still;
    still.FormCreate(f.ctx, 60);
    runTicks(still, 8);
    QCOMPARE(still.LomceBlinkCount, 8);
    QVERIFY(still.stepTimerOn);
    QCOMPARE(still.visibility(), initialVisibility());
}

void LomceModelTest::promptBlink()
{
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    for (int i = 1; i <= 20; ++i) {
        model.TimerfleTimer();
        QCOMPARE(model.promptVisible, i % 2 == 0);
        QVERIFY(model.promptTimerOn);
    }
    model.TimerfleTimer();
    QVERIFY(!model.promptTimerOn);
    QVERIFY(model.promptVisible);

    LomceModel clicked;
    clicked.FormCreate(f.ctx, 60);
    clicked.TimerfleTimer();
    QVERIFY(!clicked.promptVisible);
    clicked.BitFleDeClick();
    QVERIFY(!clicked.promptTimerOn);
    QVERIFY(clicked.promptVisible);
    clicked.BitFleIzClick(); // the left arrow does not start it again
    QVERIFY(!clicked.promptTimerOn);
}

void LomceModelTest::imageButtons_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("items");
    const QString heading = " Materias del curso";
    const auto pad = [](const QString &s) { return s + QString(58 - s.size(), ' '); };
    QTest::newRow("BitESO1: subjects 1") << 1 << QStringList{heading, pad("  Troncales"), pad("- Lengua")};
    QTest::newRow("BitESO3: subjects 3, 30") << 3 << QStringList{heading, pad("- Latín"), QString(), pad("- Economía")};
    QTest::newRow("BitESO2: code without lines") << 2 << QStringList{heading};
    QTest::newRow("BitArt2: neither code has lines") << 28 << QStringList{heading, QString()};
    QTest::newRow("BitMej1: info 5") << 5 << QStringList{pad("  PMAR"), pad("- Ámbito lingüístico")};
    QTest::newRow("BitFleESO1: info 12") << 12 << QStringList{pad("De 4º al Bachillerato")};
    QTest::newRow("BitCie3: info 46, no lines") << 40 << QStringList{};
}

void LomceModelTest::imageButtons()
{
    QFETCH(int, k);
    QFETCH(QStringList, items);
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    model.BitImplantaClick();
    model.imageButtonClick(k);
    QVERIFY(model.panelVisible);
    QVERIFY(model.listBitVisible);
    QVERIFY(!model.gridVisible);
    QCOMPARE(model.bitItems, items);
}

void LomceModelTest::calendar()
{
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    model.imageButtonClick(5);
    model.BitImplantaClick();
    QVERIFY(model.panelVisible && model.gridVisible && !model.listBitVisible);
    QCOMPARE(model.calendar[0][0].trimmed(), QStringLiteral("Curso"));
    QCOMPARE(model.calendar[0][1].trimmed(), QStringLiteral("Novedad"));
    QCOMPARE(model.calendar[1][0].trimmed(), QStringLiteral("2014/15"));
    QCOMPARE(model.calendar[1][1].trimmed(), QStringLiteral("Primaria y FP Básica")); // later line wins
    for (int r = 2; r < CalendarRows; ++r)
        QVERIFY(model.calendar[r][0].isEmpty() && model.calendar[r][1].isEmpty());
}

void LomceModelTest::closingThePanelShowsTheWholeDiagram()
{
    LomceFixture f;
    LomceModel model;
    model.FormCreate(f.ctx, 60);
    model.BitFleDeClick();
    model.BitFleDeClick();
    runTicks(model, 6);
    model.BitImplantaClick();
    model.BotCerrarClick();
    QVERIFY(!model.panelVisible);
    QCOMPARE(model.LomceStep, 2);
    QVERIFY(model.isVisible("BitImplanta"));
    for (const QString &part : partsHiddenAtStart())
        QVERIFY2(model.isVisible(part), qPrintable(part));
    QVERIFY(model.hintsGiven);
    QCOMPARE(
        model.explicaItems, (QStringList{"Texto del paso 9" + QString(42, ' '), QString(), "       Sigue adelante"}));
    // Step 2's parts blink again.
    QVERIFY(model.stepTimerOn);
    QCOMPARE(model.LomceBlinkCount, 0);
    model.TimerParTimer();
    QVERIFY(!model.isVisible("BitMej1"));
}

QTEST_APPLESS_MAIN(LomceModelTest)
#include "tst_lomce_model.moc"
