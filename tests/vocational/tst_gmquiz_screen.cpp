#include "gmquizfixture.h"
#include "support/screenfixture.h"
#include "support/windowclicks.h"
#include "vocationalscreenfixture.h"

#include "platform/canvasoverlay.h"
#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/paneltransitions.h"
#include "platform/picturebox.h"
#include "platform/sounds.h"
#include "screenkit/navigationstate.h"
#include "screenkit/regionmapview.h"
#include "screenkit/screencontext.h"
#include "support/recordingprintservice.h"
#include "vocational/intermediatescreen.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

struct Screen : VocationalScreenFixture<TForm3>
{
    Screen(DataStore &store, bool intro, bool questionnaire)
        : VocationalScreenFixture(store)
    {
        flags.HeliIntroPending = intro;
        flags.QuestionnaireMode = questionnaire;
        auto made = std::make_unique<TForm3>(context, &print);
        made->resize(1024, 768);
        show(std::move(made));
    }

    // Leaves exactly `rows` of a list of the questionnaire ticked, with a
    // click on each row whose tick must change.
    void select(QListWidget *list, std::initializer_list<int> rows)
    {
        for (int r = 0; r < list->count(); ++r) {
            const bool wanted = std::find(rows.begin(), rows.end(), r) != rows.end();
            if (list->item(r)->isSelected() != wanted)
                windowclicks::clickRow(list, r);
        }
    }

    // Clicks `button` where the pupil sees it; fails the test when it is
    // hidden or covered.
    static bool press(QWidget *button) { return windowclicks::clickSeen(button); }

    // A click on community `code` of the map, where the test's striped map
    // has it (see stripedMap) and nothing lies over the map.
    void clickCommunity(int code)
    {
        for (int x = 1; x < form->mapa->width(); x += 5) {
            const QPoint at = windowclicks::pointOf(form->mapa, QPoint(x, (code - 1) * 10 + 5));
            if (form->childAt(at) == form->mapa) {
                windowclicks::click(form.get(), at);
                return;
            }
        }
        QFAIL("the map is covered");
    }

    bool anyTimerRunning() const
    {
        return form->heli->isActive() || form->piloto->isActive() || form->TimerAyu->isActive() ||
            form->TimerReduce->isActive() || form->TimerParpadeo->isActive();
    }
};

// With TRAMVEL_GRAB_DIR set, the state is saved there as a picture to look at.
void grab(QWidget &form, const QString &name)
{
    vocationalgrab::save(form, name);
}

QStringList rows(const QListWidget *list)
{
    return Screen::rows(list);
}

// The map of Spain in bands ten rows high: communities 1..19 from the top.
void stripedMap(DataStore &s)
{
    for (int x = 1; x <= 281; ++x)
        for (int y = 1; y <= 196; ++y)
            s.SpainHitTable.set(x, y, qMin(19, (y - 1) / 10 + 1));
}

} // namespace

class TestGmQuizScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { transitions::setDuration(0); }
    void introOnFirstOpeningOnly();
    void questionnaireSteps();
    void eleventhInterestOpensPlaces();
    void titleShrinkCentresAndPrint();
    void leavingMidShrinkStopsTimers();
    void titlesHelpStopsWhenHidden();
    void chosenTitleIsSeenByClicks();
    void introWaitsPastTheQuestionnaire();
};

