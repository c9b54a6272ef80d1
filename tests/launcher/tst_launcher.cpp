#include "launcher/launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stand-in guide that notes where it runs and how many arguments it got.
void makeStandIn(const QString &startFolder)
{
    QDir(startFolder).mkpath("tramvel13_14");
    const QString path = startFolder + "/tramvel13_14/tramvel13_14";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "printf '%s\\n%s\\n' \"$(pwd -P)\" \"$#\" > started.tmp\n"
            "mv started.tmp started.txt\n");
    f.close();
    QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser));
}

QStringList waitForStart(const QString &startFolder)
{
    const QString mark = startFolder + "/tramvel13_14/started.txt";
    // The guide runs on its own; give it time to write its note.
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(mark); }, 10000))
        return {};
    QFile f(mark);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class LauncherTest : public QObject
{
    Q_OBJECT
private slots:
    void startsGuideInItsFolderWithoutArguments()
    {
        QTemporaryDir tmp;
        const QString start = tmp.filePath("medio con espacios");
        QDir().mkpath(start);
        makeStandIn(start);
        QVERIFY(launchGuide(start));
        const QString guideFolder = QFileInfo(start + "/tramvel13_14").canonicalFilePath();
        QCOMPARE(waitForStart(start), (QStringList{guideFolder, "0"}));
    }

    void launcherProgramUsesItsCurrentFolder()
    {
        QTemporaryDir tmp;
        makeStandIn(tmp.path());
        // The launcher program lies elsewhere; only the current folder counts.
        QProcess launcher;
        launcher.setWorkingDirectory(tmp.path());
        launcher.start(ACCESO_AL_TRAMVEL, {});
        QVERIFY(launcher.waitForFinished(10000));
        QCOMPARE(launcher.exitCode(), 0);
        QCOMPARE(waitForStart(tmp.path()).value(0),
                 QFileInfo(tmp.filePath("tramvel13_14")).canonicalFilePath());
    }

    void missingGuideEndsSilently()
    {
        QTemporaryDir tmp;
        QVERIFY(!launchGuide(tmp.path()));
        QProcess launcher;
        launcher.setWorkingDirectory(tmp.path());
        launcher.start(ACCESO_AL_TRAMVEL, {});
        QVERIFY(launcher.waitForFinished(10000));
        QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launcher.exitCode(), 0);
        QCOMPARE(launcher.readAllStandardError(), QByteArray());
        QCOMPARE(launcher.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
