#include "platform/qtsounds.h"
#include "platform/soundbackend.h"
#include "support/stderrcapture.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// A short, valid 8 kHz mono 16-bit WAV file.
void writeWav(const QString &path)
{
    const int samples = 800;
    QByteArray data(samples * 2, '\0');
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    QByteArray wav = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
        le32(16000) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

// A guide folder with the key click (upper case, as the old media had it).
void makeGuideFolder(const QTemporaryDir &dir)
{
    writeWav(dir.filePath(QStringLiteral("TECLA.WAV")));
    QFile garbage(dir.filePath(QStringLiteral("motor.wav")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a wave file");
}

// Runs the event loop until it has nothing left to do: what the plays handed
// to it (a sample read, an output started) has run by then. False if it
// never got there.
bool untilIdle()
{
    QSignalSpy idle(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock);
    return idle.wait(5000);
}

} // namespace

class SoundsTest : public QObject
{
    Q_OBJECT
private slots:
    // Without a usable module the player is silent: nothing crashes, and one
    // line on standard error says why, however many sounds are asked for.
    // A relative name is refused even when the module sits in the current
    // folder: the module is only ever taken from an absolute path.
    void unusableModuleIsSilent_data()
    {
        QTest::addColumn<QString>("module"); // "{guide}" stands for the guide folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("{guide}/missing/libtramvel_sound.so")
                                 << QStringLiteral("/missing/libtramvel_sound.so is missing");
        QTest::newRow("not a library") << QStringLiteral("{guide}/tecla.wav") << QString();
        QTest::newRow("another library") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                QStringLiteral("/libQt6Core.so.6")
                                         << QStringLiteral("is not this program's sound module");
        QTest::newRow("relative name") << QStringLiteral("libtramvel_sound.so")
                                       << QStringLiteral("is not an absolute path");
        // Qt Multimedia missing from the system, say: the package is named.
        QTest::newRow("a library the system lacks") << QStringLiteral(MODULE_NEEDING_MISSING_LIBRARY)
                                                    << QStringLiteral("the system package libtramvelgone3 is missing");
    }
    void unusableModuleIsSilent()
    {
        QFETCH(QString, module);
        QFETCH(QString, reason);
        QTemporaryDir guide;
        makeGuideFolder(guide);
        module.replace(QStringLiteral("{guide}"), guide.path());
        // The real module in the current folder, for the relative name.
        QTemporaryDir work;
        QVERIFY(QFile::copy(
            QStringLiteral(TRAMVEL_SOUND_MODULE_PATH), work.filePath(QStringLiteral("libtramvel_sound.so"))));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));

        StderrCapture err;
        {
            QtSoundPlayer player(guide.path(), module);
            QVERIFY(!player.prepare());
            player.play(QStringLiteral("tecla.wav"));
            player.play(QStringLiteral("motor.wav"));
            QVERIFY(!player.prepare());
        }
        QDir::setCurrent(previous);
        const QStringList lines = err.text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("tramvel13_14: sounds are off: ")), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(reason), qPrintable(lines[0]));
    }

    // The player looks for the module next to the running program only.
    void moduleIsLookedForNextToTheProgram()
    {
        QTemporaryDir guide;
        makeGuideFolder(guide);
        StderrCapture err;
        QtSoundPlayer player(guide.path());
        QVERIFY(!player.prepare());
        const QString expected = QCoreApplication::applicationDirPath() + QStringLiteral("/libtramvel_sound.so");
        QVERIFY2(err.text().contains(expected + QStringLiteral(" is missing")), qPrintable(err.text()));
    }

    // The built module loads; missing files, unreadable files and real ones
    // are all played (or not) without a crash, with or without an audio output.
    void builtModulePlaysSilentlyWhenItCannot()
    {
        QTemporaryDir guide;
        makeGuideFolder(guide);
        StderrCapture err;
        {
            QtSoundPlayer player(guide.path(), QStringLiteral(TRAMVEL_SOUND_MODULE_PATH));
            QVERIFY(player.prepare());
            player.play(QStringLiteral("nada.wav"));
            player.play(QStringLiteral("tecla.wav"));
            player.play(QStringLiteral("motor.wav"));
            player.play(QStringLiteral("tecla.wav"));
            QVERIFY(untilIdle());
        }
        QVERIFY2(!err.text().contains(QStringLiteral("sounds are off")), qPrintable(err.text()));

        // The module asked directly, before anything prepared it, for files
        // that are not there.
        QLibrary library(QStringLiteral(TRAMVEL_SOUND_MODULE_PATH));
        auto factory = reinterpret_cast<SoundBackendFactory>(library.resolve(kSoundBackendEntry));
        QVERIFY2(factory, qPrintable(library.errorString()));
        std::unique_ptr<SoundBackend> backend(factory());
        QVERIFY(backend);
        backend->play(guide.filePath(QStringLiteral("nada.wav")));
        backend->play(guide.path());
        backend->play(QString());
        QVERIFY(untilIdle());
    }
};

QTEST_GUILESS_MAIN(SoundsTest)
#include "tst_sounds.moc"
