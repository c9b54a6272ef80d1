#include "support/screentour.h"
#include "support/textfit.h"

#include "home/mazerender.h"
#include "home/mazescreen.h"
#include "screenkit/screennames.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <memory>

// Every text on the built screens fits its place, in every language whose
// folder is installed.
class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void measuresOverflows();
    void everyScreenFits_data();
    void everyScreenFits();
    void mazeCaptionsFit_data() { everyScreenFits_data(); }
    void mazeCaptionsFit();
};

// The check itself: a caption made longer than its label is reported, with
// the label's name and text; a wrapped one that fits is not.
void TextFitTest::measuresOverflows()
{
    QWidget window;
    window.resize(300, 200);
    auto *fits = new QLabel(QStringLiteral("Cerrar"), &window);
    fits->setObjectName(QStringLiteral("LabelFits"));
    fits->setGeometry(10, 10, 200, 30);
    auto *wide = new QLabel(QStringLiteral("Cuestionario de Bachillerato"), &window);
    wide->setObjectName(QStringLiteral("LabelWide"));
    wide->setGeometry(10, 50, 40, 30);
    auto *wrapped = new QLabel(QStringLiteral("una línea que se parte en dos"), &window);
    wrapped->setObjectName(QStringLiteral("LabelWrapped"));
    wrapped->setWordWrap(true);
    wrapped->setGeometry(10, 90, 120, 60);
    auto *clipped = new QLabel(QStringLiteral("Más información ESO"), &window);
    clipped->setObjectName(QStringLiteral("LabelClipped"));
    clipped->setGeometry(250, 160, 200, 30);   // mostly past the window's edge
    window.show();

    const QList<TextOverflow> found = findTextOverflows(&window);
    QStringList names;
    for (const TextOverflow &o : found)
        names << o.component;
    QCOMPARE(names, (QStringList{QStringLiteral("LabelWide"), QStringLiteral("LabelClipped")}));
    QCOMPARE(found.first().text, QStringLiteral("Cuestionario de Bachillerato"));
    QCOMPARE(found.first().available, 40);

    wrapped->resize(120, 12);   // two lines no longer fit one line's height
    QVERIFY(findTextOverflows(&window).size() == 3);
}

void TextFitTest::everyScreenFits_data()
{
    QTest::addColumn<int>("language");
    const QDir guide(qEnvironmentVariable("TRAMVEL_INSTALL_DIR"));
    // The regional copies live in subfolders; each is checked once shipped.
    const struct { int language; const char *name; const char *folder; } languages[] = {
        {0, "castellano", nullptr}, {1, "valenciano", "catVal"}, {2, "gallego", "galego"}, {3, "euskera", "euskera"},
    };
    for (const auto &l : languages) {
        if (!l.folder || QFileInfo(guide.filePath(QString::fromLatin1(l.folder))).isDir())
            QTest::newRow(l.name) << l.language;
    }
}

void TextFitTest::everyScreenFits()
{
    QFETCH(int, language);
    const QString guide = qEnvironmentVariable("TRAMVEL_INSTALL_DIR");
    if (guide.isEmpty() || !QFileInfo::exists(QDir(guide).filePath(QStringLiteral("textos"))))
        QSKIP("no installation folder");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(guide));
    auto tour = std::make_unique<Tour>(QDir::currentPath(), QString(), language);
    QVERIFY2(tour->error().isEmpty(), qPrintable(tour->error()));
    QStringList problems;
    for (const TourStop &stop : tourStops()) {
        QVERIFY2(tour->open(stop.screen), qPrintable(stop.screen));
        stop.reach(*tour);
        for (QWidget *window : visibleWindows()) {
            for (const TextOverflow &o : findTextOverflows(window))
                problems << stop.screen + QLatin1Char(' ') + stop.state + QStringLiteral(": ") + o.describe();
        }
    }
    tour.reset();
    QDir::setCurrent(before);
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

// The maze writes its captions on the canvas, out of the widgets' reach: its
// signs and its bubble in each of the bubble's places are measured here.
void TextFitTest::mazeCaptionsFit()
{
    QFETCH(int, language);
    const QString guide = qEnvironmentVariable("TRAMVEL_INSTALL_DIR");
    if (guide.isEmpty() || !QFileInfo::exists(QDir(guide).filePath(QStringLiteral("biblio.DXG"))))
        QSKIP("no installation folder");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(guide));
    auto tour = std::make_unique<Tour>(QDir::currentPath(), QString(), language);
    QVERIFY2(tour->error().isEmpty(), qPrintable(tour->error()));
    auto *maze = qobject_cast<Tform9 *>(tour->open(screens::Maze));
    QVERIFY(maze && maze->game());
    MazeGame &game = *maze->game();
    game.introWalk = false;
    QStringList problems;
    // The hall, the four zones of the bubble and the lost corner.
    const QPointF places[] = {{20, -100}, {20, -300}, {20, -400}, {-75, -438}, {20, -700}, {1300, -700}};
    for (const QPointF at : places) {
        game.pupil()->x = at.x();
        game.pupil()->y = at.y();
        game.pupilMove(0);
        problems << mazerender::misfits(mazerender::signCaptions(game, 0))
                 << mazerender::misfits(mazerender::bubbleCaptions(game, 0));
    }
    problems.removeDuplicates();
    tour.reset();
    QDir::setCurrent(before);
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit_screen.moc"
