#include "careers/counselfixture.h"
#include "catalogue/certcatfixture.h"
#include "support/numberedtexts.h"

#include "careers/counselmodel.h"
#include "catalogue/certificatesmodel.h"
#include "home/menumodel.h"
#include "vocational/initialfpmodel.h"

#include <QtTest>

#include <functional>

// The help panels of the menu, the certificates, the initial training and the
// counsel screens all
// run on HelpSequence: each row is one screen's sequence, tick by tick, to its
// stop.
class TestHelpSequence : public QObject
{
    Q_OBJECT

private slots:
    void screensSequences();
    void menuPanelStartsAndStopsWithItsTimer();
    void certificatesKeepTheirLinesUntilActivated();
    void counselStartsAgainAfterItsStop();
    void negativeSharedCounterStops();
};

namespace {

using certcat::CertificatesFixture;

struct Expected
{
    int line;
    QString text;
    bool click;
    int frame;
};

struct Row
{
    const char *screen;
    std::function<HelpTick(int &)> tick;
    QList<Expected> ticks;
    bool sharedCounter = true; // false: the screen keeps its own
};

QString t(int n)
{
    return QStringLiteral("t%1").arg(n);
}
// The texts the menu's help reads: line n is t(n).
const NumberedTexts &texts()
{
    static const NumberedTexts lines(QStringLiteral("t%1"));
    return lines;
}
QString T(int n)
{
    return QStringLiteral("T%1").arg(n);
}

void check(const Row &row)
{
    int counter = 0;
    for (int i = 0; i < row.ticks.size(); ++i) {
        const HelpTick tick = row.tick(counter);
        const Expected &e = row.ticks.at(i);
        const QByteArray where = QByteArray(row.screen) + " tick " + QByteArray::number(i + 1);
        QVERIFY2(!tick.stop, where);
        QVERIFY2(tick.line == e.line, where);
        QVERIFY2(tick.text == e.text, where);
        QVERIFY2(tick.click == e.click, where);
        QVERIFY2(tick.frame == e.frame, where);
        QVERIFY2(!row.sharedCounter || counter == i + 1, where);
    }
    const HelpTick last = row.tick(counter);
    QVERIFY2(last.stop, row.screen);
    QVERIFY2(!last.click && last.line == 0 && last.frame == -1, row.screen);
    QVERIFY2(!row.sharedCounter || counter == 0, row.screen);
}

} // namespace

void TestHelpSequence::screensSequences()
{
    menu::MenuAnimation anim;
    const HelpSequence menuHelp = menu::helpSequence(texts());

    CertificatesFixture certificates;
    certificates.model->activate();

    PlacesState places;
    const InitialFpModel initialTraining(certificates.store, places);

    CounselFixture counselFixture;
    CounselModel counsel(counselFixture.store, counselFixture.text());
    counsel.ShowCounselHelp(17);
    QVERIFY(counsel.view().payuda);

    const Row rows[] = {
        {"menu",
            [&](int &step) {
                if (!anim.running(menu::Timer::Ayuda))
                    anim.startHelp(step);
                return anim.helpTick(menuHelp, step);
            },
            {{1, t(14), true, 0}, {2, t(15), true, 1}, {0, {}, true, 2}, {3, t(16), true, 3}, {0, {}, true, 4},
                {4, t(17), true, 5}, {0, {}, true, 6}, {5, t(18), true, 7}}},
        {"certificates", [&](int &step) { return certificates.model->helpTick(step); },
            {{1, T(562), true, 0}, {2, T(563), true, 1}, {3, T(564), true, 2}, {4, T(565), true, 3},
                {5, T(566), true, 4}, {6, T(567), true, 5}, {7, T(568), true, 6}, {0, {}, true, 7}, {0, {}, false, -1},
                {0, {}, false, -1}, {0, {}, false, -1}, {0, {}, false, -1}, {0, {}, false, -1}, {0, {}, false, -1}}},
        // Six lines, the seventh emptied, two frames more, six quiet ticks.
        {"initial training", [&](int &step) { return initialTraining.helpTick(step); },
            {{1, T(569), true, 0}, {2, T(570), true, 1}, {3, T(571), true, 2}, {4, T(572), true, 3},
                {5, T(573), true, 4}, {6, T(574), true, 5}, {7, {}, true, 6}, {0, {}, true, 7}, {0, {}, false, -1},
                {0, {}, false, -1}, {0, {}, false, -1}, {0, {}, false, -1}, {0, {}, false, -1}, {0, {}, false, -1}}},
        // Lines: -, 410, 411, 412, 413 (empty in the fixture), -, -, -: an
        // empty line does not click.
        {"counsel", [&](int &) { return counsel.helpTick(); },
            {{1, {}, false, 0}, {2, T(410), true, 1}, {3, T(411), true, 2}, {4, T(412), true, 3}, {5, {}, false, 4},
                {6, {}, false, 5}, {7, {}, false, 6}, {8, {}, false, 7}},
            false},
    };
    for (const Row &row : rows) {
        check(row);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(!anim.running(menu::Timer::Ayuda));
}

void TestHelpSequence::menuPanelStartsAndStopsWithItsTimer()
{
    menu::MenuAnimation anim;
    const HelpSequence help = menu::helpSequence(texts());
    int helpStep = 6;                                 // left behind by another screen's help timer
    QVERIFY(anim.helpTick(help, helpStep).line == 0); // not running: nothing
    QCOMPARE(helpStep, 6);
    anim.startHelp(helpStep);
    QCOMPARE(helpStep, 0);
    QVERIFY(anim.running(menu::Timer::Ayuda));

    // The back button to the game stops a panel half-way.
    anim.helpTick(help, helpStep);
    anim.helpTick(help, helpStep);
    anim.stopHelp(helpStep);
    QCOMPARE(helpStep, 0);
    QVERIFY(!anim.running(menu::Timer::Ayuda));
}

void TestHelpSequence::certificatesKeepTheirLinesUntilActivated()
{
    CertificatesFixture f;
    CertificatesModel &m = *f.model;
    m.activate();
    int step = 0;
    for (int n = 1; n <= 15; ++n)
        m.helpTick(step);
    QCOMPARE(step, 0);
    QCOMPARE(m.helpLine(7), QStringLiteral("T568"));
    m.activate();
    QCOMPARE(m.helpLine(7), QString());
}

void TestHelpSequence::counselStartsAgainAfterItsStop()
{
    CounselFixture f;
    CounselModel model(f.store, f.text());
    model.ShowCounselHelp(17);
    for (int n = 1; n <= 8; ++n)
        model.helpTick();
    QVERIFY(model.helpTick().stop);
    QCOMPARE(model.helpTick().line, 1); // a new round starts from the first line
}

void TestHelpSequence::negativeSharedCounterStops()
{
    // The shared counter is plain data; a value below zero must not index
    // the lines.
    CertificatesFixture f;
    f.model->activate();
    int step = -5;
    QVERIFY(f.model->helpTick(step).stop);
    QCOMPARE(step, 0);
    QCOMPARE(f.model->helpTick(step).line, 1);
}

QTEST_APPLESS_MAIN(TestHelpSequence)
#include "tst_help_sequence.moc"
