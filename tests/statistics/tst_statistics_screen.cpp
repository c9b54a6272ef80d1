#include "chartsmodule/barchartview.h"
#include "platform/chartloader.h"
#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "screenkit/screennames.h"
#include "statistics/statisticsscreen.h"
#include "store/datastore.h"
#include "support/screenfixture.h"
#include "support/stderrcapture.h"

#include <QApplication>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLibraryInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

namespace {

struct Fixture : ScreenFixture
{
    QTemporaryDir folder;

    Fixture()
    {
        for (int n = 1; n <= 749; ++n)
            store.TextValues.set(n, QStringLiteral("T%1").arg(n));
        // "fp": a header and twelve titles; title t+1 is taught by t centres.
        store.GsTitles.set(++store.GsTitleCount, QStringLiteral("-Familia"));
        for (int t = 1; t <= 12; ++t)
            store.GsTitles.set(++store.GsTitleCount, QStringLiteral("Ciclo %1").arg(t));
        QByteArray bytes(CentreTitleBlock::Bytes, '\0');
        int record = 0;
        for (int t = 1; t <= 12; ++t)
            for (int k = 0; k < t; ++k) {
                char *entry = bytes.data() + record++ * CentreTitleBlock::EntryIntegers * 4;
                qToLittleEndian<qint32>(1, entry);
                qToLittleEndian<qint32>(t + 1, entry + 4);
            }
        store.CentreGsTitles.slot(1)->setBytes(bytes.constData());
        store.PlaceCentreCount1 = record;

        context.guideFolder = folder.path();
    }

    void write(const QString &name, const QByteArray &contents)
    {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    void writeFamilies()
    {
        QByteArray families;
        QByteArray figures;
        for (int f = 1; f <= 10; ++f) {
            families += QByteArray(1, char('A' + f - 1)) + "Familia " + QByteArray::number(f) + "\r\n";
            // Family 4 leads the studies; family 7's jobs column is broken.
            const double studies = f == 4 ? 13.9 : 10 - f * 0.5;
            figures += QStringLiteral("%1%2\r\n")
                           .arg(studies, 5, 'f', 1)
                           .arg(f == 7 ? QStringLiteral("  x  ") : QStringLiteral("%1").arg(f + 2.0, 5, 'f', 1))
                           .toLatin1();
        }
        figures += "\r\n";
        families += "\r\n020509Otra tabla\r\n";
        write(QStringLiteral("familias"), families);
        write(QStringLiteral("fami_estad.txt"), figures);
    }
};

QStringList informed(const RecordingDialogs &dialogs)
{
    QStringList texts;
    for (const auto &asked : dialogs.asked)
        if (asked.kind == QLatin1String("inform"))
            texts.append(asked.text);
    return texts;
}

int runTimer(TEstadisticas &screen)
{
    int ticks = 0;
    while (screen.timer()->isActive() && ticks < 2000) {
        screen.Timer1Timer();
        ++ticks;
    }
    return ticks;
}

} // namespace

class StatisticsScreenTest : public QObject
{
    Q_OBJECT
private slots:
    // The charts are linked in here, as the module is not next to this program.
    void init() { chartloader::useFactory(&chartsmodule::makeBarChart); }

