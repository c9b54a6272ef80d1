#include "installer/installer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Installs the real self-extracting installer made by the build into a
// temporary home and compares the result with its sources.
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
    void installsTheInstallationFolderAndTheGuide()
    {
        QVERIFY(QFileInfo(TRAMVEL_BUNDLE).isExecutable());
        QTemporaryDir tmp;
        trint::InstallerPaths paths;
        paths.desktop = tmp.filePath("Escritorio");
        paths.programs = tmp.filePath("applications");
        paths.archive = TRAMVEL_BUNDLE;
        QDir(tmp.path()).mkdir("medio");
        const QString folder = tmp.filePath("medio/tramvel13_14");

        const trint::InstallOutcome out = trint::Installer(paths).install(folder);
        QVERIFY2(out.kind == trint::InstallOutcome::Installed, qPrintable(out.message));
        QVERIFY2(out.warnings.isEmpty(), qPrintable(out.message));
        QCOMPARE(out.shortcuts.size(), 2);

        QCOMPARE(readAll(folder + "/tramvel13_14"), readAll(GUIDE_PROGRAM));
        QVERIFY(QFileInfo(folder + "/tramvel13_14").isExecutable());

        const QDir source(qEnvironmentVariable("TRAMVEL_INSTALL_DIR"));
        QDirIterator it(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            const QString rel = source.relativeFilePath(it.next());
            const QFileInfo installed(folder + '/' + rel);
            QVERIFY2(installed.isFile(), qPrintable(rel));
            QCOMPARE(installed.size(), it.fileInfo().size());
            ++files;
        }
        qInfo("%d files of the installation folder installed", files);
    }
};

QTEST_APPLESS_MAIN(BundleTest)
#include "tst_bundle.moc"