void TestGmQuizScreen::introOnFirstOpeningOnly()
{
    QuizFixture f;
    for (int n = 154; n <= 159; ++n)
        f.s.TextValues.set(n, QStringLiteral("Texto %1").arg(n));
    Screen s(f.s, true, false);
    QVERIFY(s.form->heli->isActive());
    QVERIFY(!s.form->botTit2->isVisible());
    // The test steps the intro itself: the timers stay on but never come due
    // in it, or a busy machine would slip in a step of their own (the places
    // button carried in from the left before the titles button is pressed).
    for (QTimer *timer : {s.form->heli, s.form->piloto})
        timer->setInterval(std::chrono::hours(24));

    for (int k = 0; k < 36; ++k)
        s.form->heliTimer();
    QCOMPARE(s.form->botTit2->pos(), QPoint(240, 130));
    QVERIFY(s.form->botTit2->isVisible());
    QVERIFY(!s.form->botLug2->isVisible());
    QVERIFY(!s.form->heli->isActive());
    QVERIFY(s.form->piloto->isActive());
    for (int k = 0; k < 8; ++k)
        s.form->pilotoTimer();
    QVERIFY(s.form->heli->isActive());
    grab(*s.form, QStringLiteral("gm-intro-box"));
    // The speech box: yellow, where the pilot stands, its lines cut to 25.
    auto *speech = s.form->findChild<QLabel *>(QStringLiteral("SpeechBox1"));
    QVERIFY(speech && speech->isVisible());
    const QRect box = s.form->intro().speechBoxes().value(0).rect;
    QCOMPARE(speech->geometry(), box);
    QCOMPARE(speech->text(), QStringLiteral("Texto 154\nTexto 155\nTexto 156"));
    QCOMPARE(speech->grab().toImage().pixelColor(3, 3), QColor(Qt::yellow));
    auto *overlay = s.form->findChild<CanvasOverlay *>(QStringLiteral("IntroOverlay"));
    QVERIFY(overlay && s.form->intro().pilot());
    const QPoint pilotHead = s.form->intro().pilot()->position + QPoint(28, 40);
    QVERIFY(overlay->layer().pixelColor(pilotHead).alpha() > 0);

    // The titles button cuts the intro short and clears what it drew.
    QVERIFY(s.press(s.form->botTit2));
    QVERIFY(!s.form->heli->isActive());
    QVERIFY(!s.form->piloto->isActive());
    QVERIFY(!speech->isVisible());
    QCOMPARE(overlay->layer().pixelColor(pilotHead).alpha(), 0);
    QVERIFY(!s.form->he->isVisible());
    QCOMPARE(s.form->botLug2->pos(), QPoint(250, 240));
    QCOMPARE(s.form->botSalir->pos(), QPoint(250, 344));

    // The next opening shows the buttons at once. The pupil goes back from
    // the titles to the start menu and leaves from there.
    QVERIFY(s.press(s.form->BotRetrocederFP));
    QVERIFY(s.press(s.form->botSalir));
    QCOMPARE(s.navigator.calls.value(0), QStringLiteral("hide:Form3"));
    s.form->hide();
    s.form->show();
    QVERIFY(!s.form->heli->isActive());
    QVERIFY(s.form->botTit2->isVisible() && s.form->botLug2->isVisible() && s.form->botSalir->isVisible());
}

void TestGmQuizScreen::questionnaireSteps()
{
    QuizFixture f;
    Screen s(f.s, true, true);
    QVERIFY(!s.form->heli->isActive());
    QVERIFY(s.form->ListGM->isVisible());
    QCOMPARE(s.form->ListGM->count(), 11);
    QVERIFY(s.form->TimerAyu->isActive());

    QVERIFY(s.press(s.form->BitFleGMde));
    QCOMPARE(s.sounds.played, QStringList{"beep"});
    QVERIFY(s.form->ListGM->isVisible());
    QVERIFY(!s.form->BitFleGMiz->isVisible());

    s.select(s.form->ListGM, {0});
    QVERIFY(s.press(s.form->BitFleGMde));
    QVERIFY(!s.form->ListGM->isVisible());
    QCOMPARE(rows(s.form->ListGM2), (QStringList{"Uno", "Tres"}));
    QVERIFY(s.press(s.form->BitFleGMde));
    QCOMPARE(s.sounds.played, (QStringList{"beep", "beep"}));

    s.select(s.form->ListGM2, {1});
    QVERIFY(s.press(s.form->BitFleGMde));
    QCOMPARE(rows(s.form->ListGM), (QStringList{" - Familia prof:  Familia Uno", "Titulo B"}));
    QVERIFY(!s.form->BitFleGMde->isVisible());

    // Back to the activities, their selection kept; then to the interests.
    QVERIFY(s.press(s.form->BitFleGMiz));
    QVERIFY(s.form->ListGM2->isVisible() && !s.form->ListGM->isVisible());
    QVERIFY(s.form->ListGM2->item(1)->isSelected());
    QVERIFY(s.press(s.form->BitFleGMiz));
    QVERIFY(s.form->ListGM->isVisible() && !s.form->BitFleGMiz->isVisible());
    QVERIFY(s.form->ListGM->item(0)->isSelected());

    QVERIFY(s.press(s.form->BotSalirCues));
    QCOMPARE(s.navigator.calls, (QStringList{"hide:Form3", "show:Form2"}));
    QVERIFY(!s.flags.QuestionnaireMode);
    QVERIFY(!s.anyTimerRunning());
    QVERIFY(!s.form->LabAyuGM->isVisible());
}

