/*
 * Tests the maze game's model with no QApplication by setting its public state directly and
 * checking what it does. Each test builds a MazeFixture, or its own MazeGame from filled picture
 * collections, and places the pupil through public fields. It then drives pupilMove, frame, click,
 * doubleClick or finishFrame and checks walking flags, positions, sprite picture names and frame
 * results. The anonymous helpers place a standing pupil, convert walk flags to and from a "UDLR"
 * string, and take one wall-testing step towards far targets. Many tests are data-driven, and the
 * free functions speedClassFor, clickAngle, zoomOutSteps and signTextAnchor are checked against
 * expected tables.
 */
#include "mazefixture.h"
#include "support/numberedtexts.h"

#include <QtTest>

using namespace maze;

namespace {

// Puts the pupil at a spot with the intro over and no walking.
void place(MazeGame &g, double x, double y)
{
    // A fresh fixture starts with introWalk set, as introEndsAfter89Steps shows. Without clearing
    // it, the intro's own stepping and its looser wall rules would apply to a placed pupil.
    g.introWalk = false;
    // Clears every walking flag, so the pupil stands until a test sets flags.
    g.walk = {};
    g.pupil()->x = x;
    g.pupil()->y = y;
}

// Builds the string in the fixed order U, D, L, R, so table values must follow that order: up-left
// is "UL" and down-right is "DR". No flags give an empty string.
QString flags(const MazeGame::Walk &w)
{
    QString s;
    if (w.up)
        s += QLatin1Char('U');
    if (w.down)
        s += QLatin1Char('D');
    if (w.left)
        s += QLatin1Char('L');
    if (w.right)
        s += QLatin1Char('R');
    return s;
}

// Each flag depends only on whether its letter appears somewhere in s, so letter order does not
// matter and an absent letter clears its flag. For example, "R" sets right and clears up, down and
// left.
void setFlags(MazeGame::Walk &w, const QString &s)
{
    w.up = s.contains(QLatin1Char('U'));
    w.down = s.contains(QLatin1Char('D'));
    w.left = s.contains(QLatin1Char('L'));
    w.right = s.contains(QLatin1Char('R'));
}

// One step of the pupil from (x, y) with the walking flags `before`, towards a
// target so far that no arrival rule acts.
void stepAt(MazeGame &g, double x, double y, const QString &before, bool intro = false)
{
    // place clears introWalk, so the intro argument is applied right after it.
    place(g, x, y);
    g.introWalk = intro;
    setFlags(g.walk, before);
    // Puts the target 5000 away in each flagged direction. With no L the target is to the right
    // and with no U it is below, so a pure "R" step still has targetY 5000.
    g.targetX = before.contains(QLatin1Char('L')) ? -5000 : 5000;
    g.targetY = before.contains(QLatin1Char('U')) ? -5000 : 5000;
    // No stop sets this picture, so walls can tell a stop that changes the picture from one that
    // leaves it, as in the B5 rows.
    g.pupil()->setPicture(QStringLiteral("mandoizq05"));
    g.pupilMove(0);
}

// A mouse offset from the screen's middle whose click angle is `angle`.
int dxForAngle(int angle, int dy)
{
    // Scans dx upwards from 0, so the smallest offset giving the angle is returned. Returns -1 if
    // nothing below 5000 matches, which clickDirections rejects with QVERIFY(dx >= 0).
    for (int dx = 0; dx < 5000; ++dx)
        if (clickAngle(dx, dy, -1) == angle)
            return dx;
    return -1;
}

} // namespace

// Qt Test runs each private slot as a test. A slot named X_data supplies rows for slot X, which
// reads them with QFETCH by column name and type.
class TestMazeModel : public QObject
{
    Q_OBJECT

private slots:
    void speedClasses_data();
    void speedClasses();
    void clickDirections_data();
    void clickDirections();
    void clickOnMiddleRowOrOwnRow();
    void walls_data();
    void walls();
    void wallsDuringIntro_data();
    void wallsDuringIntro();
    void arrival_data();
    void arrival();
    void walkingCycle();
    void walkingWays_data();
    void walkingWays();
    void introEndsAfter89Steps();
    void bubbleZones_data();
    void bubbleZones();
    void exitLatches();
    void ringsKeepTheirOwnCounters();
    void doorHoverEdges_data();
    void doorHoverEdges();
    void upperWalkInWindow_data();
    void upperWalkInWindow();
    void middleRowNeedsPointerNearAndAnyDoor();
    void litDoorOpensWhenEntered();
    void newChoiceReplacesOld();
    void walkOutAfterSection();
    void zoomOutSteps_data();
    void zoomOutSteps();
    void missingPictureFailsBuild();
    void viewKeepsPupilCentred();
    void signTextsCopiedOrLive();
};

// Each band is given by its lowest value and the value just below the next band; for example, 400
// and 599 both give step 0.23, 45 units and transition 8. The rows named failed (0 and -1) get the
// same class as 1000..2999.
void TestMazeModel::speedClasses_data()
{
    QTest::addColumn<int>("mhz");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("transition");
    QTest::newRow("failed 0") << 0 << 0.18 << 28 << 25;
    QTest::newRow("failed -1") << -1 << 0.18 << 28 << 25;
    QTest::newRow("1") << 1 << 0.25 << 66 << 5;
    QTest::newRow("399") << 399 << 0.25 << 66 << 5;
    QTest::newRow("400") << 400 << 0.23 << 45 << 8;
    QTest::newRow("599") << 599 << 0.23 << 45 << 8;
    QTest::newRow("600") << 600 << 0.21 << 33 << 15;
    QTest::newRow("799") << 799 << 0.21 << 33 << 15;
    QTest::newRow("800") << 800 << 0.20 << 28 << 20;
    QTest::newRow("999") << 999 << 0.20 << 28 << 20;
    QTest::newRow("1000") << 1000 << 0.18 << 28 << 25;
    QTest::newRow("2999") << 2999 << 0.18 << 28 << 25;
    QTest::newRow("3000") << 3000 << 0.17 << 22 << 30;
}

