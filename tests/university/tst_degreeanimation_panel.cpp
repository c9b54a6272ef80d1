#include "support/numberedtexts.h"
#include "university/degreeanimationpanel.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QString line(int n)
{
    return n == 671 ? QStringLiteral("TRABAJO") : QStringLiteral("Texto %1").arg(n);
}

// The panel's texts: line n reads line(n).
const NumberedTexts &texts()
{
    static const NumberedTexts lines = [] {
        NumberedTexts numbered(QStringLiteral("Texto %1"));
        numbered.with(671, line(671));
        return numbered;
    }();
    return lines;
}

// Runs the panel's timers by hand until both are idle.
void settle(DegreeAnimationPanel &panel)
{
    auto *step = panel.findChild<QTimer *>(QStringLiteral("Timergrado"));
    auto *sentence = panel.findChild<QTimer *>(QStringLiteral("Timerfrase"));
    QVERIFY(step && sentence);
    for (int k = 0; k < 2000 && (step->isActive() || sentence->isActive()); ++k) {
        if (step->isActive())
            panel.TimergradoTimer();
        if (sentence->isActive())
            panel.TimerfraseTimer();
    }
}

void grab(QWidget &screen, const char *name)
{
    const QByteArray folder = qgetenv("TRAMVEL_GRAB_DIR");
    if (!folder.isEmpty())
        screen.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

class DegreeAnimationPanelTest : public QObject
{
    Q_OBJECT
private slots:
    // The components stand where the diagram places them, the covers follow
    // the model, the timers run only while a step or a sentence moves, and
    // the last step leaves the arrow disabled and nothing ticking.
    void stepsOnScreen()
    {
        QWidget screen;
        screen.resize(1024, 768);
        DegreeAnimationPanel panel(texts(), QColor(128, 0, 0), &screen);
        screen.show();
        panel.botinfo1Click();
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.geometry(), screen.rect());
        QCOMPARE(panel.component("PanelGrado")->geometry(), QRect(376, 88, 609, 489));
        QCOMPARE(panel.component("Shape5")->geometry(), QRect(540, 80, 41, 257));
        QCOMPARE(panel.component("PanelMueve1")->geometry(), QRect(12, 72, 174, 209));
        QCOMPARE(static_cast<QLabel *>(panel.component("LabelGT"))->text(), QStringLiteral("T R A B A J O "));
        // Each arrow is drawn whole, at its own size.
        for (const auto &[name, size] : {std::pair{"ImageG4", QSize(329, 38)}, std::pair{"ImageG3", QSize(56, 20)},
                 std::pair{"ImageG8", QSize(20, 32)}})
            QCOMPARE(static_cast<QLabel *>(panel.component(name))->pixmap().size(), size);
        QCOMPARE(panel.component("ImageG4")->size(), QSize(329, 38));

        settle(panel);
        QCOMPARE(panel.component("PanelMueve1")->geometry(), QRect(13, 72, 173, 209));
        QCOMPARE(panel.component("LabelGTexto")->width(), 602);

        auto *next = static_cast<QPushButton *>(panel.component("BotAvanza"));
        for (int k = 0; k < 3; ++k) {
            next->click();
            settle(panel);
        }
        QCOMPARE(panel.component("PanelMueve1")->width(), 0);
        QCOMPARE(static_cast<QLabel *>(panel.component("LabelGTexto"))->text(), QStringLiteral("Texto 543"));
        grab(screen, "degreeanimation_step3.png");

        for (int k = 0; k < 6; ++k) {
            next->click();
            settle(panel);
        }
        QVERIFY(!next->isEnabled());
        for (int c = 0; c < DegreeAnimationModel::CoverCount; ++c)
            QCOMPARE(panel.component(DegreeAnimationModel::coverName(DegreeAnimationModel::Cover(c)))->width(), 0);
        for (QTimer *timer : panel.findChildren<QTimer *>())
            QVERIFY(!timer->isActive());
        grab(screen, "degreeanimation_step9.png");

        static_cast<QPushButton *>(panel.component("BotAcabarG"))->click();
        QVERIFY(!panel.isVisible());
        QVERIFY(next->isEnabled());
    }
};

QTEST_MAIN(DegreeAnimationPanelTest)
#include "tst_degreeanimation_panel.moc"
