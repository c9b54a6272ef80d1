#include "support/screenfixture.h"
#include "screenkit/screennames.h"
#include "startup/screenregistry.h"
#include "store/datastore.h"
#include "store/stringhelpers.h"

#include <QtTest>

// Until the real screens exist, their placeholders make the table
// preparations that later screens depend on; a registered screen makes its
// own.
class PlaceholderPrepTest : public QObject
{
    Q_OBJECT
private slots:
    void placeholdersPrepareTheirTables();
};

void PlaceholderPrepTest::placeholdersPrepareTheirTables()
{
    DataStore s;
    for (int line = 1; line <= 10; ++line)
        s.PcpiProgrammes.set(line, padAndCut(QStringLiteral("A   Línea %1").arg(line), 60));
    s.PcpiProgrammeCount = 10;
    s.PlaceCentres4.set(1, padAndCut(QStringLiteral("A"), 60));
    s.PlaceCentreCount4 = 1;
    s.GmQuestionnaire.set(1, QStringLiteral("interés"));
    s.GmQuestionnaireCount = 1;
    s.Activities.set(1, QStringLiteral("AG01 Agricultura"));
    s.ActivityCount = 1;

    ScreenFixture f(s);
    ScreenContext &context = f.context;
    ScreenRegistry registry;
    // A real degrees screen is registered: its placeholder's call is not made.
    bool realDegreesScreen = false;
    registry.setFactory(screens::Degrees, [&](ScreenContext &) -> QWidget * {
        realDegreesScreen = true;
        return new QWidget;
    });

    registry.create(screens::Degrees, context);
    QVERIFY(realDegreesScreen);
    QCOMPARE(s.ItineraryCount, 0);
    QCOMPARE(s.Activities.at(1), QStringLiteral("AG01 Agricultura"));

    registry.create(screens::HigherTraining, context);
    QCOMPARE(s.PlaceCentres4.at(1).at(0), QChar(u'5'));
    registry.create(screens::Itineraries, context);
    QCOMPARE(s.GmInterestCount, 1);
    QCOMPARE(s.ItineraryTextCount, 20);
    registry.create(screens::InitialTraining, context);
    QCOMPARE(s.PcpiProgrammeCount, 1);
    QCOMPARE(s.PcpiProgrammes.at(1), padAndCut(QStringLiteral("A   Línea 10"), 60));

    // Created once: a second request does not prepare again.
    registry.create(screens::InitialTraining, context);
    QCOMPARE(s.PcpiProgrammeCount, 1);
    QCOMPARE(s.PcpiProgrammes.at(1), padAndCut(QStringLiteral("A   Línea 10"), 60));

    // With an empty store a placeholder is still made.
    DataStore empty;
    GuideSettings noSettings;
    NavigationState noFlags;
    ScreenContext bare{empty, noSettings, noFlags};
    ScreenRegistry other;
    QVERIFY(other.create(screens::InitialTraining, bare));
}

QTEST_MAIN(PlaceholderPrepTest)
#include "tst_placeholderprep.moc"
