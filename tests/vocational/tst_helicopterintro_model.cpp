#include "store/datastore.h"
#include "store/guidesettings.h"
#include "vocational/helicopterintromodel.h"

#include <QtTest>

#include <memory>

using namespace helicopter;

namespace {

const QPoint TitlesDesign(250, 136);
const QPoint PlacesDesign(250, 240);
const QPoint BackDesign(250, 344);

std::unique_ptr<DataStore> introStore()
{
    auto s = std::make_unique<DataStore>();
    for (int n = 154; n <= 159; ++n)
        s->TextValues.set(n, QStringLiteral("Linea %1 de un texto bastante largo").arg(n));
    for (int n : {163, 164, 165, 189, 440, 442, 443})
        s->TextValues.set(n, QStringLiteral("ayuda %1").arg(n));
    return s;
}

void heliTicks(HelicopterIntro &intro, int n)
{
    for (int k = 0; k < n; ++k)
        intro.heliTick();
}

void pilotTicks(HelicopterIntro &intro, int n)
{
    for (int k = 0; k < n; ++k)
        intro.pilotTick();
}

} // namespace

class TestHelicopterIntroModel : public QObject
{
    Q_OBJECT

private slots:
    void wholeIntro();
    void titlesButtonCutsItShort();
    void flyingHelp_data();
    void flyingHelp();
    void helpStartsAndStops();
};

void TestHelicopterIntroModel::wholeIntro()
{
    auto s = introStore();
    GuideSettings settings;
    settings.FontSizeOffset = -2;
    HelicopterIntro intro(*s, settings, TitlesDesign, PlacesDesign, BackDesign);
    intro.reset();
    intro.start();

    heliTicks(intro, 35);
    QCOMPARE(intro.titlesPos(), QPoint(225, 150));
    QVERIFY(intro.heliRunning());
    intro.heliTick();
    QCOMPARE(intro.titlesPos(), QPoint(240, 130));
    QVERIFY(!intro.heliRunning());
    QVERIFY(intro.pilotRunning());
    QCOMPARE(intro.heliRect(), QRect(540, 150, 105, 33));

    pilotTicks(intro, 7);
    QVERIFY(intro.speechBoxes().isEmpty());
    QCOMPARE(intro.pilot()->frame, 6);
    QCOMPARE(intro.pilot()->position, QPoint(592 + 60, 150));
    intro.pilotTick();
    QVERIFY(!intro.pilotRunning());
    QVERIFY(intro.heliRunning()); // on to the second flight
    QCOMPARE(intro.speechBoxes().size(), 1);
    const SpeechBox box = intro.speechBoxes().first();
    QCOMPARE(box.rect, QRect(558, 96, 118, 53));
    QCOMPARE(box.lines,
        (QStringList{"Linea 154 de un texto bas", "Linea 155 de un texto bas", "Linea 156 de un texto bas"}));
    QCOMPARE(box.linePositions, (QList<QPoint>{{566, 99}, {566, 114}, {566, 129}}));
    QCOMPARE(box.pointSize, 9);

    // The second flight erases the first pilot, then carries the places
    // and back buttons.
    intro.heliTick();
    QVERIFY(!intro.pilot());
    heliTicks(intro, 35);
    QCOMPARE(intro.placesPos(), QPoint(240, 250));
    QCOMPARE(intro.backPos(), QPoint(240, 370));
    QVERIFY(intro.backShown());
    QCOMPARE(intro.titlesPos(), QPoint(240, 130));

    pilotTicks(intro, 8);
    QCOMPARE(intro.speechBoxes().size(), 2);
    QCOMPARE(intro.speechBoxes().last().lines.first(), "Linea 157 de un texto bas");
    intro.heliTick();
    QVERIFY(intro.finished());
    QVERIFY(!intro.heliRunning());
    QVERIFY(!intro.heliShown());
    intro.heliTick();
    QVERIFY(!intro.heliShown());

    intro.removeSpeech();
    QVERIFY(intro.speechBoxes().isEmpty());
    QVERIFY(!intro.pilot());

    // A new flight carries every button in again: none shows before its turn.
    intro.reset();
    intro.start();
    intro.heliTick();
    QVERIFY(intro.titlesShown());
    QVERIFY(!intro.placesShown());
    QVERIFY(!intro.backShown());
}

