#include "platform/ziparchive.h"
#include "zipfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QList<ZipEntry> guideEntries()
{
    QByteArray big;
    for (int i = 0; i < 200000; ++i)
        big.append(char('a' + (i * 7) % 26));
    return {
        {"materiasp", "Lengua\r\nMatematicas\r\n"},
        {"catVal/", {}, 040755},
        {"catVal/textos", big},
        {"pdf/guia.pdf", "%PDF-1.4 ..."},
        {"tramvel13_14", "#!/bin/sh\n", 0100755},
    };
}

} // namespace

class ZipArchiveTest : public QObject
{
    Q_OBJECT
private slots:
    void extractsArchiveBehindProgram_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<bool>("adjusted");
        QTest::newRow("archive alone") << QByteArray() << false;
        QTest::newRow("glued behind a program") << programPrefix() << false;
        QTest::newRow("offsets counted from the file start") << programPrefix(70000) << true;
    }
    void extractsArchiveBehindProgram()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(bool, adjusted);
        QTemporaryDir tmp;
        const QString setup = tmp.filePath("setup");
        QVERIFY(writeZip(setup, guideEntries(), prefix, adjusted));
        QVERIFY(QDir(tmp.path()).mkdir("dest"));
        const QString dest = tmp.filePath("dest");

        ZipArchive zip;
        QVERIFY2(zip.open(setup), qPrintable(zip.errorString()));
        const ZipArchive::ExtractResult r = zip.extract("*.*", dest);
        QVERIFY2(r.ok(), qPrintable(r.failed.join('\n')));
        QVERIFY(r.kept.isEmpty());
        for (const ZipEntry &e : guideEntries()) {
            if (e.name.endsWith('/'))
                QVERIFY(QFileInfo(dest + '/' + e.name).isDir());
            else
                QCOMPARE(readAll(dest + '/' + e.name), e.data);
        }
        QVERIFY(QFileInfo(dest + "/tramvel13_14").isExecutable());
        QVERIFY(!QFileInfo(dest + "/materiasp").isExecutable());
    }

    void readsArchiveAdjustedByTheZipTool()
    {
        // The installer bundle is glued with cat and then fixed with zip -A.
        QTemporaryDir tmp;
        QDir(tmp.path()).mkpath("src/sub");
        QVERIFY(writeFile(tmp.filePath("src/sub/lu1"), "Madrid\r\n"));
        QVERIFY(writeFile(tmp.filePath("prefix"), programPrefix()));
        QProcess zipTool;
        zipTool.setWorkingDirectory(tmp.filePath("src"));
        zipTool.start("zip", {"-q", "-r", tmp.filePath("a.zip"), "."});
        QVERIFY(zipTool.waitForFinished() && zipTool.exitCode() == 0);
        QFile setup(tmp.filePath("setup"));
        QVERIFY(setup.open(QIODevice::WriteOnly));
        setup.write(programPrefix());
        setup.write(readAll(tmp.filePath("a.zip")));
        setup.close();
        zipTool.start("zip", {"-A", "-q", setup.fileName()});
        QVERIFY(zipTool.waitForFinished() && zipTool.exitCode() == 0);

        QDir(tmp.path()).mkdir("dest");
        ZipArchive zip;
        QVERIFY(zip.open(setup.fileName()));
        QVERIFY(zip.extract("*.*", tmp.filePath("dest")).ok());
        QCOMPARE(readAll(tmp.filePath("dest/sub/lu1")), QByteArray("Madrid\r\n"));
    }

    void overwritesExistingFiles()
    {
        QTemporaryDir tmp;
        QVERIFY(writeZip(tmp.filePath("a.zip"), {{"lugar", "new"}}));
        QVERIFY(writeFile(tmp.filePath("lugar"), "old contents that are longer"));
        ZipArchive zip;
        QVERIFY(zip.open(tmp.filePath("a.zip")));
        QVERIFY(zip.extract("*.*", tmp.path()).ok());
        QCOMPARE(readAll(tmp.filePath("lugar")), QByteArray("new"));
    }

    void maskSelectsEntries()
    {
        QTemporaryDir tmp;
        QVERIFY(writeZip(tmp.filePath("a.zip"), {{"a.bmp", "1"}, {"b.wav", "2"}, {"noext", "3"}}));
        ZipArchive zip;
        QVERIFY(zip.open(tmp.filePath("a.zip")));
        QCOMPARE(zip.extract("*.bmp", tmp.path()).extracted, QStringList{"a.bmp"});
    }

    void safeRelativePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("plain") << "textos"
                               << "textos";
        QTest::newRow("nested") << "catVal/textos"
                                << "catVal/textos";
        QTest::newRow("backslashes") << "catVal\\textos"
                                     << "catVal/textos";
        QTest::newRow("dot steps") << "./pdf//a.pdf"
                                   << "pdf/a.pdf";
        QTest::newRow("dots in a name") << "a..b"
                                        << "a..b";
        QTest::newRow("parent") << "../evil"
                                << "";
        QTest::newRow("parent inside") << "pdf/../../evil"
                                       << "";
        QTest::newRow("parent with backslash") << "..\\evil"
                                               << "";
        QTest::newRow("absolute") << "/tmp/evil"
                                  << "";
        QTest::newRow("network path") << "\\\\server\\share\\evil"
                                      << "";
        QTest::newRow("drive") << "C:\\evil"
                               << "";
        QTest::newRow("drive relative") << "c:evil"
                                        << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only dots") << "./."
                                   << "";
        QTest::newRow("nul") << QString("ok") + QChar(0) + "x"
                             << "";
    }
    void safeRelativePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(ZipArchive::safeRelativePath(name).value_or(QString()), expected);
    }

    void unsafeEntriesWriteNothingAtAll()
    {
        QTemporaryDir tmp;
        const QString dest = tmp.filePath("a/b/dest");
        QVERIFY(QDir().mkpath(dest));
        // A link already in the folder that leads out of it.
        QVERIFY(QFile::link(tmp.path(), dest + "/up"));
        const QString absolute = tmp.filePath("absolute");
        const QList<QList<ZipEntry>> archives{
            {{"../evil", "x"}, {"../../b/evil2", "x"}, {absolute.toUtf8(), "x"}, {"C:/evil3", "x"}, {"good", "kept"}},
            {{"good", "kept"}, {"up/evil4", "x"}, {"up/new/evil5", "x"}},
        };
        const QList<int> reasons{4, 1};
        for (qsizetype i = 0; i < archives.size(); ++i) {
            QVERIFY(writeZip(tmp.filePath("setup"), archives[i], programPrefix()));
            ZipArchive zip;
            QVERIFY(zip.open(tmp.filePath("setup")));
            const ZipArchive::ExtractResult r = zip.extract("*.*", dest);
            QCOMPARE(r.failed.size(), reasons[i]);
            QVERIFY(r.extracted.isEmpty());
            QCOMPARE(QDir(dest).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden),
                QStringList{"up"});
        }
        QVERIFY(!QFileInfo::exists(tmp.filePath("a/b/evil")));
        QVERIFY(!QFileInfo::exists(tmp.filePath("a/b/evil2")));
        QVERIFY(!QFileInfo::exists(absolute));
        QVERIFY(!QFileInfo::exists(tmp.filePath("evil4")));
        QVERIFY(!QFileInfo::exists(tmp.filePath("new")));
    }

    // A path the folder already holds as the other kind: refused before
    // anything is written.
    void folderMustAgreeWithTheArchive_data()
    {
        QTest::addColumn<QString>("existingFolder");
        QTest::addColumn<QString>("existingFile");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder where a file goes") << "lugar"
                                                    << ""
                                                    << "lugar: en la carpeta de destino es una carpeta";
        QTest::newRow("a file where a folder goes") << ""
                                                    << "sub"
                                                    << "sub: en la carpeta de destino es un fichero";
    }
    void folderMustAgreeWithTheArchive()
    {
        QFETCH(QString, existingFolder);
        QFETCH(QString, existingFile);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        QVERIFY(writeZip(tmp.filePath("a.zip"), {{"lugar", "new"}, {"sub/lu1", "x"}, {"textos", "t"}}));
        const QString dest = tmp.filePath("dest");
        QVERIFY(QDir().mkpath(dest));
        if (!existingFolder.isEmpty())
            QVERIFY(QDir(dest).mkdir(existingFolder));
        if (!existingFile.isEmpty())
            QVERIFY(writeFile(dest + '/' + existingFile, "old"));
        ZipArchive zip;
        QVERIFY(zip.open(tmp.filePath("a.zip")));
        const ZipArchive::ExtractResult r = zip.extract("*.*", dest);
        QCOMPARE(r.failed, QStringList{reason});
        QVERIFY(!QFileInfo::exists(dest + "/textos"));
        QCOMPARE(QDir(dest).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(), 1);
    }

    void existingLinkIsReplacedNotFollowed()
    {
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.filePath("outside"), "precious"));
        QDir(tmp.path()).mkdir("dest");
        QVERIFY(QFile::link(tmp.filePath("outside"), tmp.filePath("dest/lugar")));
        QVERIFY(writeZip(tmp.filePath("a.zip"), {{"lugar", "new"}}));
        ZipArchive zip;
        QVERIFY(zip.open(tmp.filePath("a.zip")));
        QVERIFY(zip.extract("*.*", tmp.filePath("dest")).ok());
        QCOMPARE(readAll(tmp.filePath("outside")), QByteArray("precious"));
        QVERIFY(!QFileInfo(tmp.filePath("dest/lugar")).isSymLink());
        QCOMPARE(readAll(tmp.filePath("dest/lugar")), QByteArray("new"));
    }

    void programWithoutArchiveIsReported()
    {
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.filePath("plain"), programPrefix()));
        ZipArchive zip;
        QVERIFY(!zip.open(tmp.filePath("plain")));
        QVERIFY(!zip.errorString().isEmpty());
        QVERIFY(!zip.open(tmp.filePath("missing")));
        QVERIFY(!zip.isOpen());
    }

    void truncatedArchiveIsReported()
    {
        QTemporaryDir tmp;
        const QString setup = tmp.filePath("setup");
        QVERIFY(writeZip(setup, guideEntries(), programPrefix()));
        QByteArray bytes = readAll(setup);
        QVERIFY(writeFile(setup, bytes.left(bytes.size() - 30)));
        ZipArchive zip;
        if (zip.open(setup)) {
            // Should the end record still be found, the entries must not pass.
            QVERIFY(!zip.extract("*.*", tmp.path()).ok());
        }
    }

    void damagedEntryIsReportedAndNotLeftBehind()
    {
        QTemporaryDir tmp;
        const QString setup = tmp.filePath("setup");
        QList<ZipEntry> entries = guideEntries();
        QVERIFY(writeZip(setup, entries, programPrefix()));
        // Spoil the middle of the big deflated entry.
        QByteArray bytes = readAll(setup);
        const qsizetype at = bytes.indexOf("catVal/textos") + 200;
        for (qsizetype i = at; i < at + 64; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        QVERIFY(writeFile(setup, bytes));
        QDir(tmp.path()).mkdir("dest");
        QVERIFY(writeFile(tmp.filePath("dest/placeholder"), ""));
        QDir(tmp.path()).mkpath("dest/catVal");
        QVERIFY(writeFile(tmp.filePath("dest/catVal/textos"), "previous"));

        ZipArchive zip;
        QVERIFY(zip.open(setup));
        const ZipArchive::ExtractResult r = zip.extract("*.*", tmp.filePath("dest"));
        QVERIFY(!r.ok());
        QCOMPARE(r.failed.size(), 1);
        QVERIFY(r.failed.first().startsWith("catVal/textos"));
        // Nothing arrives: the old files stay as they were, the others are not written.
        QCOMPARE(readAll(tmp.filePath("dest/catVal/textos")), QByteArray("previous"));
        QVERIFY(r.extracted.isEmpty());
        QCOMPARE(QDir(tmp.filePath("dest")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            (QStringList{"catVal", "placeholder"}));
    }

    void legacyNamesDecodeFromWindowsCodePage()
    {
        QCOMPARE(ZipArchive::decodeEntryName("espa\xf1ol", false), QString::fromUtf8("español"));
        QCOMPARE(ZipArchive::decodeEntryName("espa\xc3\xb1ol", false), QString::fromUtf8("español"));
    }
};

QTEST_APPLESS_MAIN(ZipArchiveTest)
#include "tst_ziparchive.moc"
