#include "store/textcatalogue.h"
#include "store/textsource.h"
#include "storefixture.h"

#include <QTest>

class CatalogueTest : public QObject
{
    Q_OBJECT
private slots:
    void usedLines()
    {
        QCOMPARE(usedTextLineCount(), 735);
        const QList<QPair<int, int>> unused = {
            {426, 427},
            {430, 439},
            {621, 621},
            {710, 710},
        };
        int unusedCount = 0;
        for (int line = 1; line <= TextLineCount; ++line) {
            bool expectUnused = false;
            for (const auto &run : unused)
                expectUnused = expectUnused || (line >= run.first && line <= run.second);
            QVERIFY2((textMaxLength(line) == 0) == expectUnused, qPrintable(QString::number(line)));
            unusedCount += expectUnused ? 1 : 0;
        }
        QCOMPARE(unusedCount, 749 - 735);
    }

    void maxLengths_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("length");
        QTest::newRow("1") << 1 << 40;
        QTest::newRow("2") << 2 << 6;
        QTest::newRow("429") << 429 << 50;
        QTest::newRow("4, end of a run") << 4 << 25;
        QTest::newRow("163") << 163 << 75;
        QTest::newRow("188") << 188 << 2;
        QTest::newRow("396, before a gap") << 396 << 10;
        QTest::newRow("428, between gaps") << 428 << 30;
        QTest::newRow("670") << 670 << 2;
        QTest::newRow("687") << 687 << 30;
        QTest::newRow("688") << 688 << 80;
        QTest::newRow("698") << 698 << 60;
        QTest::newRow("711") << 711 << 60;
        QTest::newRow("749") << 749 << 45;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("750") << 750 << 0;
        QTest::newRow("negative") << -3 << 0;
    }
    void maxLengths()
    {
        QFETCH(int, line);
        QFETCH(int, length);
        QCOMPARE(textMaxLength(line), length);
    }

    void loadAndDistribute()
    {
        StoreFixture f;
        QStringList lines = StoreFixture::numbered(300, [](int n) { return QString("text %1").arg(n); });
        lines[0] = "  Leading kept, trailing gone   ";
        lines[1] = "Abcdefghij";              // line 2 keeps 6
        lines[162] = QString(90, 'x') + "  "; // line 163 keeps 75
        lines[174] = "Espa\u00f1a \u20ac";    // line 175, 10 characters
        f.writeLines("textos", lines);
        QVERIFY(LoadTextCatalogue(f.ctx, "textos"));
        DistributeTexts(f.store);
        QCOMPARE(f.store.TextCatalogue.at(0), QString("textos"));
        QCOMPARE(f.store.TextCatalogue.at(1), QString("  Leading kept, trailing gone"));
        QCOMPARE(f.store.TextCatalogue.at(163), QString(75, 'x'));
        QCOMPARE(TextSource(f.store)(1), QString("  Leading kept, trailing gone"));
        QCOMPARE(TextSource(f.store)(2), QString("Abcdef"));
        QCOMPARE(TextSource(f.store)(163), QString(75, 'x'));
        QCOMPARE(TextSource(f.store)(175), QString::fromUtf8("España €"));
        QCOMPARE(TextSource(f.store)(300), QString("text 300"));
        QCOMPARE(TextSource(f.store)(301), QString());
        QCOMPARE(TextSource(f.store)(749), QString());
        QCOMPARE(TextSource(f.store)(0), QString());
        QCOMPARE(TextSource(f.store)(750), QString());
    }

    void unusedLineIsNeverShown()
    {
        StoreFixture f;
        f.writeLines("textos", StoreFixture::numbered(1200, [](int n) { return QString("t%1").arg(n); }));
        QVERIFY(LoadTextCatalogue(f.ctx, "textos"));
        DistributeTexts(f.store);
        QCOMPARE(f.store.TextCatalogue.at(621), QString("t621"));
        QCOMPARE(TextSource(f.store)(621), QString());
        QCOMPARE(TextSource(f.store)(396), QString("t396"));
        // The catalogue holds 1100 lines; the rest of a longer file is ignored.
        QCOMPARE(f.store.TextCatalogue.at(1100), QString("t1100"));
        QCOMPARE(f.store.TextCatalogue.at(1101), QString());
    }

    void missingCatalogue()
    {
        StoreFixture f;
        QVERIFY(!LoadTextCatalogue(f.ctx, "galego\\textos"));
        QCOMPARE(f.sink.messages, QStringList{missingMessage("galego\\textos")});
        QVERIFY(f.store.AbortStart);
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
