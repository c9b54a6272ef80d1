#include "statistics/statisticsmodel.h"
#include "store/datastore.h"

#include <QtEndian>
#include <QtTest>

#include <map>

namespace {

// Centre records of one place file: each a list of GS title numbers.
void setCentres(DataStore &store, int file, const QList<QList<int>> &records)
{
    QByteArray bytes(CentreTitleBlock::Bytes, '\0');
    for (int r = 0; r < records.size(); ++r) {
        char *entry = bytes.data() + r * CentreTitleBlock::EntryIntegers * 4;
        qToLittleEndian<qint32>(qint32(records[r].size()), entry);
        for (int k = 0; k < records[r].size(); ++k)
            qToLittleEndian<qint32>(records[r][k], entry + (k + 1) * 4);
    }
    store.CentreGsTitles.slot(file)->setBytes(bytes.constData());
    int *counts[] = {
        &store.PlaceCentreCount1, &store.PlaceCentreCount2, &store.PlaceCentreCount3, &store.PlaceCentreCount4};
    *counts[file - 1] = int(records.size());
}

// "fp": two families, five titles.
//   1 -Fam A   2 Alpha   3 Beta   4 -Fam B   5 Gamma   6 Delta   7 Epsilon
DataStore centresStore()
{
    DataStore store;
    const char *lines[] = {"-Fam A", "  Alpha  ", "Beta", "-Fam B", "Gamma", "Delta", "Epsilon"};
    for (const char *line : lines)
        store.GsTitles.set(++store.GsTitleCount, QString::fromUtf8(line));
    return store;
}

// A "fami_estad.txt" line: studies in columns 1-5, jobs in 6-10.
QString figures(double studies, double jobs)
{
    return QStringLiteral("%1%2").arg(studies, 5, 'f', 1).arg(jobs, 5, 'f', 1);
}

QStringList familyNames(int n)
{
    QStringList lines;
    for (int f = 1; f <= n; ++f)
        lines.append(QStringLiteral("%1Familia %2").arg(QChar('A' + f - 1)).arg(f));
    return lines;
}

// n families whose studies values fall as f grows (so the ranking is family order).
QStringList fallingFigures(int n)
{
    QStringList lines;
    for (int f = 1; f <= n; ++f)
        lines.append(figures(40 - f, f));
    return lines;
}

QList<int> windowItems(const StatisticsModel &model, int position)
{
    QList<int> items;
    for (const StatisticsBar &bar : model.window(position))
        items.append(bar.item);
    return items;
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

class StatisticsModelTest : public QObject
{
    Q_OBJECT
private slots:
    void growSteps_data();
    void growSteps();
    void decimals_data();
    void decimals();
    void valueTexts();
    void wheel();
    void tableLinesStopAtBlankAndCapacity();

    void centresCountRankAndName();
    void centresIgnoreTitleNumbersOutsideTheTable();
    void centresPositionsAfterHeadersLeave();

    void openingWindow_data();
    void openingWindow();
    void windowLabelsAndAxis();
    void fewerItemsThanTheWindow();

    void familiesRankedWithBadFields();
    void badFieldKeepsThatFamilysValue();
    void emptyLineEndsTheFigures();

    void growsTwiceOnChartsAB();
    void studiesThenJobsOnChartC();
    void growingBarFollowsTheScroll();
};

void StatisticsModelTest::growSteps_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("step");
    const std::pair<double, double> percent[] = {{0, 0.01}, {0.5, 0.01}, {0.51, 0.05}, {1, 0.05}, {1.2, 0.1}, {3, 0.1},
        {5, 0.2}, {7, 0.3}, {7.5, 0.4}, {9, 0.4}, {11, 0.5}, {11.1, 0.6}};
    for (const auto &[target, step] : percent)
        QTest::addRow("percent %g", target) << true << target << step;
    const std::pair<double, double> counts[] = {{0, 0.2}, {2, 0.2}, {3, 1}, {5, 1}, {6, 2}, {50, 2}, {51, 5}, {100, 5},
        {200, 10}, {201, 15}, {500, 15}, {800, 20}, {801, 50}};
    for (const auto &[target, step] : counts)
        QTest::addRow("count %g", target) << false << target << step;
}

void StatisticsModelTest::growSteps()
{
    QFETCH(bool, percent);
    QFETCH(double, target);
    QFETCH(double, step);
    QCOMPARE(StatisticsModel::growStep(target, percent), step);
}

void StatisticsModelTest::decimals_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("blanks around") << "  3.5" << true << 3.5;
    QTest::newRow("whole") << " 12  " << true << 12.0;
    QTest::newRow("no leading digit") << ".5" << true << 0.5;
    QTest::newRow("negative") << "-2.0" << true << -2.0;
    QTest::newRow("comma") << "3,5" << false << 0.0;
    QTest::newRow("empty") << "     " << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
}

