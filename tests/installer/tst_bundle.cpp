#include "installer/installer.h"
#include "launcher/launcher.h"
#include "startup/guidefiles.h"
#include "startup/initialisation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Installs the self-extracting installer made in a fresh build folder into a
// temporary home, and checks the installation against the files the guide
// reads, then a second installation over the first.
class BundleTest : public QObject
{
    Q_OBJECT
private:
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void installsEveryFileTheGuideReads()
    {
        QVERIFY(QFileInfo(TRAMVEL_BUNDLE).isExecutable());
        QTemporaryDir tmp;
        trint::InstallerPaths paths;
        paths.home = tmp.path();
        paths.desktop = tmp.filePath("Escritorio");
        paths.programs = tmp.filePath("applications");
        paths.archive = TRAMVEL_BUNDLE;
        const QString folder = tmp.filePath("Mis documentos/Tramvel13_14");

        const trint::InstallOutcome out = trint::Installer(paths).install(folder);
        QVERIFY2(out.kind == trint::InstallOutcome::Installed, qPrintable(out.message));
        QVERIFY2(out.warnings.isEmpty(), qPrintable(out.message));
        QCOMPARE(out.shortcuts.size(), 2);

        // Every file the guide reads, the maze's picture collections among them.
        QStringList missing;
        for (const QString &name : guidefiles::installation()) {
            const QFileInfo installed(folder + '/' + name);
            if (!installed.isFile() || installed.size() == 0)
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable("missing or empty: " + missing.join(", ")));
        // With Maze=S the installed guide's start-up takes the maze game.
        QVERIFY(mazeGamePossible(QDir(folder), 9));
        // The programs, the modules, the launcher and the shortcuts' icon.
        for (const char *program : {"tramvel13_14", "Acceso_al_Tramvel"})
            QVERIFY2(QFileInfo(folder + '/' + program).isExecutable(), program);
        for (const char *file : {"libtramvel_sound.so", "tramvel13_14.svg"})
            QVERIFY2(QFileInfo(folder + '/' + file).size() > 0, file);
        QCOMPARE(findGuideFolder(folder), folder);

        // And everything else the build wrote into the installation folder.
        const QDir source(BUNDLE_INSTALL_DIR);
        QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString rel = source.relativeFilePath(it.next());
            QCOMPARE(QFileInfo(folder + '/' + rel).size(), it.fileInfo().size());
            ++files;
        }
        qInfo("%d files of the installation folder installed", files);

        // Again, over the first installation: the centre's settings stay.
        const QByteArray centre = "[installation]\nCentreName=IES Río Ebro (Tudela)\nLanguage=1\nMaze=S\n";
        QFile ini(folder + "/tramvel.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(centre);
        ini.close();
        const trint::InstallOutcome again = trint::Installer(paths).install(folder);
        QVERIFY2(again.kind == trint::InstallOutcome::Installed, qPrintable(again.message));
        QVERIFY(again.message.contains("Se ha conservado la configuración del centro"));
        QCOMPARE(readAll(folder + "/tramvel.ini"), centre);
    }
};

QTEST_APPLESS_MAIN(BundleTest)
#include "tst_bundle.moc"
