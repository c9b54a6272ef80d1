#include "installer/installer.h"
#include "platform/ziparchive.h"
#include "rawzip.h"
#include "zipfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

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
        paths.home = tmp.path();
        writeZip(paths.archive,
            {{"tramvel13_14", "guide program", 0100755}, {"textos", "catalogue"}, {"galego/textos", "catalogo"},
                {"tramvel.ini", shippedIni()}},
            programPrefix());
    }
    static QByteArray shippedIni() { return "[installation]\nCentreName=IES Ejemplo\nLanguage=0\n"; }
    QString desktopEntry() const { return paths.desktop + "/Tramvel13_14.desktop"; }
    QString menuEntry() const { return paths.programs + "/Tramvel13_14.desktop"; }
};

enum Case { Fresh, OwnSettings, Unwritable, Relative, Tilde, DesktopBlocked };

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
        huge.uncompressedSize = 0xF0000000u; // 3.75 GiB claimed
        QTest::newRow("more than the installation can be") << QList<RawEntry>{huge} << "supera";

        RawEntry link = storedEntry("lugar", "/etc/passwd");
        link.unixMode = 0120777;
        QTest::newRow("symbolic link") << QList<RawEntry>{link} << "enlace simbólico";

        QTest::newRow("line break in a name")
            << QList<RawEntry>{storedEntry("textos\nFaltan ficheros", "x")} << "caracteres de control";

        RawEntry locked = storedEntry("textos", "ciphertext");
        locked.flags = 1;
        QTest::newRow("encrypted") << QList<RawEntry>{locked} << "cifrada";

        RawEntry bzip = storedEntry("textos", "BZh91AY&SY");
        bzip.method = 12;
        QTest::newRow("method minizip cannot check") << QList<RawEntry>{bzip} << "método de compresión";

        QTest::newRow("name leaving the folder")
            << QList<RawEntry>{storedEntry("textos", "x"), storedEntry("../fuera", "x")}
            << "../fuera: nombre que sale de la carpeta de destino";
        QTest::newRow("a file, then a folder of that name")
            << QList<RawEntry>{storedEntry("pdf", "x"), storedEntry("pdf/a.pdf", "y")}
            << "pdf: es a la vez un fichero y una carpeta";
        QTest::newRow("a folder, then a file of that name")
            << QList<RawEntry>{storedEntry("pdf/", ""), storedEntry("pdf", "y")}
            << "pdf: es a la vez un fichero y una carpeta";
        QTest::newRow("the same file twice")
            << QList<RawEntry>{storedEntry("textos", "x"), storedEntry("textos", "y")} << "textos: aparece dos veces";
        QByteArray deep;
        for (int i = 0; i < 40; ++i)
            deep += "d/";
        QTest::newRow("a very deep path")
            << QList<RawEntry>{storedEntry(deep + "f", "x")} << "demasiados niveles de carpetas";
        QTest::newRow("a very long name")
            << QList<RawEntry>{storedEntry(QByteArray(300, 'n'), "x")} << "nombre demasiado largo";
        QList<RawEntry> many;
        for (int i = 0; i <= ZipArchive::DefaultMaxEntries; ++i)
            many.append(storedEntry("f" + QByteArray::number(i), ""));
        QTest::newRow("too many entries") << many << "más de 10000 entradas";

        // Sound until its data is read: what came before is written, then removed.
        RawEntry spoiled = storedEntry("zz-ultimo", "contents");
        spoiled.crc ^= 1;
        QTest::newRow("damaged data after sound entries")
            << QList<RawEntry>{storedEntry("textos", "x"), storedEntry("galego/textos", "y"), spoiled}
            << "zz-ultimo: entrada dañada";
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

        // A folder the installer makes is removed again; nothing is left in one
        // that was there.
        for (const QString &dest : {home.tmp.filePath("new/dest"), home.tmp.filePath("Documentos")}) {
            const InstallOutcome out = trint::Installer(home.paths).install(dest);
            QCOMPARE(out.kind, InstallOutcome::ArchiveFailed);
            QVERIFY2(out.message.contains(reason), qPrintable(out.message));
            QVERIFY(out.message.endsWith("No se ha copiado ningún fichero."));
            QVERIFY(!out.message.contains("Instalación finalizada"));
            QVERIFY2(out.message.count('\n') <= 3, qPrintable(out.message));
            QCOMPARE(QDir(dest).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
                QStringList());
            QVERIFY(!QFileInfo::exists(home.desktopEntry()));
        }
        QVERIFY(!QFileInfo::exists(home.tmp.filePath("new")));
        QVERIFY(!QFileInfo::exists(home.tmp.filePath("fuera")));
    }

    // What a teacher meets, case by case: what ends on disk and the one
    // message shown. "<home>" and "<folder>" in a message stand for the home
    // and the installation folder.
    void installCases_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder"); // where the guide must be; empty: nowhere
        QTest::addColumn<int>("entries");    // desktop entries written
        QTest::addColumn<QString>("message");

        const QString done = "Instalación finalizada.\nSe ha creado un acceso directo\n"
                             "en el escritorio.\nNombre del acceso: Tramvel13_14\n\n"
                             "A la carpeta: <folder>\nY a la aplicación: tramvel13_14\n";
        QTest::newRow("fresh, into the documents") << int(Fresh) << "<home>/Documentos/Tramvel13_14"
                                                   << "Documentos/Tramvel13_14" << 2 << done;
        QTest::newRow("over an installation with its own tramvel.ini")
            << int(OwnSettings) << "<home>/Documentos/Tramvel13_14"
            << "Documentos/Tramvel13_14" << 2
            << done + "\nSe ha conservado la configuración del centro (tramvel.ini) que ya había en la carpeta.\n";
        QTest::newRow("a folder without write permission")
            << int(Unwritable) << "<home>/Documentos"
            << "" << 0 << "No tiene permiso para escribir en la carpeta <home>/Documentos.";
        QTest::newRow("a relative folder")
            << int(Relative) << "Tramvel13_14"
            << "" << 0 << "Escriba la carpeta completa, empezando por / o por ~/ (por ejemplo, ~/Tramvel13_14).";
        QTest::newRow("a folder under ~") << int(Tilde) << " ~/Mis cosas/Tramvel13_14"
                                          << "Mis cosas/Tramvel13_14" << 2 << done;
        QTest::newRow("a desktop folder that cannot be written")
            << int(DesktopBlocked) << "<home>/Documentos/Tramvel13_14"
            << "Documentos/Tramvel13_14" << 1
            << "Instalación finalizada.\nSe ha creado un acceso directo\nen el menú de programas.\n"
               "Nombre del acceso: Tramvel13_14\n\nA la carpeta: <folder>\nY a la aplicación: tramvel13_14\n"
               "\nNo se ha podido crear el acceso directo del escritorio:\n"
               "<home>/Escritorio/Tramvel13_14.desktop: no se puede crear la carpeta\n";
    }
    void installCases()
    {
        QFETCH(int, setup);
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QFETCH(int, entries);
        QFETCH(QString, message);
        Home home;
        const QString centreIni = "[installation]\nCentreName=IES Río Ebro (Tudela)\nLanguage=1\n";
        const QString installed = home.tmp.filePath(folder);
        if (setup == OwnSettings) {
            QVERIFY(QDir().mkpath(installed));
            QFile ini(installed + "/tramvel.ini");
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(centreIni.toUtf8());
        }
        if (setup == Unwritable) {
            const QString documents = home.paths.documents;
            QVERIFY(QFile::setPermissions(documents, QFile::ReadOwner | QFile::ExeOwner));
            // Permission bits do not stop root: then the probe reads them.
            if (::geteuid() == 0)
                home.paths.writeProbe = [](const QString &f) {
                    return QFileInfo(f).permissions().testFlag(QFile::WriteOwner) ? 0 : EACCES;
                };
        }
        if (setup == DesktopBlocked) {
            QFile blocker(home.paths.desktop);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // Started from a folder of its own, which must stay empty.
        const QString started = home.tmp.filePath("started-here");
        QVERIFY(QDir().mkpath(started));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started));
        const InstallOutcome out =
            trint::Installer(home.paths).install(QString(typed).replace("<home>", home.tmp.path()));
        QDir::setCurrent(previous);
        QFile::setPermissions(home.paths.documents, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(out.message, QString(message).replace("<folder>", installed).replace("<home>", home.tmp.path()));
        QCOMPARE(out.kind, folder.isEmpty() ? InstallOutcome::FolderNotCreated : InstallOutcome::Installed);
        QCOMPARE(QDir(started).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(out.shortcuts.size(), entries);
        if (folder.isEmpty()) {
            QCOMPARE(QDir(home.paths.documents).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                QStringList());
            return;
        }
        QCOMPARE(out.folder, installed);
        QCOMPARE(readAll(installed + "/galego/textos"), QByteArray("catalogo"));
        QVERIFY(QFileInfo(installed + "/tramvel13_14").isExecutable());
        QCOMPARE(readAll(installed + "/tramvel.ini"), setup == OwnSettings ? centreIni.toUtf8() : Home::shippedIni());
        // Nothing of the unpacking is left in the folder.
        QCOMPARE(QDir(installed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"galego", "textos", "tramvel.ini", "tramvel13_14"}));
        for (const QString &entry : out.shortcuts) {
            QCOMPARE(keyValue(entry, "Exec"), '"' + installed + "/tramvel13_14\"");
            QCOMPARE(keyValue(entry, "Path"), installed);
            QCOMPARE(keyValue(entry, "Icon"), installed + "/tramvel13_14.svg");
            QCOMPARE(keyValue(entry, "Categories"), QString("Education;"));
            QVERIFY(!keyValue(entry, "Comment").isEmpty());
        }
    }

    // Many problems: the first named, the rest counted, in a few lines.
    void manyProblemsNameTheFirstAndCountTheRest()
    {
        Home home;
        QList<ZipEntry> entries;
        for (int i = 0; i < 200; ++i)
            entries.append({"profesio" + QByteArray::number(i) + "\x01", "x"});
        QVERIFY(writeZip(home.paths.archive, entries, programPrefix()));
        const InstallOutcome out = trint::Installer(home.paths).install(home.tmp.filePath("dest"));
        QCOMPARE(out.message,
            QString("No se ha podido instalar el Tramvel.\n"
                    "profesio0?: nombre con caracteres de control\n"
                    "(y 199 problemas más)\n"
                    "No se ha copiado ningún fichero."));
        QCOMPARE(trint::Installer::firstAndCount({"a", "b"}), QString("a\n(y 1 problema más)"));
        QCOMPARE(trint::Installer::firstAndCount({QString(300, 'x')}).size(), 100);
    }

    void craftedArchivesThatAreSoundInstall()
    {
        // The same byte-by-byte writer, used soundly: the refusals above come
        // from what the archives hold, not from how they were written.
        Home home;
        QFile setup(home.paths.archive);
        QVERIFY(setup.open(QIODevice::WriteOnly));
        setup.write(programPrefix() +
            rawZip({storedEntry("tramvel13_14", "guide program"), deflatedEntry("textos", QByteArray(100000, 'a'))}));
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
        paths.home = "/home/ana";
        QCOMPARE(trint::Installer(paths).defaultFolder(), QString("/home/ana/Tramvel13_14"));
        paths.home.clear();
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
            "Nombre del acceso: Tramvel13_14\n\nA la carpeta: " +
                folder + "\nY a la aplicación: tramvel13_14\n");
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
        QTest::newRow("under a file") << "~/TrInt-setup/a";
        QTest::newRow("a file") << "~/TrInt-setup";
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
            const InstallOutcome out = trint::Installer(home.paths).install(home.tmp.filePath("dest"));
            QCOMPARE(out.kind, InstallOutcome::ArchiveFailed);
            QVERIFY(!out.message.startsWith("Instalación finalizada."));
            QVERIFY(out.message.contains(archive));
            QVERIFY(!QFileInfo::exists(home.desktopEntry()));
            QVERIFY(!QFileInfo::exists(home.menuEntry()));
        }
    }
};

QTEST_APPLESS_MAIN(InstallerTest)
#include "tst_installer.moc"