void StatisticsModelTest::decimals()
{
    QFETCH(QString, field);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto parsed = StatisticsModel::parseDecimal(field);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void StatisticsModelTest::valueTexts()
{
    using F = StatisticsValueFormat;
    const struct
    {
        double value;
        F format;
        const char *text;
    } cases[] = {
        {13.9, F::WholePercent, "14 %"},
        {0.2, F::WholePercent, "0 %"},
        {2.5, F::WholePercent, "3 %"},
        {13.94, F::OneDecimal, "13,9 %"},
        {12, F::OneDecimal, "12,0 %"},
        {7.5, F::OneDecimal, "7,5 %"},
        {21, F::Plain, "21"},
        {0, F::Plain, "0"},
    };
    for (const auto &c : cases)
        QCOMPARE(StatisticsModel::formatValue(c.value, c.format), QString::fromUtf8(c.text));
}

void StatisticsModelTest::wheel()
{
    // Towards the user (negative delta) moves the window down the ranking.
    QCOMPARE(StatisticsModel::wheelPositions(-120), 1);
    QCOMPARE(StatisticsModel::wheelPositions(120), -1);
    QCOMPARE(StatisticsModel::wheelPositions(-360), 3);
    QCOMPARE(StatisticsModel::wheelPositions(60), 0);
}

void StatisticsModelTest::tableLinesStopAtBlankAndCapacity()
{
    QCOMPARE(StatisticsModel::tableLines({" a ", "b", "   ", "c"}), QStringList({" a ", "b"}));
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many.append(QStringLiteral("x"));
    QCOMPARE(StatisticsModel::tableLines(many).size(), StatisticsModel::Capacity);
}

void StatisticsModelTest::centresCountRankAndName()
{
    DataStore store = centresStore();
    // Gamma: 20 centres; Alpha and Delta 2 each (Alpha first in "fp"); Beta 1; Epsilon 0.
    QList<QList<int>> records;
    for (int i = 0; i < 19; ++i)
        records.append(QList<int>{5});
    records.append(QList<int>{6, 2, 5});
    setCentres(store, 1, records);
    setCentres(store, 4, {{2, 3}, {6}});

    StatisticsModel model;
    model.openCentres(store, 6);
    QCOMPARE(model.chart(), StatisticsChart::Centres);
    QCOMPARE(model.count(), 5);
    const QStringList names = {"Gamma", "Alpha", "Delta", "Beta", "Epsilon"};
    const QList<double> values = {21, 2, 2, 1, 0}; // counts x 1.05, rounded: 20 -> 21, 0 stays 0
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(model.name(k), names[k - 1]);
        QCOMPARE(model.value(k), values[k - 1]);
    }
    QCOMPARE(model.positionOf(6), 3);
    QCOMPARE(model.chosen(), 3);
}

void StatisticsModelTest::centresIgnoreTitleNumbersOutsideTheTable()
{
    DataStore store = centresStore();
    setCentres(store, 2, {{0, 171, 5000, -3, 5}, {170}});
    StatisticsModel model;
    model.openCentres(store, 5);
    QCOMPARE(model.name(1), QStringLiteral("Gamma"));
    QCOMPARE(model.value(1), 1.0);
}

void StatisticsModelTest::centresPositionsAfterHeadersLeave()
{
    // Nobody teaches Epsilon: it ranks among the headers, which then leave.
    DataStore store = centresStore();
    setCentres(store, 3, {{2}, {3}, {5}});
    StatisticsModel model;
    model.openCentres(store, 7);
    QCOMPARE(model.count(), 5);
    QCOMPARE(model.name(5), QStringLiteral("Epsilon"));
    QCOMPARE(model.positionOf(7), 5);
    QCOMPARE(model.chosen(), 5);
    QCOMPARE(model.positionOf(1), 0); // a header has no position
    // A header or an unset title centres the first bar.
    model.openCentres(store, 4);
    QCOMPARE(model.chosen(), 1);
    model.openCentres(store, 0);
    QCOMPARE(model.chosen(), 1);
}

void StatisticsModelTest::openingWindow_data()
{
    QTest::addColumn<bool>("studiesJobs");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    // 20 families ranked in family order. Charts A/B: 9 bars (p+8 .. p);
    // chart C: 7 bars (p+6 .. p); the chosen bar's index counts from the bottom.
    for (int c = 1; c <= 5; ++c)
        QTest::addRow("B first five %d", c) << false << c << 1 << 9 - c;
    QTest::newRow("B middle") << false << 10 << 6 << 4;
    QTest::newRow("B last window starts") << false << 16 << 12 << 4;
    QTest::newRow("B near end") << false << 17 << 12 << 3;
    QTest::newRow("B last") << false << 20 << 12 << 0;
    QTest::newRow("C first") << true << 1 << 1 << 6;
    QTest::newRow("C fourth") << true << 4 << 1 << 3;
    QTest::newRow("C middle") << true << 9 << 6 << 3;
    QTest::newRow("C last") << true << 20 << 14 << 0;
    QTest::newRow("C beyond the families") << true << 60 << 14 << 0;
}

