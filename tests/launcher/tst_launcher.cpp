#include "launcher/launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stand-in guide at `path` that notes, in its working folder, where it runs
// and how many arguments it got.
void makeStandIn(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "printf '%s\\n%s\\n' \"$(pwd -P)\" \"$#\" > started.tmp\n"
            "mv started.tmp started.txt\n");
    f.close();
    QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser));
}

QStringList waitForStart(const QString &guideFolder)
{
    const QString mark = guideFolder + "/started.txt";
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
    // Where the launcher lies and where the guide is: at the top of a medium
    // with the guide's folder beside it, or inside an installation.
    void layouts_data()
    {
        QTest::addColumn<QString>("guide");       // the guide's program, under the temporary folder
        QTest::addColumn<QString>("guideFolder"); // what is found; empty: nothing
        QTest::newRow("medium: the guide's folder beside it") << "medio con espacios/tramvel13_14/tramvel13_14"
                                                              << "medio con espacios/tramvel13_14";
        QTest::newRow("medium: the folder in capitals") << "medio con espacios/Tramvel13_14/tramvel13_14"
                                                        << "medio con espacios/Tramvel13_14";
        QTest::newRow("installation: the guide beside it") << "medio con espacios/tramvel13_14"
                                                           << "medio con espacios";
        QTest::newRow("no guide") << "otra carpeta/tramvel13_14"
                                  << "";
    }
    void layouts()
    {
        QFETCH(QString, guide);
        QFETCH(QString, guideFolder);
        QTemporaryDir tmp;
        const QString launcherFolder = tmp.filePath("medio con espacios");
        QVERIFY(QDir().mkpath(launcherFolder));
        makeStandIn(tmp.filePath(guide));
        const QString expected = guideFolder.isEmpty() ? QString() : tmp.filePath(guideFolder);
        QCOMPARE(findGuideFolder(launcherFolder), expected);

        QStringList told;
        const int code = runLauncher(launcherFolder, [&](const QString &m) { told << m; });
        if (expected.isEmpty()) {
            QCOMPARE(code, 1);
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().startsWith("No se encuentra el Tramvel") && told.first().contains(launcherFolder),
                qPrintable(told.first()));
            return;
        }
        QCOMPARE(code, 0);
        QVERIFY(told.isEmpty());
        QCOMPARE(waitForStart(expected), (QStringList{QFileInfo(expected).canonicalFilePath(), "0"}));
    }

    // The launcher program itself, copied where a teacher finds it and
    // started from another current folder.
    void programFindsTheGuideFromItsOwnPlace_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::newRow("inside the installation") << "Tramvel13_14/tramvel13_14";
        QTest::newRow("beside the guide's folder") << "Tramvel13_14/tramvel13_14/tramvel13_14";
    }
    void programFindsTheGuideFromItsOwnPlace()
    {
        QFETCH(QString, guide);
        QTemporaryDir tmp;
        makeStandIn(tmp.filePath(guide));
        const QString launcher = tmp.filePath("Tramvel13_14/Acceso_al_Tramvel");
        QVERIFY(QFile::copy(ACCESO_AL_TRAMVEL, launcher));
        QVERIFY(QFile::setPermissions(launcher, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(tmp.filePath("elsewhere")));

        QProcess program;
        program.setWorkingDirectory(tmp.filePath("elsewhere"));
        program.start(launcher, {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        const QString guideFolder = QFileInfo(tmp.filePath(guide)).absolutePath();
        QCOMPARE(waitForStart(guideFolder), (QStringList{QFileInfo(guideFolder).canonicalFilePath(), "0"}));
        QVERIFY(!QFileInfo::exists(tmp.filePath("elsewhere/started.txt")));
    }
};

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
