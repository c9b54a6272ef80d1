#include "installer/installer.h"
#include "rawzip.h"
#include "zipfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using trint::InstallOutcome;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString keyValue(const QString &path, const QString &key)
{
    for (const QString &line : QString::fromUtf8(readAll(path)).split('\n'))
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    return {};
}

// A home with documents, desktop and menu folders and a setup program whose
// archive carries a small guide.
struct Home
{
    QTemporaryDir tmp;
    trint::InstallerPaths paths;

    Home()
    {
        QDir(tmp.path()).mkpath("Documentos");
        paths.documents = tmp.filePath("Documentos");
        paths.desktop = tmp.filePath("Escritorio");
        paths.programs = tmp.filePath("local/share/applications");
        paths.archive = tmp.filePath("TrInt-setup");
        writeZip(paths.archive,
                 {{"tramvel13_14", "guide program", 0100755},
                  {"textos", "catalogue"},
                  {"galego/textos", "catalogo"}},
                 programPrefix());
    }
    QString desktopEntry() const { return paths.desktop + "/Tramvel13_14.desktop"; }
    QString menuEntry() const { return paths.programs + "/Tramvel13_14.desktop"; }
};

} // namespace

class InstallerTest : public QObject
{
    Q_OBJECT
private slots:
    void hostileArchivesAreRefusedWhole_data()
    {
        QTest::addColumn<QList<RawEntry>>("entries");
        QTest::addColumn<QString>("reason");
        const QByteArray zeros(1024 * 1024, '\0');

        // Ten names for one megabyte of deflated zeros (about a kilobyte).
        QList<RawEntry> overlap{deflatedEntry("f0", zeros)};
        for (int i = 1; i < 10; ++i) {
            RawEntry e;
            e.name = "f" + QByteArray::number(i);
            e.sharesDataOf = 0;
            overlap.append(e);
        }
        QTest::newRow("entries sharing one block") << overlap << "comparte sus datos";

        RawEntry huge = deflatedEntry("textos", zeros);
        huge.uncompressedSize = 0xF0000000u;   // 3.75 GiB claimed
        QTest::newRow("more than the installation can be") << QList<RawEntry>{huge} << "supera";

        RawEntry link = storedEntry("lugar", "/etc/passwd");
        link.unixMode = 0120777;
        QTest::newRow("symbolic link") << QList<RawEntry>{link} << "enlace simbólico";

        QTest::newRow("line break in a name")
            << QList<RawEntry>{storedEntry("textos\nFaltan ficheros", "x")}
            << "caracteres de control";

        RawEntry locked = storedEntry("textos", "ciphertext");
        locked.flags = 1;
        QTest::newRow("encrypted") << QList<RawEntry>{locked} << "cifrada";

        RawEntry bzip = storedEntry("textos", "BZh91AY&SY");
        bzip.method = 12;
        QTest::newRow("method minizip cannot check") << QList<RawEntry>{bzip} << "método de compresión";
    }

    void hostileArchivesAreRefusedWhole()
    {
        QFETCH(QList<RawEntry>, entries);
        QFETCH(QString, reason);
        Home home;
        // A sound entry too: it must not be written either.
        entries.append(storedEntry("tramvel13_14", "guide program"));
        QFile setup(home.paths.archive);
        QVERIFY(setup.open(QIODevice::WriteOnly));
        setup.write(programPrefix() + rawZip(entries));
        setup.close();

        const QString dest = home.tmp.filePath("dest");
        const InstallOutcome out = trint::Installer(home.paths).install(dest);
        QCOMPARE(out.kind, InstallOutcome::ArchiveFailed);
        QVERIFY2(out.message.contains(reason), qPrintable(out.message));
        QVERIFY(!out.message.contains("Instalación finalizada"));
        QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
        QVERIFY(!QFileInfo::exists(home.desktopEntry()));
    }

    void craftedArchivesThatAreSoundInstall()
    {
        // The same byte-by-byte writer, used soundly: the refusals above come
        // from what the archives hold, not from how they were written.
        Home home;
        QFile setup(home.paths.archive);
        QVERIFY(setup.open(QIODevice::WriteOnly));
        setup.write(programPrefix()
                    + rawZip({storedEntry("tramvel13_14", "guide program"),
                              deflatedEntry("textos", QByteArray(100000, 'a'))}));
        setup.close();
        const InstallOutcome out = trint::Installer(home.paths).install(home.tmp.filePath("dest"));
        QCOMPARE(out.kind, InstallOutcome::Installed);
        QCOMPARE(readAll(home.tmp.filePath("dest/textos")), QByteArray(100000, 'a'));
    }

    void defaultFolder()
    {
        trint::InstallerPaths paths;
        paths.documents = "/home/ana/Documentos";
        QCOMPARE(trint::Installer(paths).defaultFolder(), QString("/home/ana/Documentos/Tramvel13_14"));
        paths.documents.clear();
        QCOMPARE(trint::Installer(paths).defaultFolder(), QString("Tramvel13_14"));
    }

