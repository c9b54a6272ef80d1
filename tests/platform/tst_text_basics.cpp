#include "platform/cp1252.h"
#include "platform/textfile.h"
#include "platform/texttrim.h"

#include <QTemporaryFile>
#include <QTest>

class TextBasicsTest : public QObject
{
    Q_OBJECT
private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1252::decode(all);
        QCOMPARE(text.size(), 256);
        bool ok = false;
        QCOMPARE(cp1252::encode(text, &ok), all);
        QVERIFY(ok);
    }

    void knownBytes_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        QTest::newRow("euro 0x80") << 0x80 << 0x20AC;
        QTest::newRow("n tilde 0xF1") << 0xF1 << 0x00F1;
        QTest::newRow("unassigned 0x81") << 0x81 << 0x0081;
        QTest::newRow("unassigned 0x9D") << 0x9D << 0x009D;
        QTest::newRow("left quote 0x93") << 0x93 << 0x201C;
        QTest::newRow("Y diaeresis 0x9F") << 0x9F << 0x0178;
        QTest::newRow("nbsp 0xA0") << 0xA0 << 0x00A0;
    }
    void knownBytes()
    {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        QCOMPARE(int(cp1252::decodeByte(uchar(byte)).unicode()), codePoint);
    }

    void unencodableCharacters()
    {
        bool ok = true;
        QCOMPARE(cp1252::encode(u"a\u4e2db", &ok), QByteArray("a?b"));
        QVERIFY(!ok);
        QVERIFY(!cp1252::canEncode(u"\u0100"));
        QVERIFY(cp1252::canEncode(u"Educación €"));
    }

    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"};
        QTest::newRow("no final newline") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"};
        QTest::newRow("empty lines kept") << QByteArray("\n\nx\n") << QList<QByteArray>{"", "", "x"};
        QTest::newRow("one CR dropped") << QByteArray("a\r\r\n") << QList<QByteArray>{"a\r"};
        QTest::newRow("lone CR kept") << QByteArray("a\rb\n") << QList<QByteArray>{"a\rb"};
        QTest::newRow("high bytes kept") << QByteArray("\x80\xF1\r\n") << QList<QByteArray>{"\x80\xF1"};
    }
    void splitLines()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(textfile::splitLines(contents), lines);

        // Read from a file, the lines come out the same, decoded, whether
        // as strings or as views into the decoded whole.
        QStringList decoded;
        for (const QByteArray &line : lines)
            decoded.append(cp1252::decode(line));
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(contents);
        file.close();
        QStringList read;
        QVERIFY(textfile::readLines(file.fileName(), &read));
        QCOMPARE(read, decoded);
        QString text;
        QVERIFY(textfile::readText(file.fileName(), &text));
        QCOMPARE(text, cp1252::decode(contents));
        QStringList viewed;
        for (QStringView line : textfile::lineViews(text))
            viewed.append(line.toString());
        QCOMPARE(viewed, decoded);
    }

    void missingFileReadsNothing()
    {
        QStringList lines{"stale"};
        QVERIFY(!textfile::readLines(QStringLiteral("/nonexistent/file"), &lines));
        QVERIFY(lines.isEmpty());
        QString text = QStringLiteral("stale");
        QVERIFY(!textfile::readText(QStringLiteral("/nonexistent/file"), &text));
        QVERIFY(text.isEmpty());
    }

    void columns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inside") << "12Madrid" << 3 << 8 << "Madrid";
        QTest::newRow("first two") << "12Madrid" << 1 << 2 << "12";
        QTest::newRow("past end") << "12Mad" << 3 << 37 << "Mad";
        QTest::newRow("starts past end") << "12" << 3 << 4 << "";
        QTest::newRow("reversed") << "abc" << 3 << 2 << "";
        QTest::newRow("empty line") << "" << 1 << 2 << "";
    }
    void columns()
    {
        QFETCH(QString, line);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, expected);
        QCOMPARE(textfile::columns(line, first, last), expected);
    }

    // A name in a column of fixed width loses whole words, never part of one.
    void cutAtWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << "IES de Jaca" << 12 << "IES de Jaca";
        QTest::newRow("fits exactly") << "IES de Jaca" << 11 << "IES de Jaca";
        QTest::newRow("cut on a blank") << "IES de Jaca (1)" << 11 << "IES de Jaca";
        QTest::newRow("inside a word") << "Escuela de Arte de Albacete" << 26 << "Escuela de Arte de        ";
        QTest::newRow("after a comma") << "Madera, Mueble y Corcho" << 10 << "Madera    ";
        QTest::newRow("one long word") << "Electromecánica" << 8 << "Electrom";
    }
    void cutAtWord()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(CutAtWord(text, width), expected);
    }
};

QTEST_APPLESS_MAIN(TextBasicsTest)
#include "tst_text_basics.moc"