void TestMazeModel::speedClasses()
{
    QFETCH(int, mhz);
    QFETCH(double, step);
    QFETCH(int, units);
    QFETCH(int, transition);
    const SpeedClass s = speedClassFor(mhz);
    // QCOMPARE on doubles uses Qt's fuzzy comparison, so 0.18 need not match bit for bit.
    QCOMPARE(s.walkStep, step);
    QCOMPARE(s.moveUnits, units);
    QCOMPARE(s.transitionClass, transition);
}

void TestMazeModel::clickDirections_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("signY"); // -1 above the pupil, +1 below
    QTest::addColumn<QString>("expected");
    // Each angle row is added once with the mouse above and once below, so the vertical letter
    // comes from the side. The angle bands are 0..19 vertical only, 20..70 vertical plus right,
    // and 71 and up right only.
    for (int sign : {-1, 1}) {
        const QString v = sign < 0 ? QStringLiteral("U") : QStringLiteral("D");
        const char *where = sign < 0 ? "above" : "below";
        QTest::addRow("%s 0", where) << 0 << sign << v;
        QTest::addRow("%s 19", where) << 19 << sign << v;
        QTest::addRow("%s 20", where) << 20 << sign << v + QLatin1Char('R');
        QTest::addRow("%s 70", where) << 70 << sign << v + QLatin1Char('R');
        QTest::addRow("%s 71", where) << 71 << sign << QStringLiteral("R");
    }
}

void TestMazeModel::clickDirections()
{
    QFETCH(int, angle);
    QFETCH(int, signY);
    // Each row gets a fresh fixture, so no game state carries over between rows.
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 20, -100);
    g.pupilMove(0);
    // The mouse is 200 off the middle row at 384, and dx is added to the middle column 512. Every
    // click therefore lands to the right, which is why no row expects L.
    const int dx = dxForAngle(angle, 200);
    QVERIFY(dx >= 0);
    const QPoint mouse(512 + dx, 384 + signY * 200);
    g.updateCursor(mouse);
    // Besides walking, this click also hides the title and puts the pupil at z 3, as the checks
    // below confirm.
    QCOMPARE(g.click(mouse), ClickResult::Walk);
    QCOMPARE(g.clickAngle, angle);
    QFETCH(QString, expected);
    QCOMPARE(flags(g.walk), expected);
    QVERIFY(!g.titleShown());
    QCOMPARE(g.pupil()->z, 3);
}

void TestMazeModel::clickOnMiddleRowOrOwnRow()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 20, -100);
    g.pupilMove(0);
    // The angle is preset so the test can see that a middle-row click leaves it unchanged.
    g.clickAngle = 45;
    // Mouse on the screen's middle row: the angle stays and the target is on
    // the pupil's own row, so nothing walks.
    g.updateCursor(QPoint(900, 384));
    g.click(QPoint(900, 384));
    QCOMPARE(g.clickAngle, 45);
    QCOMPARE(g.targetY, g.pupilY());
    QCOMPARE(flags(g.walk), QString());
    // A click left of the pupil at angle 45 walks up and left.
    g.updateCursor(QPoint(312, 184));
    g.click(QPoint(312, 184));
    QCOMPARE(flags(g.walk), QStringLiteral("UL"));
    QCOMPARE(g.targetX, 312 + 20 - 512);
}

