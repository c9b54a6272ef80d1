#include "platform/singleinstance.h"
#include "startup/installsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// What the machine around the guide can do to its start: odd files where
// the settings should be, and copies started with different environments.
class StartEnvironmentTest : public QObject
{
    Q_OBJECT
private slots:
    void settingsThatAreNoFileDoNotBlock();
    void oneLockWhateverTheEnvironment();
};

void StartEnvironmentTest::settingsThatAreNoFileDoNotBlock()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("tramvel.ini"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // Reading a FIFO waits for a writer that never comes: read on a thread,
    // and if it blocks, play the writer so that the test itself ends.
    auto reading = std::async(std::launch::async,
                              [&dir] { return readInstallationSettings(dir.path()); });
    const bool done = reading.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!done) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    QVERIFY2(done, "reading the settings blocked on a FIFO");
    const InstallationSettings s = reading.get();
    QCOMPARE(s.centreName, QString());
    QCOMPARE(s.language, Language::Spanish);

    // A folder in its place, and a settings file far bigger than any.
    QVERIFY(QFile::remove(fifo));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tramvel.ini")));
    QCOMPARE(readInstallationSettings(dir.path()).centreName, QString());
    QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("tramvel.ini")));
    QFile big(fifo);
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("[installation]\nCentreName=IES Grande\n");
    QVERIFY(big.resize(qint64(1) << 30));   // sparse: no disk is used
    big.close();
    QCOMPARE(readInstallationSettings(dir.path()).centreName, QStringLiteral("IES Grande"));
}

void StartEnvironmentTest::oneLockWhateverTheEnvironment()
{
    // A name of our own, so that a guide running on this machine is not met.
    const QString name = QStringLiteral("tramvel-test-%1").arg(QCoreApplication::applicationPid());
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");

    // The first copy started from a desktop session, the second from a
    // shell without one and with its own temporary folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    SingleInstance first(name);
    const bool firstRuns = first.tryAcquire();
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(runtime.path()));
    SingleInstance second(name);
    const bool secondRuns = second.tryAcquire();

    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);

    QVERIFY(firstRuns);
    QCOMPARE(second.lockPath(), first.lockPath());
    QVERIFY2(!secondRuns, "two copies ran at once");
    QFile::remove(first.lockPath());
}

QTEST_GUILESS_MAIN(StartEnvironmentTest)
#include "tst_start_environment.moc"
