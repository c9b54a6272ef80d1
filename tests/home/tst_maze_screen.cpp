#include "support/numberedtexts.h"
#include "support/screenfixture.h"
#include "home/mazerender.h"
#include "home/mazescreen.h"
#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/navigationstate.h"
#include "platform/screenrequests.h"
#include "store/datastore.h"
#include "mazefixture.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers the exit question and notes whether frames were still running then.
class TimerWatchingDialogs : public RecordingDialogs
{
public:
    Tform9 *form = nullptr;
    QList<bool> timerRunningWhenAsked;
    bool confirm(const QString &caption, const QString &text) override
    {
        timerRunningWhenAsked.append(form && form->frameTimerActive());
        return RecordingDialogs::confirm(caption, text);
    }
};

struct MazeScreenFixture : ScreenFixture
{
    QTemporaryDir folder;
    TimerWatchingDialogs dialogs;

    explicit MazeScreenFixture(bool withCollections = true)
    {
        if (withCollections) {
            PictureCollection first, second;
            fillMazeCollections(first, second);
            first.save(folder.filePath(QStringLiteral("segdxg1.DXG")));
            second.save(folder.filePath(QStringLiteral("biblio.DXG")));
        }
        for (int n = 1; n <= 749; ++n)
            store.TextValues.set(n, QStringLiteral("T%1").arg(n));
        settings.CentreName = QStringLiteral("IES Prueba");
        settings.AnimationMode = true;
        context.dialogs = &dialogs;
        context.guideFolder = folder.path();
    }
};

// A double-click as widgets receive it: press, release, press, double-click, release.
void doubleClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class TestMazeScreen : public QObject
{
    Q_OBJECT
private slots:
    void framesAndTheExitQuestion();
    void mouseIsReadInTheSurface();
    void doorOpensItsSectionAndShowingAgainRestarts();
    void doorsUseTheSharedOpening();
    void zoomOutAlwaysEnds();
    void wheelActsAsAClick();
    void doubleClickComesAfterItsClicks();
    void missingCollectionEndsTheProgram();
    void restingFramesShowNothingNew();
    void captionsFitTheirSigns();
    void restingGameSleepsThroughQuietFrames();
};

void TestMazeScreen::framesAndTheExitQuestion()
{
    MazeScreenFixture f;
    Tform9 form(f.context);
    f.dialogs.form = &form;
    QVERIFY(form.isPlayable());
    QVERIFY(f.flags.GameStarted);
    form.setMouseSource([] { return QPoint(512, 384); });
    form.show();
    QVERIFY(form.frameTimerActive());
    form.frame();
    // The pupil is drawn in the middle of the surface (72x168 at 476,300).
    QCOMPARE(form.DXDraw->frontBuffer().pixel(500, 330), qRgb(200, 120, 60));
    QCOMPARE(form.game()->pupil()->y, 10 - 4.0);

    // Escape asks text line 49 with the frames stopped; No goes on.
    f.dialogs.confirmAnswers = {false, true};
    QTest::keyClick(&form, Qt::Key_Escape);
    QCOMPARE(f.dialogs.asked.size(), 1);
    QCOMPARE(f.dialogs.asked[0].text, QStringLiteral("T49"));
    QCOMPARE(f.dialogs.timerRunningWhenAsked, QList<bool>{false});
    QVERIFY(form.frameTimerActive());
    QCOMPARE(f.exits, 0);

    // Yes leaves the game for the main menu and ends the program.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.frameTimerActive());
    QVERIFY(!f.settings.AnimationMode);
    QVERIFY(f.store.AbortStart);
    QCOMPARE(f.navigator.calls, (QList<QString>{"hide:form9", "show:form0"}));
    QCOMPARE(f.exits, 1);
}

void TestMazeScreen::mouseIsReadInTheSurface()
{
    MazeScreenFixture f;
    Tform9 form(f.context);
    form.move(100, 50);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint inSurface(600, 200);
    form.game()->introWalk = false;
    QCursor::setPos(form.DXDraw->mapToGlobal(inSurface));
    if (QCursor::pos() != form.DXDraw->mapToGlobal(inSurface))
        QSKIP("this platform does not move the pointer");
    form.frame();
    MazeGame &g = *form.game();
    QCOMPARE(g.cursorWorldX(), maze::roundEven(g.pupil()->x) + inSurface.x() - 476);
    QCOMPARE(g.cursorWorldY(), maze::roundEven(g.pupil()->y) + inSurface.y() - 300);
}