void TestMazeModel::walls_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("picture"); // empty: not checked

    // Row names give the wall and the case tested, and most pairs put the pupil on the last
    // stopping position and the first that passes. X is rounded half to even before the wall test,
    // so -545.5 becomes -546 and stops, while -544.5 becomes -544 and passes.
    QTest::newRow("A1 at -546") << -546.0 << -900.0 << "L"
                                << ""
                                << "manizq01";
    QTest::newRow("A1 -545.5 rounds to even") << -545.5 << -900.0 << "L"
                                              << ""
                                              << "manizq01";
    QTest::newRow("A1 -544.5 stays") << -544.5 << -900.0 << "L"
                                     << "L"
                                     << "";
    // A1 stops only a walk into it from the right. Walking right at -600 keeps R.
    QTest::newRow("A1 flag off") << -600.0 << -900.0 << "R"
                                 << "R"
                                 << "";
    QTest::newRow("A2 at threshold") << -13.0 << -897.0 << "R"
                                     << ""
                                     << "mander01";
    QTest::newRow("A2 left of it") << -14.0 << -897.0 << "R"
                                   << "R"
                                   << "";
    // -896.9 is just outside A2's band, which includes -897, so R stays even far right of the
    // threshold.
    QTest::newRow("A2 below") << 100.0 << -896.9 << "R"
                              << "R"
                              << "";
    QTest::newRow("A3 at threshold") << -313.0 << -400.0 << "L"
                                     << ""
                                     << "manizq01";
    QTest::newRow("A3 right of it") << -312.0 << -400.0 << "L"
                                    << "L"
                                    << "";
    QTest::newRow("A3 above its band") << -313.0 << -663.5 << "L"
                                       << "L"
                                       << "";
    QTest::newRow("A4 at threshold") << 580.0 << -400.0 << "R"
                                     << ""
                                     << "mander01";
    QTest::newRow("A4 left of it") << 579.0 << -400.0 << "R"
                                   << "R"
                                   << "";
    // A5 stops a down walk at Y -200 and an up walk at -199, but X 0 is a gap where D goes on.
    QTest::newRow("A5 down on the wall") << -3.0 << -200.0 << "D"
                                         << ""
                                         << "mandown01";
    QTest::newRow("A5 up below the wall") << 60.0 << -199.0 << "U"
                                          << ""
                                          << "manup01";
    QTest::newRow("A5 gap") << 0.0 << -200.0 << "D"
                            << "D"
                            << "";
    QTest::newRow("A5 outside band") << -100.0 << -123.0 << "U"
                                     << "U"
                                     << "";
    // A6 has passages. Going down, -330 and -247 stop while -329 passes; going up, 468 and 551
    // stop while 469 passes.
    QTest::newRow("A6 -330 down") << -330.0 << -549.0 << "D"
                                  << ""
                                  << "mandown01";
    QTest::newRow("A6 passage -329") << -329.0 << -549.0 << "D"
                                     << "D"
                                     << "";
    QTest::newRow("A6 -247") << -247.0 << -549.0 << "D"
                             << ""
                             << "mandown01";
    QTest::newRow("A6 468 up") << 468.0 << -548.0 << "U"
                               << ""
                               << "manup01";
    QTest::newRow("A6 passage 469") << 469.0 << -548.0 << "U"
                                    << "U"
                                    << "";
    QTest::newRow("A6 551") << 551.0 << -548.0 << "U"
                            << ""
                            << "manup01";
    // A7 stops down at Y -898 and up at -897; at -821 the up walk is outside its band.
    QTest::newRow("A7 down") << 100.0 << -898.0 << "D"
                             << ""
                             << "mandown01";
    QTest::newRow("A7 up") << 100.0 << -897.0 << "U"
                           << ""
                           << "manup01";
    QTest::newRow("A7 below band") << 100.0 << -821.0 << "U"
                                   << "U"
                                   << "";
    // B1 stops a left walk at X 0 and a right walk at 57, but not at 1 or 56.
    QTest::newRow("B1 left") << 0.0 << -300.0 << "L"
                             << ""
                             << "manizq01";
    QTest::newRow("B1 right") << 57.0 << -300.0 << "R"
                              << ""
                              << "mander01";
    QTest::newRow("B1 inside left") << 1.0 << -300.0 << "L"
                                    << "L"
                                    << "";
    QTest::newRow("B1 inside right") << 56.0 << -300.0 << "R"
                                     << "R"
                                     << "";
    QTest::newRow("B2 -254 right") << -254.0 << -600.0 << "R"
                                   << ""
                                   << "mander01";
    QTest::newRow("B2 -255 right") << -255.0 << -600.0 << "R"
                                   << "R"
                                   << "";
    QTest::newRow("B2 -240 right") << -240.0 << -600.0 << "R"
                                   << "R"
                                   << "";
    QTest::newRow("B2 484 left") << 484.0 << -600.0 << "L"
                                 << ""
                                 << "manizq01";
    QTest::newRow("B2 485 left") << 485.0 << -600.0 << "L"
                                 << "L"
                                 << "";
    QTest::newRow("B2 548 right") << 548.0 << -600.0 << "R"
                                  << ""
                                  << "mander01";
    QTest::newRow("B3 -441 right") << -441.0 << -900.0 << "R"
                                   << ""
                                   << "mander01";
    QTest::newRow("B3 -440 right") << -440.0 << -900.0 << "R"
                                   << "R"
                                   << "";
    QTest::newRow("B4 left") << -153.0 << -100.0 << "L"
                             << ""
                             << "manizq01";
    QTest::newRow("B4 -152") << -152.0 << -100.0 << "L"
                             << "L"
                             << "";
    // 226.5 rounds half to even to 226, short of the B4 threshold 227, so R goes on.
    QTest::newRow("B4 226.5 rounds down") << 226.5 << -100.0 << "R"
                                          << "R"
                                          << "";
    QTest::newRow("B4 right") << 227.0 << -100.0 << "R"
                              << ""
                              << "mander01";
    QTest::newRow("B5 down") << 20.0 << 53.0 << "D"
                             << ""
                             << "";
    QTest::newRow("B5 above") << 20.0 << 52.0 << "D"
                              << "D"
                              << "";
}

void TestMazeModel::walls()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, before);
    QFETCH(QString, picture);
    MazeFixture f;
    MazeGame &g = *f.game;
    stepAt(g, x, y, before);
    QFETCH(QString, after);
    QCOMPARE(flags(g.walk), after);
    if (!picture.isEmpty())
        QCOMPARE(g.pupil()->pictureName(), picture);
    // Only the "B5 down" row walks down at Y 53 or more. Its stop must leave the picture stepAt
    // set.
    if (before.contains(QLatin1Char('D')) && y >= 53)
        QCOMPARE(g.pupil()->pictureName(), QStringLiteral("mandoizq05"));
}

// In the intro walk only the walls that always hold stop the pupil; the
// others wait until he walks by himself.
void TestMazeModel::wallsDuringIntro_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Each position is a stopping row from walls_data, so introWalk is the only thing that differs
    // from those rows.
    QTest::newRow("A1 holds") << -546.0 << -900.0 << "L"
                              << "";
    QTest::newRow("A5 holds") << -3.0 << -200.0 << "D"
                              << "";
    QTest::newRow("B1 waits") << 0.0 << -300.0 << "L"
                              << "L";
    QTest::newRow("B2 waits") << -254.0 << -600.0 << "R"
                              << "R";
    QTest::newRow("B4 waits") << 227.0 << -100.0 << "R"
                              << "R";
    QTest::newRow("B5 waits") << 20.0 << 53.0 << "D"
                              << "D";
}

