#include "platform/cachedlabel.h"

#include "windowpixels.h"

#include <QApplication>
#include <QFrame>
#include <QTest>

// A text rolling up through a box: the cached label is laid out and drawn
// once however often it moves, and the window shows what it would with a
// plain label.
class TestCachedLabel : public QObject
{
    Q_OBJECT

private slots:
    void movesWithoutDrawingAgain()
    {
        GradientWindow window, twin;
        QFrame box(&window), twinBox(&twin);
        CachedLabel rolling(&box);
        QLabel plain(&twinBox);
        box.setGeometry(20, 20, 231, 106);
        twinBox.setGeometry(box.geometry());
        QString text = QStringLiteral("Este asistente te ayuda a elegir\nqué estudiar después de la ESO\ny del "
                                      "Bachillerato.\nPulsa en una de las dos\npuertas para empezar.");
        for (QLabel *label : {static_cast<QLabel *>(&rolling), &plain}) {
            label->setText(text);
            label->adjustSize();
            label->move(2, 35);
        }
        QVERIFY(showTwins(window, twin, QRect(40, 40, 300, 200)));
        QTRY_COMPARE(rolling.drawings(), 1);
        QTRY_VERIFY(looksAlike(shown(window), shown(twin)));
        const int drawn = rolling.drawings();

        for (int top = 33; top > -60; top -= 3) {
            rolling.move(2, top);
            plain.move(2, top);
            QTest::qWait(5); // each step painted
        }
        QTRY_VERIFY(looksAlike(shown(window), shown(twin)));
        QCOMPARE(rolling.drawings(), drawn);

        // A new text, and a new font, are drawn anew.
        text = QStringLiteral("Otro texto\nen dos líneas");
        rolling.setText(text);
        plain.setText(text);
        QTRY_COMPARE(rolling.drawings(), drawn + 1);
        QTRY_VERIFY(looksAlike(shown(window), shown(twin)));
        QFont bigger = rolling.font();
        bigger.setPointSize(bigger.pointSize() + 4);
        rolling.setFont(bigger);
        plain.setFont(bigger);
        QTRY_COMPARE(rolling.drawings(), drawn + 2);
        QTRY_VERIFY(looksAlike(shown(window), shown(twin)));
    }
};

QTEST_MAIN(TestCachedLabel)
#include "tst_cached_label.moc"