void TestGmQuizScreen::eleventhInterestOpensPlaces()
{
    QuizFixture f;
    Screen s(f.s, false, true);
    for (int k = 0; k < 3; ++k)
        s.form->TimerAyuTimer();
    QVERIFY(s.form->LabAyuGM->isVisible());
    s.select(s.form->ListGM, {2, 10});
    QVERIFY(s.press(s.form->BitFleGMde));
    QVERIFY(s.form->placesMode());
    QVERIFY(!s.flags.QuestionnaireMode);
    QVERIFY(!s.form->ListGM->isVisible());
    QVERIFY(!s.form->LabAyuGM->isVisible());
    QVERIFY(!s.form->TimerAyu->isActive());
    QVERIFY(s.sounds.played.isEmpty());
}

namespace {

// One more activity, of interest 5, pointing at title 10 ("Tecnico 10",
// taught in community 3); the screen goes to the results with it.
void toResults(Screen &s, QuizFixture &f)
{
    f.s.GmQuestionnaire.set(7, QStringLiteral("4250Siete").leftJustified(75, QLatin1Char(' ')));
    f.s.GmQuestionnaireCount = 7;
    s.select(s.form->ListGM, {4});
    QVERIFY(s.press(s.form->BitFleGMde));
    s.select(s.form->ListGM2, {0});
    QVERIFY(s.press(s.form->BitFleGMde));
    QCOMPARE(rows(s.form->ListGM).value(1), QStringLiteral("Tecnico 10"));
}

} // namespace