void TestMazeModel::wallsDuringIntro()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MazeFixture f;
    MazeGame &g = *f.game;
    // true keeps introWalk set after place has cleared it.
    stepAt(g, x, y, before, true);
    QCOMPARE(flags(g.walk), after);
}

void TestMazeModel::arrival_data()
{
    // With the pupil at (100, -100), up and down walks stop at target Y -70, while -71 keeps going
    // up and -69 keeps going down. Left and right stop at target X 110, while 109 keeps going left
    // and 111 keeps going right. A pure down walk ignores X, since tx 900 still stops it, and UL
    // and DL stop on Y alone even with tx -500. UR and DR keep walking at (110, -71) and (111,
    // -70) respectively.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("tx");
    QTest::addColumn<int>("ty");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("picture");
    // Pupil at (100, -100).
    QTest::newRow("up stops") << "U" << 100 << -70 << ""
                              << "manup01";
    QTest::newRow("up goes on") << "U" << 100 << -71 << "U"
                                << "";
    QTest::newRow("down stops") << "D" << 100 << -70 << ""
                                << "mandown01";
    QTest::newRow("down goes on") << "D" << 100 << -69 << "D"
                                  << "";
    QTest::newRow("down far aside") << "D" << 900 << -70 << ""
                                    << "mandown01";
    QTest::newRow("left stops") << "L" << 110 << -100 << ""
                                << "manizq01";
    QTest::newRow("left goes on") << "L" << 109 << -100 << "L"
                                  << "";
    QTest::newRow("right stops") << "R" << 110 << -100 << ""
                                 << "mander01";
    QTest::newRow("right goes on") << "R" << 111 << -100 << "R"
                                   << "";
    QTest::newRow("up-right stops") << "UR" << 110 << -70 << ""
                                    << "manupder01";
    QTest::newRow("up-right goes on") << "UR" << 110 << -71 << "UR"
                                      << "";
    QTest::newRow("up-left stops on Y") << "UL" << -500 << -70 << ""
                                        << "manupizq01";
    QTest::newRow("up-left goes on") << "UL" << -500 << -71 << "UL"
                                     << "";
    QTest::newRow("down-right stops") << "DR" << 110 << -70 << ""
                                      << "mandoder01";
    QTest::newRow("down-right goes on") << "DR" << 111 << -70 << "DR"
                                        << "";
    QTest::newRow("down-left stops on Y") << "DL" << -500 << -70 << ""
                                          << "mandoizq01";
    QTest::newRow("down-left goes on") << "DL" << -500 << -69 << "DL"
                                       << "";
}

void TestMazeModel::arrival()
{
    QFETCH(QString, before);
    QFETCH(int, tx);
    QFETCH(int, ty);
    QFETCH(QString, picture);
    MazeFixture f;
    MazeGame &g = *f.game;
    // Targets come straight from the row, and one pupilMove(0) applies the arrival rules at this
    // spot.
    place(g, 100, -100);
    setFlags(g.walk, before);
    g.targetX = tx;
    g.targetY = ty;
    g.pupilMove(0);
    QFETCH(QString, after);
    QCOMPARE(flags(g.walk), after);
    if (!picture.isEmpty())
        QCOMPARE(g.pupil()->pictureName(), picture);
}

void TestMazeModel::walkingCycle()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 20, -100);
    g.targetY = -5000;
    g.walk.up = true;
    QStringList seen;
    // 31 steps: ten walking pictures held for three steps each make 30, and the 31st step wraps
    // back to the first picture.
    for (int i = 0; i < 31; ++i) {
        g.pupilMove(1);
        seen.append(g.pupil()->pictureName());
    }
    QStringList expected;
    for (int n = 1; n <= 10; ++n)
        for (int k = 0; k < 3; ++k)
            expected.append(QStringLiteral("manup%1").arg(n, 2, 10, QLatin1Char('0')));
    expected.append(QStringLiteral("manup01"));
    QCOMPARE(seen, expected);
    // Each of the 31 steps moves the pupil 0.18 up.
    QCOMPARE(g.pupil()->y, -100 - 31 * 0.18);

    // A standing pupil keeps its picture and its frame counter.
    g.walk = {};
    const int count = g.walkFrameCount;
    // Even an argument of 28 does not advance the frames of a standing pupil.
    g.pupilMove(28);
    QCOMPARE(g.pupil()->pictureName(), QStringLiteral("manup01"));
    QCOMPARE(g.walkFrameCount, count);
}

void TestMazeModel::walkingWays_data()
{
    QTest::addColumn<QString>("ways");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QString>("picture");
    QTest::newRow("up") << "U" << 0 << -1 << "manup01";
    QTest::newRow("down") << "D" << 0 << 1 << "mandown01";
    QTest::newRow("left") << "L" << -1 << 0 << "manizq01";
    QTest::newRow("right") << "R" << 1 << 0 << "mander01";
    QTest::newRow("up-left") << "UL" << -1 << -1 << "manupizq01";
    QTest::newRow("up-right") << "UR" << 1 << -1 << "manupder01";
    QTest::newRow("down-left") << "DL" << -1 << 1 << "mandoizq01";
    QTest::newRow("down-right") << "DR" << 1 << 1 << "mandoder01";
}