void TestHelicopterIntroModel::titlesButtonCutsItShort()
{
    auto s = introStore();
    const GuideSettings settings;
    HelicopterIntro intro(*s, settings, TitlesDesign, PlacesDesign, BackDesign);
    intro.reset();
    intro.start();
    heliTicks(intro, 36);
    pilotTicks(intro, 3);
    QVERIFY(intro.pilot());

    intro.stopForChoice();
    QVERIFY(!intro.heliRunning());
    QVERIFY(!intro.pilotRunning());
    QVERIFY(!intro.pilot());
    QVERIFY(intro.speechBoxes().isEmpty());
    QVERIFY(!intro.heliShown());
    QCOMPARE(intro.placesPos(), PlacesDesign);
    QCOMPARE(intro.backPos(), BackDesign);
    // Stopped means stopped: a stray tick paints nothing.
    intro.pilotTick();
    QVERIFY(!intro.pilot());

    // The next activation starts again from the first flight.
    intro.reset();
    QCOMPARE(intro.phase(), 1);
    intro.start();
    heliTicks(intro, 36);
    QCOMPARE(intro.titlesPos(), QPoint(240, 130));
}

void TestHelicopterIntroModel::flyingHelp_data()
{
    QTest::addColumn<bool>("questionnaire");
    QTest::addColumn<int>("formWidth");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("left");
    QTest::newRow("titles, 1024") << false << 1024 << 19 << 264;
    QTest::newRow("questionnaire, 1024") << true << 1024 << 18 << 274;
}

void TestHelicopterIntroModel::flyingHelp()
{
    QFETCH(bool, questionnaire);
    QFETCH(int, formWidth);
    QFETCH(int, ticks);
    QFETCH(int, left);
    auto s = introStore();
    FlyingHelp help(*s);
    if (questionnaire)
        help.startForQuestionnaire(formWidth);
    else
        help.startForTitles(formWidth);
    int n = 0;
    while (help.running() && n < 100) {
        help.tick(formWidth);
        ++n;
    }
    QCOMPARE(n, ticks);
    QCOMPARE(help.labelRect().left(), left);
    QCOMPARE(help.labelRect().width(), formWidth - (left + 40) - 80);
    QCOMPARE(help.heliPos().x(), left - 85);
    help.tick(formWidth);
    QCOMPARE(help.labelRect().left(), left);
}

void TestHelicopterIntroModel::helpStartsAndStops()
{
    auto s = introStore();
    FlyingHelp help(*s);
    help.startForTitles(1024);
    QCOMPARE(help.text(), "ayuda 440. ayuda 442 ayuda 443");
    QCOMPARE(help.heliPos().y(), 68);

    // Not shown: the step texts do not start it.
    FlyingHelp hidden(*s);
    hidden.startForInterestsDone(1024);
    QVERIFY(!hidden.running());

    help.startForQuestionnaire(1024);
    help.tick(1024);
    QCOMPARE(help.labelRect().top(), 95);
    help.startForInterestsDone(1024);
    QCOMPARE(help.text(), "ayuda 164 ayuda 165");
    QCOMPARE(help.labelRect().top(), 95);
    help.hide();
    QVERIFY(!help.running());
    QVERIFY(!help.visible());
    help.startForActivitiesDone(1024);
    QVERIFY(!help.running());

    // With something to keep clear of, the flight ends with the helicopter
    // still right of it, and further ticks leave it there.
    FlyingHelp clear(*s);
    clear.startForTitles(1024);
    while (clear.running())
        clear.tick(1024, 250);
    QCOMPARE(clear.heliPos().x(), 1024 - 17 * 40 - 85);
    QCOMPARE(clear.labelRect().left(), 1024 - 17 * 40);
    QCOMPARE(clear.labelRect().width(), 1024 - clear.labelRect().left() - 80);
    QVERIFY(clear.visible());
    clear.tick(1024, 250);
    QCOMPARE(clear.heliPos().x(), 1024 - 17 * 40 - 85);
}

QTEST_GUILESS_MAIN(TestHelicopterIntroModel)
#include "tst_helicopterintro_model.moc"
