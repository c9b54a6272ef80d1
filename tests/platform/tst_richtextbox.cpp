#include "platform/richtextbox.h"
#include "support/recordingprintservice.h"

#include <QTest>

class RichTextBoxTest : public QObject
{
    Q_OBJECT
private slots:
    // Bullets form a list that a plain paragraph leaves; each paragraph keeps
    // its colour and weight; the shown lines carry no bullet characters.
    void paragraphs()
    {
        RichTextBox box;
        box.setPage({{QStringLiteral("Título"), false, QColor(128, 0, 0), true},
            {QStringLiteral("uno"), true, Qt::black, false}, {QStringLiteral("dos"), true, Qt::black, false},
            {QStringLiteral("Después"), false, QColor(0, 128, 0), true}});
        QCOMPARE(box.shownLines(), QStringList({"Título", "uno", "dos", "Después"}));
        QVERIFY(!box.bulletedAt(0));
        QVERIFY(box.bulletedAt(1));
        QVERIFY(box.bulletedAt(2));
        QVERIFY(!box.bulletedAt(3));
        QCOMPARE(box.colourAt(0), QColor(128, 0, 0));
        QVERIFY(box.boldAt(0));
        const int uno = QStringLiteral("Título\n").size();
        QCOMPARE(box.colourAt(uno), QColor(Qt::black));
        QVERIFY(!box.boldAt(uno));
        const int despues = box.toPlainText().indexOf(QStringLiteral("Después"));
        QCOMPARE(box.colourAt(despues), QColor(0, 128, 0));

        box.clearBox();
        QVERIFY(box.shownLines().isEmpty());
        box.addParagraph({QStringLiteral("otra"), false, Qt::black, false});
        QCOMPARE(box.shownLines(), QStringList{"otra"});
    }

    // Whole words in any case, accents kept; a longer word is left alone.
    void colouredWords()
    {
        RichTextBox box;
        const QString text = QStringLiteral("Profesiones, profesionesX y una OCUPACIÓN u ocupación.");
        box.setPage({{text, false, Qt::black, false}});
        QCOMPARE(box.colourWordOccurrences(QStringLiteral("profesiones")), 1);
        QCOMPARE(box.colourWordOccurrences(QStringLiteral("ocupación")), 2);
        QCOMPARE(box.colourWordOccurrences(QStringLiteral("trabajar")), 0);
        QCOMPARE(box.colourAt(0), QColor(Qt::red));
        QCOMPARE(box.colourAt(text.indexOf(QStringLiteral("profesionesX"))), QColor(Qt::black));
        QCOMPARE(box.colourAt(text.indexOf(QStringLiteral("OCUPACIÓN"))), QColor(Qt::red));
        QCOMPARE(box.colourAt(text.indexOf(QStringLiteral(" y "))), QColor(Qt::black));
    }

    void printsItselfUnderItsTitle()
    {
        RichTextBox box;
        box.setPage({{QStringLiteral("-MÁSTERES"), false, QColor(128, 0, 0), true},
            {QStringLiteral("Duración"), true, QColor(0, 0, 128), false}});
        RecordingPrintService print;
        QCOMPARE(print.printDocument(*box.document(), QStringLiteral("Master")), PrintService::Outcome::Printed);
        QCOMPARE(print.documents().size(), 1);
        QCOMPARE(print.documents().first().title, QStringLiteral("Master"));
        QVERIFY(print.documents().first().plainText.contains(QStringLiteral("Duración")));
        print.setConfirm(false);
        QCOMPARE(print.printDocument(*box.document(), QStringLiteral("Master")), PrintService::Outcome::Cancelled);
        QCOMPARE(print.documents().size(), 1);
    }
};

QTEST_MAIN(RichTextBoxTest)
#include "tst_richtextbox.moc"
