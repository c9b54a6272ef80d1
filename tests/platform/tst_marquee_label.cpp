#include "platform/marqueelabel.h"

#include <QApplication>
#include <QImage>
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
};

QTEST_MAIN(TestMarqueeLabel)
#include "tst_marquee_label.moc"