void StatisticsModelTest::openingWindow()
{
    QFETCH(bool, studiesJobs);
    QFETCH(int, family);
    QFETCH(int, position);
    QFETCH(int, index);
    StatisticsModel model;
    if (studiesJobs)
        model.openStudiesJobs(familyNames(20), fallingFigures(20), family);
    else
        model.openFamilies(familyNames(20), fallingFigures(20), family);
    QCOMPARE(model.openingPosition(), position);
    QCOMPARE(model.scrollMaximum(), studiesJobs ? 14 : 12);
    QCOMPARE(model.barIndex(position), index);
    QCOMPARE(model.window(position).size(), studiesJobs ? 7 : 9);
    QCOMPARE(model.window(position).last().item, position); // the top bar
}

void StatisticsModelTest::windowLabelsAndAxis()
{
    DataStore store = centresStore();
    setCentres(store, 1, {{5, 2}, {5}});
    StatisticsModel model;
    model.openCentres(store, 5);
    const QList<StatisticsBar> bars = model.window(1);
    QCOMPARE(bars.size(), 5);
    QCOMPARE(bars.last().label, QStringLiteral("1.-Gamma"));
    QCOMPARE(bars.at(2).label, QStringLiteral("3.-Beta"));
    QCOMPARE(model.axisMaximum(1), 20 + 1.2 * 2);

    model.openFamilies(familyNames(12), fallingFigures(12), 1);
    QCOMPARE(model.window(3).last().label, QStringLiteral("3.-Familia 3"));
    QCOMPARE(model.axisMaximum(3), 5 + 1.2 * 37);
    model.openStudiesJobs(familyNames(12), fallingFigures(12), 1);
    QCOMPARE(model.window(2).last().label, QStringLiteral("Familia 2"));
    QCOMPARE(model.window(2).last().second, 2.0);
}

void StatisticsModelTest::fewerItemsThanTheWindow()
{
    StatisticsModel model;
    model.openFamilies(familyNames(3), fallingFigures(3), 3);
    QCOMPARE(model.scrollMaximum(), 1);
    QCOMPARE(windowItems(model, 1), QList<int>({3, 2, 1}));
    QCOMPARE(windowItems(model, 5), QList<int>({3, 2, 1}));
    QCOMPARE(model.barIndex(1), 0);

    model.openStudiesJobs(familyNames(3), {}, 2);
    QCOMPARE(model.count(), 0);
    QVERIFY(model.window(1).isEmpty());
    QVERIFY(!model.growing());
    QVERIFY(!model.tick());
    QCOMPARE(model.barIndex(1), -1);
}

void StatisticsModelTest::familiesRankedWithBadFields()
{
    StatisticsModel model;
    const QStringList families = {"1Deportes", "2Administración", "3Agraria", "4Artes Gráficas"};
    // Columns count from the line's start: "  6.5 10.4" is 6.5 and 10.4.
    const QStringList lines = {"  3.5 10.4", " 13.9 11.4", "  x.y  3.0", "  3.5"};
    // Line 3's studies and line 4's jobs are no numbers: one message each.
    QCOMPARE(model.openFamilies(families, lines, 4), 2);
    QCOMPARE(model.count(), 4);
    const QStringList names = {"Administración", "Deportes", "Artes Gráficas", "Agraria"};
    const QList<double> values = {13.9, 3.5, 3.5, 0};
    const QList<double> seconds = {11.4, 10.4, 0, 3.0};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(model.name(k), names[k - 1]);
        QCOMPARE(model.value(k), values[k - 1]);
        QCOMPARE(model.second(k), seconds[k - 1]);
    }
    QCOMPARE(model.positionOf(4), 3);
    QCOMPARE(model.chosen(), 3);
}

void StatisticsModelTest::badFieldKeepsThatFamilysValue()
{
    StatisticsModel model;
    const QStringList families = familyNames(3);
    QCOMPARE(model.openFamilies(families, {figures(1, 2), figures(9, 8), figures(5, 4)}, 1), 0);
    // Opening the centres chart in between must not leak its counts into the families.
    DataStore store = centresStore();
    setCentres(store, 1, {{5}, {5}, {5}});
    model.openCentres(store, 5);
    // Family 2's line turns bad: it keeps its own 9 and 8, whatever the ranking did.
    QCOMPARE(model.openStudiesJobs(families, {figures(1, 2), QStringLiteral("  ?    ?  "), figures(5, 4)}, 2), 2);
    QCOMPARE(model.name(2), QStringLiteral("Familia 2"));
    QCOMPARE(model.value(2), 9.0);
    QCOMPARE(model.second(2), 8.0);
    // A fresh model has nothing before: 0.
    StatisticsModel fresh;
    fresh.openStudiesJobs(families, {figures(1, 2), QStringLiteral("bad")}, 1);
    QCOMPARE(fresh.value(2), 0.0);
    QCOMPARE(fresh.second(2), 0.0);
}