void TestMazeScreen::doorOpensItsSectionAndShowingAgainRestarts()
{
    MazeScreenFixture f;
    Tform9 form(f.context, &f.requests);
    form.setMouseSource([] { return QPoint(0, 0); });
    form.show();
    MazeGame &g = *form.game();
    g.introWalk = false;
    g.doors[size_t(maze::Door::EsoQuestionnaire)].chosen = true;
    g.openChosenDoor = true;
    form.frame();
    QCOMPARE(f.navigator.calls, (QList<QString>{"hide:form9", "show:Form2"}));
    QVERIFY(!form.frameTimerActive());
    QVERIFY(g.backFromMiddleRow);

    // Coming home: one timer runs again and the game keeps its state.
    form.hide();
    form.show();
    form.show();
    QVERIFY(form.frameTimerActive());
    QCOMPARE(form.findChildren<QTimer *>().size(), 1);   // the frame timer DXTimer; none made per show
    QVERIFY(g.backFromMiddleRow);
    form.frame();
    QCOMPARE(f.navigator.calls.size(), 2);
}

void TestMazeScreen::doorsUseTheSharedOpening()
{
    MazeScreenFixture f;
    NavigationState &flags = f.flags;
    flags.QuestionnaireMode = true;
    flags.PlacesMode = true;
    RecordingScreenRequests requests;
    Tform9 form(f.context, &requests);
    form.setMouseSource([] { return QPoint(0, 0); });
    form.show();
    MazeGame &g = *form.game();
    g.introWalk = false;
    f.flags.HelpStep = 4;

    // Two doors chosen: both open, middle row first, each once, with the
    // flags and requests of the menu's doors.
    g.doors[size_t(maze::Door::InitialFp)].chosen = true;
    g.doors[size_t(maze::Door::IntermediateFp)].chosen = true;
    g.doors[size_t(maze::Door::Counsel)].chosen = true;
    g.openChosenDoor = true;
    form.frame();
    QCOMPARE(f.navigator.calls, (QList<QString>{"show:FormCon", "hide:form9", "hide:form9", "show:Form3",
                                                "hide:form9", "show:FIniPro"}));
    QCOMPARE(requests.calls,
             (QStringList{"timer:form9.DXTimer=0", "timer:form9.DXTimer=0", "timer:Form3.heli=1",
                          "visible:FIniPro.ListSelFp=1", "visible:FIniPro.BotLug=1",
                          "visible:FIniPro.BotRetrocederFP=1", "timer:form9.DXTimer=0"}));
    QVERIFY(!form.frameTimerActive());
    QVERIFY(!flags.QuestionnaireMode);
    QVERIFY(flags.GmIntroMode);
    QVERIFY(flags.TitlesMode);
    QVERIFY(!flags.PlacesMode);
    QCOMPARE(f.flags.HelpStep, 0);

    // The intro seen, the intermediate door stops the helicopter instead.
    form.hide();
    form.show();
    f.navigator.calls.clear();
    requests.calls.clear();
    form.frame();
    QCOMPARE(f.navigator.calls.size(), 0);   // nothing opens twice
    flags.HeliIntroPending = false;
    g.doors[size_t(maze::Door::IntermediateFp)].chosen = true;
    g.openChosenDoor = true;
    form.frame();
    QVERIFY(requests.calls.contains(QStringLiteral("timer:Form3.heli=0")));
}