// Each way moves the pupil one step along it and shows its first walking picture.
void TestMazeModel::walkingWays()
{
    QFETCH(QString, ways);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QString, picture);
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 20, -100);
    setFlags(g.walk, ways);
    // Far targets in each flagged direction, as in stepAt, so no arrival rule ends the walk.
    g.targetX = ways.contains(QLatin1Char('L')) ? -5000 : 5000;
    g.targetY = ways.contains(QLatin1Char('U')) ? -5000 : 5000;
    g.pupilMove(1);
    QCOMPARE(flags(g.walk), ways);
    // Diagonals move a full 0.18 on both axes; for example, up-left goes from (20, -100) to
    // (19.82, -100.18).
    QCOMPARE(g.pupil()->x, 20 + dx * 0.18);
    QCOMPARE(g.pupil()->y, -100 + dy * 0.18);
    QCOMPARE(g.pupil()->pictureName(), picture);
}

void TestMazeModel::introEndsAfter89Steps()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    QVERIFY(g.introWalk);
    for (int i = 0; i < 88; ++i)
        g.pupilMove(28);
    QVERIFY(g.introWalk);
    // Each intro step moves the pupil 2 up from a start Y of 10, whatever the argument, so after
    // 88 steps Y is 10 - 176 = -166.
    QCOMPARE(g.pupil()->y, 10 - 2 * 88.0);
    g.pupilMove(28);
    QVERIFY(!g.introWalk);
    // The 89th step brings Y to -168 and ends the intro.
    QCOMPARE(g.pupil()->y, -168.0);
    QCOMPARE(g.pupil()->pictureName(), QStringLiteral("manup01"));

    // Frames drive the same steps (two per frame) and leave the walking-up
    // flag set; the target (0, 0) stops the pupil at its next step.
    MazeFixture f2;
    MazeGame &h = *f2.game;
    // Two steps per frame: 44 frames cover the first 88 intro steps, and the 45th frame holds the
    // 89th.
    for (int i = 0; i < 44; ++i)
        h.frame(QPoint(512, 384));
    QVERIFY(h.introWalk);
    h.frame(QPoint(512, 384));
    QVERIFY(!h.introWalk);
    QVERIFY(h.walk.up);
    h.frame(QPoint(512, 384));
    QVERIFY(!h.walk.up);
    QCOMPARE(h.pupil()->y, -168.0);
}

void TestMazeModel::bubbleZones_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("first");
    // At X 20, Y -173 still shows the bottom room's text and -174 shows none. At -330 the second
    // and third zones meet and the third wins. X above 1200 shows the lost text over any zone,
    // while 1200 itself does not count.
    QTest::newRow("bottom room") << 20.0 << -173.0 << "T38";
    QTest::newRow("between zones") << 20.0 << -174.0 << "";
    QTest::newRow("second zone") << 20.0 << -300.0 << "T444";
    QTest::newRow("third replaces second") << 20.0 << -330.0 << "T450";
    QTest::newRow("third alone") << 20.0 << -467.0 << "T450";
    QTest::newRow("fourth") << 20.0 << -700.0 << "T454";
    QTest::newRow("lost replaces fourth") << 1201.0 << -700.0 << "    Estas perdido...";
    QTest::newRow("1200 is not lost") << 1200.0 << -100.0 << "T38";
}

void TestMazeModel::bubbleZones()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QString, first);
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, x, y);
    g.pupilMove(0);
    const ImageSprite *bubble = g.find(QStringLiteral("bocadillo"));
    QCOMPARE(bubble->visible, !first.isEmpty());
    if (first.isEmpty()) {
        QVERIFY(g.bubbleLines().isEmpty());
    } else {
        // In each row with a bubble, it carries four lines and sits 30 above the pupil.
        QCOMPARE(g.bubbleLines().size(), 4);
        QCOMPARE(g.bubbleLines().first(), first);
        QCOMPARE(bubble->y, y - 30);
        // Beside the pupil's head, unless it would hide a sign: then just
        // past that sign, over none.
        const auto rect = [](const ImageSprite *s, double left) { return QRectF(left, s->y, s->width, s->height); };
        bool signInTheWay = false;
        // g.sign(i) returns null past the last sign, which ends the loop.
        for (int i = 0; g.sign(i); ++i) {
            const ImageSprite *sign = g.sign(i);
            signInTheWay = signInTheWay || rect(bubble, x + 60).intersects(rect(sign, sign->x));
            QVERIFY(!rect(bubble, bubble->x).intersects(rect(sign, sign->x)));
        }
        if (!signInTheWay)
            QCOMPARE(bubble->x, x + 60);
        // Moved or not, the bubble stays less than 240 to the right of its default spot.
        QVERIFY(bubble->x >= x + 60 && bubble->x < x + 60 + 240);
    }
}