    void creation();
    void centresChartGrowsTheChosenTitle();
    void familiesChartReportsBadDecimals();
    void studiesJobsChartAndWheel();
    void missingFileKeepsTheWindowHidden();
    void backShowsTheHigherTrainingScreen();
    void chartsFromTheModuleOrWordsInTheirPlace_data();
    void chartsFromTheModuleOrWordsInTheirPlace();
};

void StatisticsScreenTest::creation()
{
    Fixture f;
    TEstadisticas screen(f.context);
    QCOMPARE(screen.objectName(), screens::Statistics);
    QCOMPARE(screen.size(), QSize(1024, 768));
    QVERIFY(screen.component(QStringLiteral("PanelEst1"))->isHidden());
    QVERIFY(screen.component(QStringLiteral("PanelEst2"))->isHidden());
    QCOMPARE(screen.component(QStringLiteral("PanelEst1"))->pos(), QPoint(100, 160));
    QCOMPARE(screen.component(QStringLiteral("PanelEst2"))->pos(), QPoint(70, 90));
    QCOMPARE(
        qobject_cast<QLabel *>(screen.component(QStringLiteral("LabelExplica1")))->text(), QStringLiteral("T234 T235"));
    QCOMPARE(screen.timer()->interval(), 50);
    // The higher-training screen calls the charts by name.
    for (const char *slot : {"labelEstad1Click()", "labelEstad3Click()", "labelEstad4Click()"})
        QVERIFY(screen.metaObject()->indexOfSlot(slot) >= 0);
}

void StatisticsScreenTest::centresChartGrowsTheChosenTitle()
{
    Fixture f;
    f.flags.ChosenGsTitle = 4; // "Ciclo 3": 3 centres, ranked 10th of 12
    TEstadisticas screen(f.context);
    screen.labelEstad1Click();
    QVERIFY(!screen.component(QStringLiteral("PanelEst1"))->isHidden());
    QVERIFY(screen.component(QStringLiteral("PanelEst2"))->isHidden());
    QCOMPARE(
        qobject_cast<QLabel *>(screen.component(QStringLiteral("LabelEstadTitulo1")))->text(), QStringLiteral("T228"));
    QCOMPARE(
        qobject_cast<QLabel *>(screen.component(QStringLiteral("LabelEstadTitulo2")))->text(), QStringLiteral("T226"));
    auto *scroll = qobject_cast<QScrollBar *>(screen.component(QStringLiteral("Scroll1")));
    QCOMPARE(scroll->maximum(), 4);
    QCOMPARE(scroll->value(), 4); // 10 - 4 is 6, kept within the range
    const QStringList labels = screen.barLabels(QStringLiteral("Chart"));
    QCOMPARE(labels.size(), 9);
    QCOMPARE(labels.first(), QStringLiteral("12.-Ciclo 1"));
    QCOMPARE(labels.last(), QStringLiteral("4.-Ciclo 9"));
    QCOMPARE(screen.axisMaximum(QStringLiteral("Chart")), 20 + 1.2 * 9); // 9 centres x 1.05 = 9
    QVERIFY(screen.timer()->isActive());

    QVERIFY(runTimer(screen) > 2);
    QCOMPARE(screen.barValues(QStringLiteral("Series3")).at(2), 3.0); // "10.-Ciclo 3"
    QCOMPARE(screen.valueText(QStringLiteral("Series3"), 8), QStringLiteral("9"));
}

void StatisticsScreenTest::familiesChartReportsBadDecimals()
{
    Fixture f;
    f.writeFamilies();
    f.flags.StatisticsFamily = 4;
    TEstadisticas screen(f.context);
    screen.labelEstad3Click();
    QCOMPARE(informed(f.dialogs), QStringList({"problema decimales"}));
    QCOMPARE(
        qobject_cast<QLabel *>(screen.component(QStringLiteral("LabelEstadTitulo1")))->text(), QStringLiteral("T231"));
    QCOMPARE(
        qobject_cast<QLabel *>(screen.component(QStringLiteral("LabelEstadTitulo2")))->text(), QStringLiteral("%"));
    const QStringList labels = screen.barLabels(QStringLiteral("Chart"));
    QCOMPARE(labels.size(), 9);
    QCOMPARE(labels.last(), QStringLiteral("1.-Familia 4"));
    QCOMPARE(labels.at(7), QStringLiteral("2.-Familia 1"));
    QCOMPARE(screen.valueText(QStringLiteral("Series3"), 8), QStringLiteral("14 %"));
    QCOMPARE(screen.axisMaximum(QStringLiteral("Chart")), 5 + 1.2 * 13.9);
    runTimer(screen);
    QCOMPARE(screen.barValues(QStringLiteral("Series3")).at(8), 13.9);
}

void StatisticsScreenTest::studiesJobsChartAndWheel()
{
    Fixture f;
    f.writeFamilies();
    f.flags.StatisticsFamily = 7;
    TEstadisticas screen(f.context);
    screen.labelEstad4Click();
    QVERIFY(screen.component(QStringLiteral("PanelEst1"))->isHidden());
    QVERIFY(!screen.component(QStringLiteral("PanelEst2"))->isHidden());
    QCOMPARE(informed(f.dialogs).size(), 1);
    auto *scroll = qobject_cast<QScrollBar *>(screen.component(QStringLiteral("Scroll")));
    QCOMPARE(scroll->maximum(), 4);
    QCOMPARE(scroll->value(), 4);
    QCOMPARE(screen.barLabels(QStringLiteral("Chart1")),
        QStringList({"Familia 10", "Familia 9", "Familia 8", "Familia 7", "Familia 6", "Familia 5", "Familia 4"}));
    runTimer(screen);
    QCOMPARE(screen.barValues(QStringLiteral("Series1")).at(3), 6.5);
    QCOMPARE(screen.barValues(QStringLiteral("Series2")).at(3), 0.0); // the broken jobs field
    QCOMPARE(screen.valueText(QStringLiteral("Series2"), 0), QStringLiteral("12,0 %"));

    // The percentage axis reads "0 %", "5 %", ... as drawn.
    screen.show();
    QApplication::processEvents();
    QStringList axisLabels;
    auto *view = qobject_cast<QGraphicsView *>(screen.component(QStringLiteral("Chart1")));
    QVERIFY(view);
    for (QGraphicsItem *item : view->scene()->items()) {
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible())
            axisLabels << text->toPlainText();
    }
    QVERIFY2(axisLabels.contains(QStringLiteral("0 %")), qPrintable(axisLabels.join(QLatin1Char('|'))));
    QVERIFY(axisLabels.filter(QStringLiteral("%%")).isEmpty());
    screen.hide();