void TestGmQuizScreen::titleShrinkCentresAndPrint()
{
    using namespace windowclicks;
    QuizFixture f;
    f.s.TextValues.set(339, "Escribe tu nombre");
    stripedMap(f.s);
    Screen s(f.s, false, true);
    toResults(s, f);
    TForm3 &form = *s.form;

    clickRow(form.ListGM, 0); // a family row
    QWidget *rowsArea = form.ListGM->viewport();
    click(&form, pointOf(rowsArea, QPoint(20, rowsArea->height() - 5))); // below the last row
    QVERIFY(!form.TimerReduce->isActive());
    grab(form, QStringLiteral("gm-results"));
    clickRow(form.ListGM, 1);
    QVERIFY(form.TimerReduce->isActive());
    QVERIFY(!form.LabAyuGM->isVisible() && !form.TimerAyu->isActive());
    clickRow(form.ListGM, 0); // during the shrink: ignored
    int ticks = 0;
    while (form.TimerReduce->isActive() && ticks < 200) {
        form.TimerReduceTimer();
        ++ticks;
    }
    QVERIFY(!form.TimerReduce->isActive());
    QVERIFY(!form.ListGM->isVisible());
    QVERIFY(form.ListPeque->isVisible());
    QCOMPARE(form.ListPeque->x(), 50);
    QCOMPARE(form.ListPeque->item(0)->background().color(), QColor(231, 90, 94));
    QCOMPARE(form.PanelCarSel->text(), "Tecnico 10");
    QVERIFY(!form.BotImprimirCuesGM->isVisible());
    grab(form, QStringLiteral("gm-small-list"));

    // A community with centres writes the report tail, even on a blank blink.
    form.blinker()->tick();
    form.blinker()->tick();
    s.clickCommunity(3);
    QVERIFY(form.BotImprimirCuesGM->isVisible());
    QCOMPARE(form.quiz().report().value(form.quiz().titleSectionLine() - 1), "Titulo elegido en la lisTecnico 10");

    // The name: no prints nothing; empty asks again; long names are cut.
    s.dialogs.answers = {dialogresult::Cancel};
    QVERIFY(s.press(form.BotImprimirCuesGM));
    QVERIFY(s.print.offered().isEmpty());
    s.dialogs.answers = {dialogresult::Yes, dialogresult::Yes};
    s.dialogs.typedNames = {QString(), QString(50, QLatin1Char('n'))};
    QVERIFY(s.press(form.BotImprimirCuesGM));
    QCOMPARE(s.print.offered().size(), 1);
    QCOMPARE(s.print.offered().first().title, QString(45, QLatin1Char('n')));
    QCOMPARE(s.flags.PupilName, QString(45, QLatin1Char('n')));
    QVERIFY(form.ListPeque->isVisible()); // the view stays
    QCOMPARE(s.print.offered().first().lines, form.quiz().report());
}

void TestGmQuizScreen::leavingMidShrinkStopsTimers()
{
    QuizFixture f;
    Screen s(f.s, false, true);
    toResults(s, f);
    windowclicks::clickRow(s.form->ListGM, 1);
    s.form->TimerReduceTimer();
    QVERIFY(s.form->TimerReduce->isActive());
    QVERIFY(s.press(s.form->BotSalirCues));
    QVERIFY(!s.anyTimerRunning());

    // The backward arrow from the small list also stops the shrink's work.
    s.flags.QuestionnaireMode = true;
    s.form->hide();
    s.form->show();
    s.select(s.form->ListGM, {4});
    QVERIFY(s.press(s.form->BitFleGMde));
    s.select(s.form->ListGM2, {0});
    QVERIFY(s.press(s.form->BitFleGMde));
    windowclicks::clickRow(s.form->ListGM, 1);
    QVERIFY(s.press(s.form->BitFleGMiz));
    QVERIFY(!s.anyTimerRunning());
    QVERIFY(s.form->ListGM->isVisible());
}

void TestGmQuizScreen::titlesHelpStopsWhenHidden()
{
    QuizFixture f;
    f.s.TextValues.set(440, "Elige");
    Screen s(f.s, false, false);
    s.flags.GmIntroMode = true;
    QVERIFY(s.press(s.form->botTit2));
    QVERIFY(!s.flags.GmIntroMode);
    QVERIFY(s.form->TimerAyu->isActive());
    s.form->TimerAyuTimer();
    QVERIFY(s.form->LabAyuGM->isVisible());
    QVERIFY(s.form->LabAyuGM->text().startsWith("Elige. "));
    // The small helicopter flies at the height of the centre's name, so it
    // crosses it under its letters.
    const QWidget *centre = s.form->findChild<QWidget *>(QStringLiteral("LabelFPGM"));
    QVERIFY(centre && s.form->HeliPeque->y() < centre->geometry().bottom());
    const QObjectList stacking = s.form->children();
    QVERIFY(stacking.indexOf(s.form->HeliPeque) < stacking.indexOf(centre));
    // It lands right of the name, not on its letters.
    qobject_cast<QLabel *>(s.form->findChild<QWidget *>(QStringLiteral("LabelFPGM")))
        ->setText(QStringLiteral("IES Politécnico de Ejemplo"));
    for (int n = 0; n < 40 && s.form->TimerAyu->isActive(); ++n)
        s.form->TimerAyuTimer();
    const auto *name = qobject_cast<const QLabel *>(centre);
    const QRect letters(name->pos(), QSize(name->fontMetrics().horizontalAdvance(name->text()), name->height()));
    QVERIFY2(!s.form->HeliPeque->geometry().intersects(letters),
        qPrintable(
            QStringLiteral("helicopter at %1, name ends at %2").arg(s.form->HeliPeque->x()).arg(letters.right())));

    QVERIFY(s.press(s.form->BotRetrocederFP)); // back to the start menu
    QVERIFY(!s.form->LabAyuGM->isVisible());
    QVERIFY(!s.form->TimerAyu->isActive());
    QVERIFY(!s.form->flyingHelp().running());
}