void TestMazeModel::exitLatches()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    const QPoint mouse(512, 384);
    // X 740 is in the certificates zone. The first frame reports openCertificates and turns the
    // pupil to manizq01, and the second frame does not repeat it while he stays.
    place(g, 740, -100);
    FrameResult r = g.frame(mouse);
    QVERIFY(r.openCertificates);
    QCOMPARE(g.pupil()->pictureName(), QStringLiteral("manizq01"));
    QVERIFY(!g.frame(mouse).openCertificates);
    place(g, 739.4, -100); // rounds to 739: out of the zone
    QVERIFY(!g.frame(mouse).openCertificates);
    place(g, 739.5, -100); // rounds to 740
    QVERIFY(g.frame(mouse).openCertificates);

    // At (-121, -99) the first frame asks to exit and the next reports flip instead. Moving to X
    // -120, outside the zone, clears the latch, so coming back asks again.
    place(g, -121, -99);
    r = g.frame(mouse);
    QVERIFY(r.askExit);
    QVERIFY(!r.flip);
    r = g.frame(mouse);
    QVERIFY(!r.askExit);
    QVERIFY(r.flip);
    place(g, -120, -99); // out (X < -120 fails), latch cleared
    QVERIFY(!g.frame(mouse).askExit);
    place(g, -121, -99);
    QVERIFY(g.frame(mouse).askExit);

    // The menu exit fires at Y -99.5 and -99 but not at -100. Like the exits above, it fires once
    // per entry until the pupil leaves.
    place(g, 201, -99.5);
    QVERIFY(g.frame(mouse).leaveToMenu);
    QVERIFY(!g.frame(mouse).leaveToMenu);
    place(g, 201, -100);
    QVERIFY(!g.frame(mouse).leaveToMenu);
    place(g, 201, -99);
    QVERIFY(g.frame(mouse).leaveToMenu);
}

void TestMazeModel::ringsKeepTheirOwnCounters()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 20, -100);
    const QPoint mouse(600, 384); // on the pupil's row: rings only, no walk
    g.frame(mouse);
    g.click(mouse);
    // Each click adds a ring, even one that starts no walk.
    QCOMPARE(g.ringCount(), 1);
    for (int i = 0; i < 5; ++i)
        g.frame(mouse);
    g.click(mouse);
    QCOMPARE(g.ringCount(), 2);
    // The first ring has had 6 of its 32 draws.
    for (int i = 0; i < 25; ++i)
        g.frame(mouse);
    // After these 25 frames the first ring has had 31 draws and still lives; the next frame is its
    // 32nd and removes it.
    QCOMPARE(g.ringCount(), 2);
    g.frame(mouse);
    QCOMPARE(g.ringCount(), 1);
    // ringAlive stays true while any ring is left.
    QVERIFY(g.ringAlive);
    // The second ring shows "circ6" on its last draws and then dies.
    for (int i = 0; i < 4; ++i)
        g.frame(mouse);
    // The second ring was made five frames after the first, so it dies on the fifth frame after
    // the first one did.
    QCOMPARE(g.ringCount(), 1);
    g.frame(mouse);
    QCOMPARE(g.ringCount(), 0);
    QVERIFY(!g.ringAlive);
}

void TestMazeModel::doorHoverEdges_data()
{
    // Pupil at (0, -400): cursor world = mouse - (476, 700). The counsel door
    // covers x -110..10 and y -538.67..-368.67.
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<bool>("hover");
    // For the left edge, world X = 0 + 366 - 476 = -110, the door's left side, and 365 gives -111.
    // For Y, 162 gives -400 + 162 - 300 = -538, inside -538.67, while 161 gives -539, outside. 331
    // gives -369, and 332 gives -368, past the bottom at -368.67.
    QTest::newRow("left edge") << QPoint(366, 200) << true;
    QTest::newRow("left of it") << QPoint(365, 200) << false;
    QTest::newRow("right edge") << QPoint(486, 200) << true;
    QTest::newRow("right of it") << QPoint(487, 200) << false;
    QTest::newRow("top") << QPoint(400, 162) << true;
    QTest::newRow("above") << QPoint(400, 161) << false;
    QTest::newRow("bottom") << QPoint(400, 331) << true;
    QTest::newRow("below") << QPoint(400, 332) << false;
}

void TestMazeModel::doorHoverEdges()
{
    QFETCH(QPoint, mouse);
    QFETCH(bool, hover);
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 0, -400);
    g.frame(mouse);
    // Door enum values index the doors array.
    const auto counsel = size_t(Door::Counsel);
    QCOMPARE(g.doors[counsel].hover, hover);
    QCOMPARE(
        g.doorSprite(Door::Counsel)->pictureName(), hover ? QStringLiteral("puerta22") : QStringLiteral("puertaB"));
    QCOMPARE(g.cursor(), hover ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // A double-click chooses only a door under the pointer.
    g.doubleClick();
    QCOMPARE(g.doors[counsel].chosen, hover);
    // Choosing the counsel door also marks the middle row as chosen.
    QCOMPARE(g.middleRowChosen, hover);
}

void TestMazeModel::upperWalkInWindow_data()
{
    // The degrees door spans x -548.67..-428.67: the window is -548.67 < X < -478.67.
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("through");
    // X -549 and -478 lie just outside the window, while -548 and -479 lie just inside.
    QTest::newRow("-549") << -549.0 << false;
    QTest::newRow("-548") << -548.0 << true;
    QTest::newRow("-479") << -479.0 << true;
    QTest::newRow("-478") << -478.0 << false;
}