void TestMazeScreen::zoomOutAlwaysEnds()
{
    MazeScreenFixture f;
    Tform9 form(f.context);
    form.setMouseSource([] { return QPoint(20, 740); });
    form.show();
    MazeGame &g = *form.game();
    g.introWalk = false;
    form.frame();
    QVERIFY(g.overMinimap);
    emit form.DXDraw->clicked(QPoint(20, 740));
    QVERIFY(form.transitionRunning());
    QVERIFY(!form.frameTimerActive());
    // Nothing else starts while it runs: the LOMCE corner and Escape wait.
    QTest::mouseClick(form.Label2, Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(f.navigator.calls.isEmpty());
    QVERIFY(f.dialogs.asked.isEmpty());
    int steps = 0;
    while (form.transitionRunning() && steps < 10000) {
        form.zoomStep();
        ++steps;
    }
    QCOMPARE(steps, 80);   // 79 drawn steps, then the leave
    QVERIFY(!f.settings.AnimationMode);
    QCOMPARE(f.navigator.calls, (QList<QString>{"hide:form9", "show:form0"}));
    QCOMPARE(f.exits, 0);
}

void TestMazeScreen::wheelActsAsAClick()
{
    MazeScreenFixture f;
    Tform9 form(f.context);
    form.setMouseSource([] { return QPoint(700, 300); });
    form.show();
    MazeGame &g = *form.game();
    g.introWalk = false;
    form.frame();
    QVERIFY(g.titleShown());
    const QPoint at(700, 300);
    const int pupilX = g.pupilX();
    QWheelEvent wheel(at, form.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.DXDraw, &wheel);
    QVERIFY(!g.titleShown());
    QCOMPARE(g.ringCount(), 1);
    QCOMPARE(g.targetX, 700 + pupilX - 512);
    QVERIFY(g.walk.up && g.walk.right);
}

void TestMazeScreen::doubleClickComesAfterItsClicks()
{
    MazeScreenFixture f;
    Tform9 form(f.context);
    const QPoint overCounselDoor(400, 200);
    form.setMouseSource([=] { return overCounselDoor; });
    form.show();
    MazeGame &g = *form.game();
    g.introWalk = false;
    g.pupil()->x = 0;
    g.pupil()->y = -400;
    form.frame();
    QVERIFY(g.doors[size_t(maze::Door::Counsel)].hover);

    // Both clicks walk (two rings); the double-click then chooses the door
    // and lifts the pupil to Z 4, which the second click must not undo.
    doubleClick(form.DXDraw, overCounselDoor);
    QCOMPARE(g.ringCount(), 2);
    QVERIFY(g.doors[size_t(maze::Door::Counsel)].chosen);
    QVERIFY(g.middleRowChosen);
    QCOMPARE(g.pupil()->z, 4);

    // Away from any door a double-click only walks, but still lifts the pupil.
    form.setMouseSource([] { return QPoint(900, 600); });
    form.frame();
    doubleClick(form.DXDraw, QPoint(900, 600));
    QVERIFY(g.doors[size_t(maze::Door::Counsel)].chosen);
    QCOMPARE(g.pupil()->z, 4);
}

void TestMazeScreen::missingCollectionEndsTheProgram()
{
    MazeScreenFixture f(false);
    Tform9 form(f.context);
    QVERIFY(!form.isPlayable());
    QCOMPARE(f.dialogs.asked.size(), 1);
    QCOMPARE(f.dialogs.asked[0].text, QStringLiteral("No funcionar\u00e1 la animaci\u00f3n."));
    QVERIFY(f.store.AbortStart);
    QCOMPARE(f.exits, 1);
    form.frame();   // nothing to draw, nothing breaks
    emit form.DXDraw->clicked(QPoint(10, 10));
}

// Standing still, a frame steps the model but repaints nothing beyond the
// minimap's blinking dot; walking repaints the view; a hidden game runs no
// frames.
void TestMazeScreen::restingFramesShowNothingNew()
{
    MazeScreenFixture f;
    Tform9 form(f.context);
    QCOMPARE(form.windowTitle(), QStringLiteral("T338  IES Prueba"));
    form.setMouseSource([] { return QPoint(512, 384); });
    form.show();
    form.game()->introWalk = false;
    form.frame();
    QCOMPARE(form.DXDraw->takeShownArea(), QRect(0, 0, 1024, 768));   // the first frame is whole
    for (int n = 0; n < 10; ++n)
        form.frame();
    QRect shown;
    for (int n = 0; n < 40; ++n) {
        form.frame();
        shown |= form.DXDraw->takeShownArea();
    }
    const ImageSprite *dot = form.game()->find(QStringLiteral("diana"));
    if (!dot)
        dot = form.game()->find(QStringLiteral("diana2"));
    QVERIFY(dot);
    QVERIFY2(shown.width() <= dot->width + 2 && shown.height() <= dot->height + 2,
             qPrintable(QStringLiteral("%1x%2 repainted at rest").arg(shown.width()).arg(shown.height())));
    const QImage before = form.DXDraw->frontBuffer().copy();

    form.game()->click(QPoint(150, 384));
    for (int n = 0; n < 5; ++n)
        form.frame();
    QCOMPARE(form.DXDraw->takeShownArea(), QRect(0, 0, 1024, 768));
    QVERIFY(form.DXDraw->frontBuffer() != before);

    // Frames drawn in parts add up to the frame drawn whole.
    for (int n = 0; n < 60; ++n)
        form.frame();
    QImage whole = mazerender::makeBackBuffer();
    {
        QPainter p(&whole);
        mazerender::drawFrame(p, *form.game(), QStringLiteral("IES Prueba"), 0);
    }
    form.frame();
    QCOMPARE(form.DXDraw->frontBuffer(), whole);

    form.hide();
    QVERIFY(!form.frameTimerActive());
    form.show();
    QVERIFY(form.frameTimerActive());
}

// Sign captions keep their size where they fit, shrink where they do not,
// and are reported when even the smallest size leaves the sign.
void TestMazeScreen::captionsFitTheirSigns()
{
    PictureCollection first, second;
    fillMazeCollections(first, second);
    const QString tooLong = QStringLiteral("Cuestionario de Bachillerato y de Formación Profesional de grado medio");
    const QString longer = QStringLiteral("Información de la familia");
    NumberedTexts texts(QStringLiteral("T%1"));
    texts.with(53, tooLong).with(304, longer);
    MazeGame game(first, second, texts);
    QVERIFY(game.build());
    game.pupilMove(0);
    const QList<mazerender::Caption> captions = mazerender::signCaptions(game, 0);
    QStringList problems = mazerender::misfits(captions);
    QCOMPARE(problems.size(), 2);   // line 53 stands on two signs
    QVERIFY(problems.first().startsWith(QLatin1Char('"') + tooLong + QLatin1Char('"')));
    for (const mazerender::Caption &c : captions) {
        if (c.text == tooLong)
            QCOMPARE(c.pointSize, mazerender::MinimumCaptionSize);
        else if (c.text == longer)
            QVERIFY2(c.pointSize < 13 && c.pointSize > mazerender::MinimumCaptionSize, qPrintable(QString::number(c.pointSize)));
        else if (c.text == QStringLiteral("T79"))
            QCOMPARE(c.pointSize, 13);   // a sign of its own, where it fits
    }
    QVERIFY(mazerender::misfits(mazerender::bubbleCaptions(game, 0)).isEmpty());
}

// While the pupil rests the timer wakes seldom, yet every change shows on the
// same frame as when every frame runs; a click brings back the full pace.
void TestMazeScreen::restingGameSleepsThroughQuietFrames()
{
    MazeScreenFixture fa, fb;
    Tform9 everyFrame(fa.context), paced(fb.context);
    for (Tform9 *form : {&everyFrame, &paced}) {
        form->setMouseSource([] { return QPoint(512, 384); });
        form->show();
        form->game()->introWalk = false;
    }
    const int frames = 300;
    QList<int> drawn, drawnPaced;
    for (int n = 1; n <= frames; ++n) {
        everyFrame.frame();
        if (!everyFrame.DXDraw->takeShownArea().isEmpty())
            drawn << n;
    }
    int done = 0, wakes = 0;
    while (done < frames) {
        done += paced.framesPerWake();
        paced.frameTimerEvent();
        ++wakes;
        if (!paced.DXDraw->takeShownArea().isEmpty())
            drawnPaced << done;
    }
    while (!drawnPaced.isEmpty() && drawnPaced.last() > frames)
        drawnPaced.removeLast();
    QCOMPARE(drawnPaced, drawn);
    QVERIFY2(drawn.size() > 10, "the dot blinks");
    QVERIFY2(wakes < frames / 4, qPrintable(QString::number(wakes)));

    emit paced.DXDraw->clicked(QPoint(150, 384));
    QCOMPARE(paced.framesPerWake(), 1);
    paced.frameTimerEvent();
    QCOMPARE(paced.framesPerWake(), 1);   // walking: every frame
    QCOMPARE(paced.DXDraw->takeShownArea(), QRect(0, 0, 1024, 768));
}

QTEST_MAIN(TestMazeScreen)
#include "tst_maze_screen.moc"