    void installsGuideAndBothShortcuts()
    {
        Home home;
        const trint::Installer installer(home.paths);
        const QString folder = installer.defaultFolder();
        const InstallOutcome out = installer.install(folder);

        QCOMPARE(out.kind, InstallOutcome::Installed);
        QCOMPARE(out.message,
                 "Instalación finalizada.\nSe ha creado un acceso directo\nen el escritorio.\n"
                 "Nombre del acceso: Tramvel13_14\n\nA la carpeta: " + folder
                     + "\nY a la aplicación: tramvel13_14\n");
        QCOMPARE(readAll(folder + "/galego/textos"), QByteArray("catalogo"));
        QVERIFY(QFileInfo(folder + "/tramvel13_14").isExecutable());
        QCOMPARE(out.shortcuts, (QStringList{home.desktopEntry(), home.menuEntry()}));
        for (const QString &entry : out.shortcuts) {
            QCOMPARE(keyValue(entry, "Exec"), '"' + folder + "/tramvel13_14\"");
            QCOMPARE(keyValue(entry, "Path"), folder);
        }
    }

    void existingFolderIsUsedAndOverwritten()
    {
        Home home;
        const QString folder = home.tmp.filePath("Tramvel");
        QDir().mkpath(folder);
        QFile old(folder + "/textos");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old catalogue, longer than the new one");
        old.close();
        QCOMPARE(trint::Installer(home.paths).install(folder).kind, InstallOutcome::Installed);
        QCOMPARE(readAll(folder + "/textos"), QByteArray("catalogue"));
    }

    void relativeFolderBecomesAbsolute()
    {
        Home home;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(home.tmp.path()));
        const InstallOutcome out = trint::Installer(home.paths).install("Tramvel13_14");
        QDir::setCurrent(previous);

        const QString folder = home.tmp.filePath("Tramvel13_14");
        QCOMPARE(out.kind, InstallOutcome::Installed);
        QCOMPARE(out.folder, folder);
        QVERIFY(out.message.contains("A la carpeta: " + folder + "\n"));
        QCOMPARE(keyValue(home.desktopEntry(), "Path"), folder);
        QCOMPARE(keyValue(home.menuEntry(), "Exec"), '"' + folder + "/tramvel13_14\"");
    }

    // A fresh account has no documents folder yet: the default is made whole.
    void defaultFolderInAnEmptyHome()
    {
        Home home;
        QVERIFY(QDir(home.paths.documents).removeRecursively());
        const trint::Installer installer(home.paths);
        const InstallOutcome out = installer.install(installer.defaultFolder());
        QCOMPARE(out.kind, InstallOutcome::Installed);
        QVERIFY(QFileInfo::exists(home.paths.documents + "/Tramvel13_14/textos"));
    }

    void folderThatCannotBeMade_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("under a file") << "TrInt-setup/a";
        QTest::newRow("a file") << "TrInt-setup";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  ";
    }
    void folderThatCannotBeMade()
    {
        QFETCH(QString, typed);
        Home home;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(home.tmp.path()));
        const InstallOutcome out = trint::Installer(home.paths).install(typed);
        QDir::setCurrent(previous);

        QCOMPARE(out.kind, InstallOutcome::FolderNotCreated);
        QCOMPARE(out.message, QString("Imposible crear la carpeta."));
        QVERIFY(!QFileInfo::exists(home.tmp.filePath("a")));
        QVERIFY(!QFileInfo::exists(home.desktopEntry()));
        QVERIFY(!QFileInfo::exists(home.tmp.filePath("textos")));
    }

    void archiveFailureStopsBeforeShortcuts()
    {
        Home home;
        // A setup program without an archive, and one cut short.
        QFile plain(home.tmp.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write(programPrefix());
        plain.close();
        const QByteArray setup = readAll(home.paths.archive);
        QFile cut(home.tmp.filePath("cut"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(setup.left(setup.size() - 40));
        cut.close();

        for (const QString &archive : {plain.fileName(), cut.fileName()}) {
            home.paths.archive = archive;
            const InstallOutcome out =
                trint::Installer(home.paths).install(home.tmp.filePath("dest"));
            QCOMPARE(out.kind, InstallOutcome::ArchiveFailed);
            QVERIFY(!out.message.startsWith("Instalación finalizada."));
            QVERIFY(out.message.contains(archive));
            QVERIFY(!QFileInfo::exists(home.desktopEntry()));
            QVERIFY(!QFileInfo::exists(home.menuEntry()));
        }
    }

    void problemsAreListedWithTheMessage()
    {
        Home home;
        writeZip(home.paths.archive, {{"tramvel13_14", "p", 0100755}, {"../fuera", "x"}},
                 programPrefix());
        // The desktop folder cannot be made: a file stands in its way.
        QFile blocker(home.paths.desktop);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const InstallOutcome out = trint::Installer(home.paths).install(home.tmp.filePath("dest"));
        QCOMPARE(out.kind, InstallOutcome::Installed);
        QCOMPARE(out.shortcuts, QStringList{home.menuEntry()});
        QCOMPARE(out.warnings.size(), 2);
        QVERIFY(out.message.contains("../fuera"));
        QVERIFY(out.message.contains(home.desktopEntry()));
        QVERIFY(!QFileInfo::exists(home.tmp.filePath("fuera")));
    }
};

QTEST_APPLESS_MAIN(InstallerTest)
#include "tst_installer.moc"