void TestMazeModel::upperWalkInWindow()
{
    QFETCH(double, x);
    QFETCH(bool, through);
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, x, -860);
    // Sets the state a double-click on the degrees door would leave, without hovering.
    g.doors[size_t(Door::Degrees)].chosen = true;
    g.upperRowChosen = true;
    g.walk.right = true;
    g.targetX = 5000;
    g.targetY = -5000;
    // Inside the window the right walk turns into an up walk and the chosen door shows puer3.
    // Outside it, the pupil keeps walking right and the door shows puertab.
    g.pupilMove(0);
    QCOMPARE(g.walk.up, through);
    QCOMPARE(g.walk.right, !through);
    QCOMPARE(g.doorSprite(Door::Degrees)->pictureName(), through ? QStringLiteral("puer3") : QStringLiteral("puertab"));
    if (!through)
        return;
    // Through the door: the section opens on the frame after passing 150 above the row.
    g.walk = {};
    g.pupil()->y = -1037; // row Y - 150 = -1037.33
    // The row's Y is -887.33, which puts the opening line at -1037.33; -1037 has not passed it and
    // -1038 has.
    g.pupilMove(0);
    QVERIFY(g.upperRowChosen && !g.openChosenDoor);
    g.pupil()->y = -1038;
    g.pupilMove(0);
    QVERIFY(!g.upperRowChosen && g.openChosenDoor);
    // finishFrame turns the pending openChosenDoor into a FrameResult listing the door. It also
    // sets backFromUpperRow and clears openChosenDoor, so the door opens once.
    const FrameResult r = g.finishFrame();
    QCOMPARE(r.openDoors, QList<Door>{Door::Degrees});
    QVERIFY(g.backFromUpperRow);
    QVERIFY(!g.openChosenDoor);
}

void TestMazeModel::middleRowNeedsPointerNearAndAnyDoor()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    // Counsel chosen; the pupil stands in the professions door's window
    // (66.67 < X < 136.67), below the row's bottom (-368.67).
    place(g, 100, -369);
    g.doors[size_t(Door::Counsel)].chosen = true;
    g.middleRowChosen = true;
    g.targetY = -5000;

    g.updateCursor(QPoint(476 + 100 + 70, 300)); // 70 to the right: not strictly inside
    g.pupilMove(0);
    QVERIFY(!g.walk.up);
    g.updateCursor(QPoint(476 + 100 - 69, 300));
    g.pupilMove(0);
    // The pupil goes up through the professions door's window although counsel is the chosen door.
    // Only the chosen door shows puer3.
    QVERIFY(g.walk.up);
    QCOMPARE(g.doorSprite(Door::Counsel)->pictureName(), QStringLiteral("puer3"));
    QCOMPARE(g.doorSprite(Door::Professions)->pictureName(), QStringLiteral("puertaB"));

    g.pupil()->y = -368; // not above the row's bottom
    g.walk = {};
    g.pupilMove(0);
    QVERIFY(!g.walk.up);

    // At Y -690 the middle row's section opens, and finishFrame reports counsel and sets
    // backFromMiddleRow.
    g.pupil()->y = -690;
    g.pupilMove(0);
    QVERIFY(g.openChosenDoor);
    QCOMPARE(g.finishFrame().openDoors, QList<Door>{Door::Counsel});
    QVERIFY(g.backFromMiddleRow);
}

void TestMazeModel::litDoorOpensWhenEntered()
{
    // The door is chosen under the pointer, so it is lit when the pupil
    // reaches it; entering shows it open all the same.
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 100, -400);
    // The mouse's world point is X 100 + 496 - 476 = 120 and Y -400 + 200 - 300 = -500, which
    // lights the professions door.
    const QPoint overProfessions(476 + 20, 300 - 100);
    g.frame(overProfessions);
    QCOMPARE(g.doorSprite(Door::Professions)->pictureName(), QStringLiteral("puerta22"));
    g.doubleClick();
    // With professions chosen, a pupil inside its window turns up, and the door switches from its
    // lit picture to puer3.
    g.pupilMove(0);
    QVERIFY(g.walk.up);
    QCOMPARE(g.doorSprite(Door::Professions)->pictureName(), QStringLiteral("puer3"));
}

void TestMazeModel::newChoiceReplacesOld()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 0, -400);
    // World point (0 + 400 - 476, -400 + 200 - 300) = (-76, -500), inside the counsel door's
    // -110..10 by -538.67..-368.67.
    g.frame(QPoint(400, 200)); // over the counsel door
    g.doubleClick();
    place(g, -500, -860);
    // Over the degrees door: cursor world (-500 + mx - 476, -860 + my - 300).
    g.frame(QPoint(476 - 48 + 10, 300 - 27 + 10));
    QVERIFY(g.doors[size_t(Door::Degrees)].hover);
    // The new double-click drops the earlier door and its row before choosing degrees and the
    // upper row, and the pupil's z becomes 4.
    g.doubleClick();
    QVERIFY(!g.doors[size_t(Door::Counsel)].chosen);
    QVERIFY(!g.middleRowChosen);
    QVERIFY(g.doors[size_t(Door::Degrees)].chosen);
    QVERIFY(g.upperRowChosen);
    QCOMPARE(g.pupil()->z, 4);

    // -1040 is past the upper row's opening line at -1037.33, so finishFrame opens degrees.
    g.pupil()->y = -1040;
    g.pupilMove(0);
    QCOMPARE(g.finishFrame().openDoors, QList<Door>{Door::Degrees});
}

void TestMazeModel::walkOutAfterSection()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    // Sets the state after returning from the upper row's section, with degrees still chosen and
    // the target below.
    place(g, -520, -1040);
    g.doors[size_t(Door::Degrees)].chosen = true;
    g.backFromUpperRow = true;
    g.targetY = 5000;
    // The pupil walks down out of the section, and the door shows puer3 while he passes through
    // it.
    g.pupilMove(0);
    QVERIFY(g.walk.down && !g.walk.up);
    QCOMPARE(g.doorSprite(Door::Degrees)->pictureName(), QStringLiteral("puer3"));
    g.pupil()->y = -788; // row Y + 100 = -787.33
    g.pupilMove(0);
    QVERIFY(g.backFromUpperRow);
    // At -787, past -787.33, the return ends: backFromUpperRow and the door choice are both
    // cleared.
    g.pupil()->y = -787;
    g.pupilMove(0);
    QVERIFY(!g.backFromUpperRow);
    QVERIFY(!g.doors[size_t(Door::Degrees)].chosen);
}