    // One notch up: one family up; beyond the range the window stays.
    screen.FormMouseWheel(120);
    QCOMPARE(scroll->value(), 3);
    QCOMPARE(screen.barLabels(QStringLiteral("Chart1")).last(), QStringLiteral("Familia 3"));
    screen.FormMouseWheel(-120 * 5);
    QCOMPARE(scroll->value(), 4);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(screen.component(QStringLiteral("Chart1")), &wheel);
    QCOMPARE(scroll->value(), 3);
}

void StatisticsScreenTest::missingFileKeepsTheWindowHidden()
{
    Fixture f;
    f.write(QStringLiteral("familias"), "1Deportes\r\n");
    TEstadisticas screen(f.context);
    screen.labelEstad4Click();
    QCOMPARE(informed(f.dialogs).size(), 1);
    QVERIFY(informed(f.dialogs).first().contains(QStringLiteral("fami_estad.txt")));
    QVERIFY(!screen.timer()->isActive());
    screen.show();
    QVERIFY(!screen.isVisible());
    // The centres chart needs no file: the window shows again.
    screen.labelEstad1Click();
    screen.show();
    QVERIFY(screen.isVisible());
}

void StatisticsScreenTest::backShowsTheHigherTrainingScreen()
{
    Fixture f;
    TEstadisticas screen(f.context);
    screen.labelEstad1Click();
    screen.ButtonRetroEstaClick();
    QCOMPARE(f.navigator.calls, QList<QString>({"hide:Estadisticas", "show:Form8"}));
    QVERIFY(!screen.timer()->isActive());
}

void StatisticsScreenTest::chartsFromTheModuleOrWordsInTheirPlace_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason"); // empty: the module's charts are drawn
    QTest::newRow("the module") << QStringLiteral(TRAMVEL_CHARTS_MODULE_PATH) << QString();
    // This test program has no module beside it.
    QTest::newRow("next to the program") << QString()
                                         << QCoreApplication::applicationDirPath() +
            QStringLiteral("/libtramvel_charts.so is missing");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/libtramvel_charts.so")
                             << QStringLiteral("/nonexistent/libtramvel_charts.so is missing");
    QTest::newRow("another library") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
            QStringLiteral("/libQt6Core.so.6")
                                     << QStringLiteral("is not this program's charts module");
    // Qt Charts missing from the system, say: the package is named.
    QTest::newRow("a library the system lacks") << QStringLiteral(MODULE_NEEDING_MISSING_LIBRARY)
                                                << QStringLiteral("the system package libtramvelgone3 is missing");
}

// Without a usable charts module every chart opens, scrolls and grows with
// the pupil's words in the chart's place, and standard error says why once.
void StatisticsScreenTest::chartsFromTheModuleOrWordsInTheirPlace()
{
    QFETCH(QString, module);
    QFETCH(QString, reason);
    Fixture f;
    f.writeFamilies();
    f.flags.ChosenGsTitle = 4;
    f.flags.StatisticsFamily = 7;
    chartloader::useModule(module);

    StderrCapture err;
    TEstadisticas screen(f.context);
    QStringList shown;
    for (const auto &[open, chart] :
        {std::pair{&TEstadisticas::labelEstad1Click, "Chart"}, std::pair{&TEstadisticas::labelEstad3Click, "Chart"},
            std::pair{&TEstadisticas::labelEstad4Click, "Chart1"}}) {
        (screen.*open)();
        screen.show();
        QApplication::processEvents();
        runTimer(screen);
        screen.FormMouseWheel(120);
        QWidget *place = screen.component(QLatin1String(chart));
        QVERIFY(place && place->isVisible());
        if (reason.isEmpty()) {
            QVERIFY(qobject_cast<QGraphicsView *>(place));
            QVERIFY(!screen.barLabels(QLatin1String(chart)).isEmpty());
        } else {
            auto *words = qobject_cast<QLabel *>(place);
            QVERIFY(words);
            QCOMPARE(words->text(), QStringLiteral("T688"));
            QVERIFY(screen.barLabels(QLatin1String(chart)).isEmpty());
            QCOMPARE(screen.valueText(QStringLiteral("Series1"), 0), QString());
        }
        screen.hide();
    }
    const QStringList lines = err.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (reason.isEmpty()) {
        QVERIFY2(lines.filter(QStringLiteral("charts")).isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(lines.filter(QStringLiteral("charts")).size(), 1);
        const QString line = lines.filter(QStringLiteral("charts")).first();
        QVERIFY2(line.startsWith(QStringLiteral("tramvel13_14: the charts are off: ")), qPrintable(line));
        QVERIFY2(line.contains(reason), qPrintable(line));
    }
}

QTEST_MAIN(StatisticsScreenTest)
#include "tst_statistics_screen.moc"
