#include "platform/datafiles.h"
#include "platform/fixedtable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class DataFilesTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_temp;

    void write(const QString &relative, const QByteArray &bytes)
    {
        QDir dir(m_temp.path());
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        write("textos", "plain");
        write("chica.bmp", "girl");
        write("Lugar", "upper");
        write("CATVAL/Textos", "catalan");
        write("galego/textos", "galician");
        write("pdf/Doc.PDF", "pdf");
    }

    void resolve_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents"); // empty: not found
        QTest::newRow("exact") << "textos" << QByteArray("plain");
        QTest::newRow("other case") << "CHICA.BMP" << QByteArray("girl");
        QTest::newRow("asked lower, stored upper") << "lugar" << QByteArray("upper");
        QTest::newRow("backslash prefix") << "galego\\textos" << QByteArray("galician");
        QTest::newRow("folder and file in other case") << "catVal\\textos" << QByteArray("catalan");
        QTest::newRow("slash") << "pdf/doc.pdf" << QByteArray("pdf");
        QTest::newRow("missing") << "nothing" << QByteArray();
        QTest::newRow("missing in folder") << "catVal\\nothing" << QByteArray();
        QTest::newRow("folder is not a file") << "pdf" << QByteArray();
        QTest::newRow("leaves the folder") << "..\\textos" << QByteArray();
        QTest::newRow("empty") << "" << QByteArray();
    }
    void resolve()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        const QDir folder(m_temp.path());
        QByteArray bytes;
        QCOMPARE(datafiles::readBytes(folder, name, &bytes), !contents.isEmpty());
        QCOMPARE(bytes, contents);
        QCOMPARE(datafiles::exists(folder, name), !contents.isEmpty());
    }

    void normaliseName()
    {
        QCOMPARE(datafiles::normaliseName("euskera\\textos"), QString("euskera/textos"));
        QCOMPARE(datafiles::normaliseName("fp2"), QString("fp2"));
    }

    void textTableCutsAndRefuses()
    {
        FixedTextTable<5, 3> table;
        QVERIFY(table.set(0, u"file-name"));
        QCOMPARE(table.at(0), QString("file-"));
        QVERIFY(table.set(3, "abc"));
        QCOMPARE(table.at(3), QString("abc"));
        QVERIFY(!table.set(4, u"x"));
        QVERIFY(!table.set(-1, u"x"));
        QCOMPARE(table.at(4), QString());
        QCOMPARE(table.at(-1), QString());
        table.clear();
        QCOMPARE(table.at(3), QString());
    }

    void arraysAndGridsStayInside()
    {
        FixedArray<int, 1, 3> array;
        QVERIFY(array.set(1, 7));
        QVERIFY(!array.set(0, 9));
        QVERIFY(!array.set(4, 9));
        QCOMPARE(array.at(0), 0);
        QCOMPARE(array.at(1), 7);
        QCOMPARE(array.slot(4), nullptr);

        FixedGrid<int, 1, 2, 1, 3> grid;
        QVERIFY(grid.set(2, 3, 5));
        QVERIFY(!grid.set(3, 1, 5));
        QVERIFY(!grid.set(1, 0, 5));
        QCOMPARE(grid.at(2, 3), 5);
        QCOMPARE(grid.at(1, 4), 0); // would be (2, 1) in a flat array

        FixedTextGrid<4, 1, 2, 0, 1> texts;
        QVERIFY(texts.set(1, 0, u"abcdef"));
        QCOMPARE(texts.at(1, 0), QString("abcd"));
        QVERIFY(!texts.set(1, 2, u"x"));
        QCOMPARE(texts.at(1, 2), QString());
    }

    // Tables take their memory at the first write and give it back on
    // clear(); none of that may show in what they read.
    void tablesReadTheSameBeforeAndAfterTheirMemory()
    {
        FixedTextTable<5, 3> table;
        QCOMPARE(table.at(0), QString());
        QCOMPARE(table.at(3), QString());
        QVERIFY(table.set(2, QString("too long"))); // a whole QString is cut too
        QCOMPARE(table.at(2), QString("too l"));
        QVERIFY(table.set(1, QString("fits")));
        QCOMPARE(table.at(1), QString("fits"));
        table.clear();
        QCOMPARE(table.at(1), QString());
        QVERIFY(table.set(3, QString("again")));
        QCOMPARE(table.at(3), QString("again"));
        QCOMPARE(table.at(1), QString());

        FixedArray<int, 1, 3> array;
        QCOMPARE(array.at(2), 0);
        int *slot = array.slot(2);
        QVERIFY(slot);
        *slot = 4;
        QCOMPARE(array.at(2), 4);
        array.clear();
        QCOMPARE(array.at(2), 0);

        FixedGrid<int, 1, 2, 1, 3> grid;
        QCOMPARE(grid.at(2, 3), 0);
        FixedTextGrid<4, 1, 2, 0, 1> texts;
        QCOMPARE(texts.at(2, 1), QString());
        QVERIFY(texts.set(2, 1, QString("abcdef")));
        QCOMPARE(texts.at(2, 1), QString("abcd"));
        texts.clear();
        QCOMPARE(texts.at(2, 1), QString());
    }

    // A whole-file read holds what the file holds, not room for the largest
    // file allowed.
    void wholeFileReadsHoldTheFileSize()
    {
        QByteArray bytes;
        QVERIFY(datafiles::readBytes(QDir(m_temp.path()), QStringLiteral("chica.bmp"), &bytes));
        QCOMPARE(bytes, QByteArray("girl"));
        QVERIFY2(bytes.capacity() < 4096, qPrintable(QString::number(bytes.capacity())));
    }
};

QTEST_APPLESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