void StatisticsModelTest::emptyLineEndsTheFigures()
{
    QStringList lines = fallingFigures(12);
    lines[9] = QStringLiteral("     ");
    StatisticsModel model;
    // "familias" holds 4 lines only; family 20 is beyond the 9 read.
    QCOMPARE(model.openStudiesJobs(familyNames(4), lines, 20), 0);
    QCOMPARE(model.count(), 9);
    QCOMPARE(model.name(4), QStringLiteral("Familia 4"));
    QCOMPARE(model.name(5), QString());
    QCOMPARE(model.chosen(), 9);
    QCOMPARE(model.scrollMaximum(), 3);
    model.openFamilies(familyNames(4), lines, 20);
    QCOMPARE(model.count(), 9);
    QCOMPARE(model.chosen(), 9);
}

void StatisticsModelTest::growsTwiceOnChartsAB()
{
    DataStore store = centresStore();
    setCentres(store, 1, {{5}, {5}, {5}, {5}, {5}}); // 5 centres -> value 5, step 1
    StatisticsModel model;
    model.openCentres(store, 5);
    QCOMPARE(model.step(), 1.0);
    QCOMPARE(model.window(1).last().value, 5.0); // full until the first tick
    QList<double> shown;
    int ticks = 0;
    while (model.growing() && ticks < 100) {
        model.tick();
        ++ticks;
        shown.append(model.window(1).last().value);
    }
    QCOMPARE(shown, QList<double>({0, 1, 2, 3, 4, 5, 5, 1, 2, 3, 4, 5, 5}));
    QCOMPARE(model.phase(), 0);
    QVERIFY(!model.tick());
}

void StatisticsModelTest::studiesThenJobsOnChartC()
{
    StatisticsModel model;
    model.openStudiesJobs(familyNames(8),
        {figures(1, 1), figures(7.5, 12), figures(2, 2), figures(2, 2), figures(2, 2), figures(2, 2), figures(2, 2),
            figures(2, 2)},
        2);
    QCOMPARE(model.step(), 0.4);
    const int position = model.openingPosition();
    const int index = model.barIndex(position);
    QList<double> green;
    QList<double> red;
    int ticks = 0;
    while (model.growing() && ticks < 1000) {
        const int phase = model.phase();
        model.tick();
        ++ticks;
        const StatisticsBar bar = model.window(position).at(index);
        (phase == 0 ? green : red).append(phase == 0 ? bar.value : bar.second);
        if (phase == 0)
            QCOMPARE(bar.second, 12.0); // the red bar waits at its value
    }
    // Green: 0, 0.4, ... 7.2, then exactly 7.5; red: 0.4, 0.8, ... up to 12, ending exactly at 12.
    QCOMPARE(green.size(), 20);
    QVERIFY(near(green.at(0), 0) && near(green.at(1), 0.4) && near(green.at(18), 7.2));
    QCOMPARE(green.last(), 7.5);
    QVERIFY(red.size() == 30 || red.size() == 31);
    QVERIFY(near(red.at(0), 0.4) && near(red.at(9), 4.0));
    QCOMPARE(red.last(), 12.0);
    for (int i = 1; i < red.size(); ++i)
        QVERIFY(red.at(i) > red.at(i - 1) - 1e-9);
    QCOMPARE(model.phase(), 0);
}

void StatisticsModelTest::growingBarFollowsTheScroll()
{
    StatisticsModel model;
    model.openFamilies(familyNames(20), fallingFigures(20), 10); // opens at 6, bar index 4
    for (int i = 0; i < 5; ++i)
        model.tick();
    const double grown = model.window(6).at(4).value;
    QVERIFY(grown > 0 && grown < model.value(10));
    // Scrolled one down: item 10 is one bar lower; the bar at its old index is
    // item 9 at its full value.
    QCOMPARE(model.barIndex(7), 5);
    QCOMPARE(model.window(7).at(5).value, grown);
    QCOMPARE(model.window(7).at(4).value, model.value(11));
    QCOMPARE(model.barIndex(12), -1); // scrolled out of sight
}

QTEST_APPLESS_MAIN(StatisticsModelTest)
#include "tst_statistics_model.moc"
