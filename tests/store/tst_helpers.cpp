#include "store/stringhelpers.h"

#include <QTest>

class HelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void repeatChar_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("60") << 60 << 59;
        QTest::newRow("81") << 81 << 80;
        QTest::newRow("200 stops at 80") << 200 << 80;
        QTest::newRow("negative") << -5 << 0;
    }
    void repeatChar()
    {
        QFETCH(int, count);
        QFETCH(int, length);
        QCOMPARE(RepeatChar(count, QLatin1Char('x')), QString(length, QLatin1Char('x')));
    }

    void trimRightSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("two trailing") << "ab  "
                                      << "ab";
        QTest::newRow("blanks only") << "   "
                                     << "";
        QTest::newRow("trailing tab kept") << "ab\t"
                                           << "ab\t";
        QTest::newRow("leading kept") << "  ab "
                                      << "  ab";
        QTest::newRow("empty") << ""
                               << "";
    }
    void trimRightSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(TrimRightSpaces(text), trimmed);
    }

    void isBlank()
    {
        QVERIFY(IsBlank(u""));
        QVERIFY(IsBlank(u"    "));
        QVERIFY(!IsBlank(u"  a  "));
        QVERIFY(!IsBlank(u"\t"));
    }

    void padAndCut_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("result");
        QTest::newRow("three letters, 50") << "abc" << 50 << "abc" + QString(47, ' ');
        QTest::newRow("empty, 50") << "" << 50 << QString(49, ' ');
        QTest::newRow("70 characters, 50") << QString(70, 'z') << 50 << QString(50, 'z');
        QTest::newRow("exact width") << QString(60, 'q') << 60 << QString(60, 'q');
        // The blank fill is at most 80 characters long.
        QTest::newRow("wider than the fill") << "ab" << 100 << "ab" + QString(80, ' ');
    }
    void padAndCut()
    {
        QFETCH(QString, line);
        QFETCH(int, width);
        QFETCH(QString, result);
        QCOMPARE(::padAndCut(line, width), result);
    }

    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "17" << true << 17;
        QTest::newRow("leading blank") << " 9" << true << 9;
        QTest::newRow("zeros") << "00" << true << 0;
        QTest::newRow("negative") << "-3" << true << -3;
        QTest::newRow("blank") << "  " << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing blank") << "9 " << false << 0;
        QTest::newRow("letter") << "1a" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("overflow") << "99999999999" << false << 0;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int parsed = 0;
        QCOMPARE(::parseNumber(text, &parsed), ok);
        if (ok)
            QCOMPARE(parsed, value);
    }
};

QTEST_APPLESS_MAIN(HelpersTest)
#include "tst_helpers.moc"
