#include "support/numberedtexts.h"
#include "university/degreeanimationmodel.h"

#include <QTest>

using Model = DegreeAnimationModel;

namespace {

// The model's texts: line n reads "Ln".
const NumberedTexts &texts()
{
    static const NumberedTexts lines(QStringLiteral("L%1"));
    return lines;
}

// Ticks the step timer until it stops (or `limit` ticks); returns how many ran.
int runSteps(Model &model, int limit = 1000)
{
    int ticks = 0;
    while (model.stepTimerOn() && ticks < limit) {
        model.tickStep();
        ++ticks;
    }
    return ticks;
}

} // namespace

class DegreeAnimationModelTest : public QObject
{
    Q_OBJECT
private slots:
    // Steps 0..2 show their sentence at the first tick and move the first
    // cover 1 px; the sentence then widens by 2 px up to 602.
    void immediateSteps()
    {
        Model model(texts());
        model.open();
        QVERIFY(model.shown());
        QCOMPARE(model.sentence(), QStringLiteral("L539"));
        QVERIFY(model.stepTimerOn());
        model.tickStep();
        QVERIFY(!model.stepTimerOn());
        QVERIFY(model.sentenceTimerOn());
        QCOMPARE(model.sentenceWidth(), 0);
        QCOMPARE(model.cover(Model::Mueve1), QRect(13, 72, 173, 209));
        int ticks = 0;
        while (model.sentenceTimerOn()) {
            model.tickSentence();
            ++ticks;
        }
        QCOMPARE(model.sentenceWidth(), 602);
        QCOMPARE(ticks, 301);

        model.advance();
        model.advance();
        QCOMPARE(runSteps(model), 1);
        QCOMPARE(model.sentence(), QStringLiteral("L541 L542"));
    }

    // A gradual step uncovers 1 px a tick (3 at step 7) and shows its
    // sentence once the cover is gone; the next step closes the cover the
    // previous one left half open.
    void gradualSteps()
    {
        Model model(texts());
        model.open();
        runSteps(model);
        for (int k = 0; k < 3; ++k)
            model.advance();
        QCOMPARE(model.introStep(), 3);
        for (int k = 0; k < 10; ++k)
            model.tickStep();
        QCOMPARE(model.cover(Model::Mueve1).width(), 174 - 1 - 10);
        QCOMPARE(model.sentence(), QStringLiteral("L539"));
        // A click mid-uncover moves on at once.
        model.advance();
        model.tickStep();
        QCOMPARE(model.cover(Model::Mueve1).width(), 0);
        QCOMPARE(model.cover(Model::Mueve2).width(), 0);
        QCOMPARE(model.cover(Model::Mueve3).width(), 44);
        QCOMPARE(runSteps(model), 45);
        QCOMPARE(model.cover(Model::Mueve3).width(), 0);
        QCOMPARE(model.sentence(), QStringLiteral("L544"));

        model.advance();
        runSteps(model);
        model.advance();
        runSteps(model);
        model.advance(); // step 7: Panelmueve6, 345 px by 3
        QCOMPARE(runSteps(model), 345 / 3 + 1);
        QCOMPARE(model.sentence(), QStringLiteral("L547"));
        QCOMPARE(model.cover(Model::Mueve6).width(), 0);
        QCOMPARE(model.cover(Model::Mueve6).left(), 189 + 345);
    }

    // Step 9 closes the last cover, disables the arrow and stops the timer;
    // more clicks change nothing; leaving stops both timers; a second
    // opening keeps the uncovered boxes.
    void lastStepAndReopening()
    {
        Model model(texts());
        model.open();
        for (int k = 0; k < 9; ++k) {
            model.advance();
            model.tickStep();
        }
        QCOMPARE(model.introStep(), 9);
        QVERIFY(!model.stepTimerOn());
        QVERIFY(!model.arrowEnabled());
        QCOMPARE(model.cover(Model::Mueve7).width(), 0);
        model.advance();
        QCOMPARE(model.introStep(), 9);
        QVERIFY(!model.stepTimerOn());

        model.finish();
        QVERIFY(!model.shown());
        QVERIFY(model.arrowEnabled());
        QVERIFY(!model.sentenceTimerOn());
        model.open();
        QCOMPARE(model.introStep(), 0);
        for (int c = 0; c < Model::CoverCount; ++c)
            QCOMPARE(model.cover(Model::Cover(c)).width(), 0);
        for (int k = 0; k < 5; ++k)
            model.advance();
        QCOMPARE(runSteps(model), 1);
        QCOMPARE(model.sentence(), QStringLiteral("L545"));
    }

    void captions()
    {
        NumberedTexts own(QStringLiteral("L%1"));
        own.with(671, QStringLiteral("TRABAJO"));
        const QHash<QString, QString> c = Model(own).captions();
        QCOMPARE(c.value("LabelGT"), QStringLiteral("T R A B A J O "));
        QCOMPARE(c.value("LabelG2"), QStringLiteral("L670 L664"));
        QCOMPARE(c.value("LabelG10"), QStringLiteral("L550"));
        QCOMPARE(c.size(), 15);
    }
};

QTEST_APPLESS_MAIN(DegreeAnimationModelTest)
#include "tst_degreeanimation_model.moc"