void TestMazeModel::zoomOutSteps_data()
{
    QTest::addColumn<int>("transitionClass");
    QTest::addColumn<int>("count");
    QTest::addColumn<QRect>("second");
    QTest::addColumn<QRect>("last");
    // Each list starts with the 1x1 rect at (0, 767), and the checked rects all end at y + height
    // = 768; for example, class 25's second step is (0, 757, 14, 11). Classes 0 and 51 give the
    // same 16 steps, while 25 gives 79 and 40 gives 171.
    QTest::newRow("class 25") << 25 << 79 << QRect(0, 757, 14, 11) << QRect(0, 768 - 781, 1015, 781);
    QTest::newRow("class 40") << 40 << 171 << QRect(0, 762, 7, 6) << QRect(0, 768 - 851, 1021, 851);
    QTest::newRow("class 0") << 0 << 16 << QRect(0, 717, 66, 51) << QRect(0, 768 - 751, 976, 751);
    QTest::newRow("class 51") << 51 << 16 << QRect(0, 717, 66, 51) << QRect(0, 768 - 751, 976, 751);
}

void TestMazeModel::zoomOutSteps()
{
    QFETCH(int, transitionClass);
    QFETCH(int, count);
    QFETCH(QRect, second);
    QFETCH(QRect, last);
    const QList<QRect> steps = maze::zoomOutSteps(transitionClass);
    QCOMPARE(steps.size(), count);
    QCOMPARE(steps.first(), QRect(0, 767, 1, 1));
    QCOMPARE(steps.at(1), second);
    QCOMPARE(steps.last(), last);
}

void TestMazeModel::missingPictureFailsBuild()
{
    PictureCollection first, second;
    // Fills both collections, and the test then copies the second one into lacking under other
    // names.
    fillMazeCollections(first, second);
    PictureCollection lacking;
    // Every picture except tabla1 is copied under an upper-case name, so build has to match names
    // regardless of case.
    for (const QString &name : second.names())
        if (name != QLatin1String("tabla1"))
            lacking.add(name.toUpper(), *second.find(name)); // names match in any case
    MazeGame game(first, lacking, {});
    QString missing;
    // The build fails and reports the missing picture in lower case, as it asked for it.
    QVERIFY(!game.build(&missing));
    QCOMPARE(missing, QStringLiteral("tabla1"));
    lacking.add(QStringLiteral("TABLA1"), *second.find(QStringLiteral("tabla1")));
    // With TABLA1 added the same game builds, and a successful build clears the name left by the
    // failed call.
    QVERIFY(game.build(&missing));
    QVERIFY(missing.isEmpty());
}

void TestMazeModel::viewKeepsPupilCentred()
{
    MazeFixture f;
    MazeGame &g = *f.game;
    place(g, 123.4, -456.7);
    g.pupilMove(0);
    // The offset keeps the pupil at screen (476, 300), which is 512 - 36 and 384 - 84. Here that
    // offset is (352.6, 756.7).
    QCOMPARE(g.engine().offset, QPointF(512 - 123.4 - 36, 384 + 456.7 - 84));
    // The minimap corner follows the pupil.
    const ImageSprite *lupa = g.find(QStringLiteral("lupa"));
    // lupa X = 123.4 - 482 + 110 = -248.6.
    QCOMPARE(lupa->x, 123.4 - 482 + 110);
    QCOMPARE(g.find(QStringLiteral("puertaS"))->y, lupa->y + 40 - 1);
    // zoom X is rounded half to even: 123.4 - 374 = -250.6 gives -251.
    QCOMPARE(g.find(QStringLiteral("zoom"))->x, double(roundEven(123.4 - 374)));
    // For X, sign X -153.33 is taken as -153, plus half the sign width 75, minus half the text
    // width 20, plus 476 with the pupil at X 0, giving 378. For Y, -890 plus half the sign height
    // 17, plus 400 for the pupil, minus half the text height 7, plus 300 gives -180.
    QCOMPARE(signTextAnchor(-153.33, -890.0, QSize(150, 34), 0, -400, QSize(41, 15)),
        QPoint(-153 + 75 - 20 + 476, -890 + 17 + 400 - 7 + 300));
}

void TestMazeModel::signTextsCopiedOrLive()
{
    PictureCollection first, second;
    fillMazeCollections(first, second);
    // The assertions below read line n as T<n>a before the loop and T<n>b after it.
    NumberedTexts texts(QStringLiteral("T%1a"));
    MazeGame game(first, second, texts);
    QVERIFY(game.build());
    for (int n = 1; n <= 749; ++n)
        texts.with(n, QStringLiteral("T%1b").arg(n));
    QStringList shown;
    for (const SignText &t : game.signTexts())
        shown.append(t.text);
    // Lines 2, 587 and 588 are read at each frame; the others were copied at creation.
    QVERIFY(shown.contains(QStringLiteral("T79a T2b")));
    QVERIFY(shown.contains(QStringLiteral("T587b")));
    QVERIFY(shown.contains(QStringLiteral("T588b")));
    QVERIFY(shown.contains(QStringLiteral("T299a")));
    QCOMPARE(shown.count(QStringLiteral("T511a")), 2);
    // Each sign text refers to a sign index that exists.
    for (const SignText &t : game.signTexts())
        QVERIFY(game.sign(t.signIndex));
}

// QTEST_APPLESS_MAIN runs the tests without a QApplication. The moc include below is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestMazeModel)
#include "tst_maze_model.moc"