// Through the pupil's clicks: interest, activity, a title of the results;
// once the list has shrunk, the chosen title stands in sight above the map,
// and so does every title picked again in the small list.
void TestGmQuizScreen::chosenTitleIsSeenByClicks()
{
    using namespace windowclicks;
    QuizFixture f;
    Screen s(f.s, false, true);
    TForm3 &form = *s.form;
    f.s.GmQuestionnaire.set(7, QStringLiteral("4250Siete").leftJustified(75, QLatin1Char(' ')));
    f.s.GmQuestionnaireCount = 7;
    clickRow(form.ListGM, 4);
    click(form.BitFleGMde);
    clickRow(form.ListGM2, 0);
    click(form.BitFleGMde);
    QCOMPARE(rows(form.ListGM).value(1), QStringLiteral("Tecnico 10"));
    clickRow(form.ListGM, 1);
    QVERIFY(form.TimerReduce->isActive());
    for (int ticks = 0; form.TimerReduce->isActive() && ticks < 200; ++ticks)
        form.TimerReduceTimer();
    QVERIFY(seen(form.ListPeque));
    QCOMPARE(form.PanelCarSel->text(), QStringLiteral("Tecnico 10"));
    QVERIFY(seen(form.PanelCarSel));
    // No bare hover label over the frame before the pointer names a place.
    QVERIFY(!form.PanelMapa->isVisible());
    grab(form, QStringLiteral("gm-small-list-title"));

    // Leaving the chosen title and coming back to it from the small list.
    click(form.BitFleGMiz);
    QVERIFY(!form.PanelCarSel->isVisible());
    clickRow(form.ListGM, 1);
    for (int ticks = 0; form.TimerReduce->isActive() && ticks < 200; ++ticks)
        form.TimerReduceTimer();
    form.PanelCarSel->clear();
    clickRow(form.ListPeque, 1);
    QCOMPARE(form.PanelCarSel->text(), QStringLiteral("Tecnico 10"));
    QVERIFY(seen(form.PanelCarSel));
}

// Reached first through the ESO questionnaire, the screen keeps the
// helicopter intro for the first opening through a door.
void TestGmQuizScreen::introWaitsPastTheQuestionnaire()
{
    QuizFixture f;
    Screen s(f.s, true, true);
    QVERIFY(s.form->ListGM->isVisible());
    QVERIFY(s.flags.HeliIntroPending);
    windowclicks::click(s.form->BotSalirCues);
    QCOMPARE(s.navigator.calls, (QStringList{"hide:Form3", "show:Form2"}));
    s.form->hide();

    // The menu's door: the intro plays, and only this once.
    s.flags.QuestionnaireMode = false;
    s.flags.GmIntroMode = true;
    s.form->show();
    QVERIFY(s.form->heli->isActive());
    QVERIFY(!s.form->botTit2->isVisible());
    QVERIFY(!s.flags.HeliIntroPending);
}

QTEST_MAIN(TestGmQuizScreen)
#include "tst_gmquiz_screen.moc"
