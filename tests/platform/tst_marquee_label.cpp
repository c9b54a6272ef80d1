#include "platform/marqueelabel.h"

#include "platform/glasspanel.h"
#include "windowpixels.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QWidget>

// The running label draws, turn after turn, what a plain label with the
// same text draws, though it lays its line out only once.
class TestMarqueeLabel : public QObject
{
    Q_OBJECT

private:
    static QImage picture(QLabel &label, const QString &text)
    {
        label.setText(text);
        return label.grab().toImage();
    }

    static void dress(QLabel &label)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        font.setBold(true);
        label.setFont(font);
        label.setGeometry(0, 0, 500, 20);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
        palette.setColor(QPalette::Window, QColor(249, 209, 183));
        label.setPalette(palette);
        label.setAutoFillBackground(true);
    }

private slots:
    void drawsWhatAPlainLabelDraws()
    {
        MarqueeLabel running;
        QLabel plain;
        dress(running);
        dress(plain);
        // Longer than the label, with accents and a gap of blanks: as the
        // information page's running text is.
        QString text = QStringLiteral("Información de las universidades: preinscripción, plazos, "
                                      "notas de corte y ponderaciones de la PAU en España");
        text += QString(34, QLatin1Char(' '));
        QString turned = text;
        for (int turn = 0; turn <= text.size() + 3; ++turn) {
            QCOMPARE(picture(running, turned), picture(plain, turned));
            turned = turned.mid(1) + turned.front();
        }
        // Several characters at once, and then a text of its own.
        turned = turned.mid(7) + turned.left(7);
        QCOMPARE(picture(running, turned), picture(plain, turned));
        const QString other = QStringLiteral("Otro texto");
        QCOMPARE(picture(running, other), picture(plain, other));
        QCOMPARE(running.text(), other);
        // A new font is a new layout.
        QFont bigger = running.font();
        bigger.setPointSize(14);
        running.setFont(bigger);
        plain.setFont(bigger);
        QCOMPARE(picture(running, turned), picture(plain, turned));
    }

    // With a still backdrop a turn repaints the label alone, and the window
    // looks as with a plain label.
    void turnsRepaintTheLabelAlone();
};

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void TestMarqueeLabel::turnsRepaintTheLabelAlone()
{
    // A running label over a see-through panel over a painted form, and a
    // plain label with the same text at the same place in a twin window.
    GradientWindow window, twin;
    GlassPanel panel(&window), twinPanel(&twin);
    MarqueeLabel running(&panel);
    QLabel plain(&twinPanel);
    panel.setGeometry(20, 20, 560, 80);
    twinPanel.setGeometry(panel.geometry());
    dress(running);
    dress(plain);
    for (QLabel *label : {static_cast<QLabel *>(&running), &plain}) {
        label->setAutoFillBackground(false);
        label->move(30, 30);
    }
    running.setStillBackdrop(true);
    QString text = QStringLiteral("Información de las universidades: preinscripción y plazos") + QString(12, u' ');
    running.setText(text);
    plain.setText(text);
    QVERIFY(showTwins(window, twin, QRect(40, 40, 600, 120)));
    QTRY_VERIFY(running.holdsBackdrop());

    PaintCounter onPanel, onLabel;
    panel.installEventFilter(&onPanel);
    running.installEventFilter(&onLabel);
    for (int turn = 0; turn < 5; ++turn) {
        text = text.mid(1) + text.front();
        running.setText(text);
        plain.setText(text);
        QTRY_COMPARE(onLabel.paints, turn + 1);
        QTRY_VERIFY(looksAlike(shown(window), shown(twin)));
    }
    QCOMPARE(onPanel.paints, 0);

    // Moved, the label takes what now lies beneath it.
    running.move(60, 40);
    plain.move(60, 40);
    QTRY_VERIFY(running.holdsBackdrop());
    QTRY_VERIFY(looksAlike(shown(window), shown(twin)));
}

QTEST_MAIN(TestMarqueeLabel)
#include "tst_marquee_label.moc"
