#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Starts the guide on a copy of the compiled installation folder with one
// file damaged, and requires within a few seconds either the home screen or
// a message box followed by a non-zero exit, with the damaged file named in
// the message or on standard error. Never a hang, a crash or a silent end.
// A file read only when its screen opens is named at start, in one message,
// and the home screen still comes.
namespace {

enum class Damage { Truncated, Emptied, JunkAppended, RandomBytes, Folder, Fifo, Huge };

const char *damageName(Damage d)
{
    switch (d) {
    case Damage::Truncated:
        return "truncated";
    case Damage::Emptied:
        return "emptied";
    case Damage::JunkAppended:
        return "junk appended";
    case Damage::RandomBytes:
        return "random bytes";
    case Damage::Folder:
        return "a folder";
    case Damage::Fifo:
        return "a FIFO";
    case Damage::Huge:
        return "2 GiB";
    }
    return "";
}

QByteArray randomBytes(qsizetype n, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(n, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

bool spoil(const QString &path, Damage d)
{
    QFile file(path);
    const qint64 size = file.size();
    switch (d) {
    case Damage::Truncated:
        return file.resize(size / 2);
    case Damage::Emptied:
        return file.resize(0);
    case Damage::JunkAppended:
        return file.open(QIODevice::Append) && file.write(randomBytes(4096, 7)) == 4096;
    case Damage::RandomBytes:
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
            file.write(randomBytes(qMax<qint64>(size, 64), 11)) == qMax<qint64>(size, 64);
    case Damage::Folder:
        return file.remove() && QDir().mkdir(path);
    case Damage::Fifo:
        return file.remove() && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Damage::Huge:
        // Sparse: it takes no disk, and goes with the temporary folder.
        return file.resize(qint64(2) << 30);
    }
    return false;
}

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

class DamagedInstallationTest : public QObject
{
    Q_OBJECT
private slots:
    void startEndsCleanly_data();
    void startEndsCleanly();
};

void DamagedInstallationTest::startEndsCleanly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("damage");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("late");

    const QStringList maze{"x", "S"};
    const struct
    {
        const char *file;
        QList<Damage> damages;
        bool maze;
        bool late = false;
    } table[] = {
        {"textos",
            {Damage::Truncated, Damage::Emptied, Damage::RandomBytes, Damage::Folder, Damage::Fifo, Damage::Huge},
            false},
        {"chica.bmp", {Damage::Truncated, Damage::RandomBytes, Damage::Folder}, false},
        {"parte", {Damage::Emptied, Damage::Fifo}, false},
        {"heli.bmp", {Damage::JunkAppended}, false},
        {"mapa", {Damage::Truncated, Damage::Huge}, false},
        {"suelo", {Damage::Emptied}, false},
        {"marcoiz", {Damage::RandomBytes}, false},
        {"imagen", {Damage::Truncated}, false},
        {"rotulon.bmp", {Damage::Emptied}, false},
        {"puntos3", {Damage::Truncated, Damage::Huge}, false},
        {"carreran", {Damage::Huge, Damage::Fifo, Damage::Folder}, false},
        {"dobles", {Damage::JunkAppended, Damage::RandomBytes}, false},
        {"datgrados", {Damage::Truncated, Damage::Huge}, false},
        {"datcarn", {Damage::JunkAppended, Damage::Huge}, false},
        {"datluggs", {Damage::Emptied}, false},
        {"comarcas", {Damage::RandomBytes}, false},
        {"cualidad", {Damage::Folder}, false},
        {"certificaH", {Damage::Huge}, false},
        {"informa_l", {Damage::RandomBytes}, false},
        {"fracortas", {Damage::Huge}, false},
        {"tramvel.ini", {Damage::Fifo, Damage::Folder, Damage::RandomBytes}, false},
        {"segdxg1.DXG", {Damage::Truncated, Damage::RandomBytes, Damage::Huge}, true},
        {"biblio.DXG", {Damage::Emptied}, true},
        {"fp", {Damage::Folder}, false},
        // Read when their screen opens.
        {"artesplas", {Damage::Emptied, Damage::RandomBytes, Damage::Huge}, false, true},
        {"musica", {Damage::Folder}, false, true},
        {"danza", {Damage::Fifo}, false, true},
        {"dramatico", {Damage::RandomBytes}, false, true},
        {"grados.txt", {Damage::Emptied, Damage::RandomBytes}, false, true},
        {"master.txt", {Damage::Folder, Damage::RandomBytes}, false, true},
        {"fami_estad.txt", {Damage::RandomBytes, Damage::Emptied}, false, true},
        {"imagen2", {Damage::RandomBytes, Damage::Emptied}, false, true},
        {"tecla.wav", {Damage::Truncated, Damage::RandomBytes}, false, true},
        {"motor.wav", {Damage::Emptied, Damage::Folder}, false, true},
        {"segdxg1.DXG", {Damage::Truncated, Damage::RandomBytes}, false, true},
        {"biblio.DXG", {Damage::Huge}, false, true},
    };
    for (const auto &row : table) {
        for (Damage d : row.damages) {
            QTest::addRow("%s %s%s", row.file, damageName(d), row.maze ? " (maze)" : "")
                << QString::fromLatin1(row.file) << int(d) << (row.maze ? maze : QStringList()) << row.late;
        }
    }
}

void DamagedInstallationTest::startEndsCleanly()
{
    QFETCH(QString, file);
    QFETCH(int, damage);
    QFETCH(QStringList, arguments);
    QFETCH(bool, late);

    const QString installation = qEnvironmentVariable("TRAMVEL_INSTALL_DIR");
    if (!QFileInfo::exists(installation + QStringLiteral("/textos")))
        QSKIP("the installation folder has not been compiled");
    QTemporaryDir guide;
    QTemporaryDir locks;
    QVERIFY(copyFolder(installation, guide.path()));
    QVERIFY(spoil(guide.filePath(file), Damage(damage)));

    QProcess program;
    program.setWorkingDirectory(guide.path());
    program.setProgram(QStringLiteral(ANSWERING_GUIDE));
    program.setArguments(QStringList{locks.path()} + arguments);
    QElapsedTimer clock;
    clock.start();
    program.start();
    QVERIFY(program.waitForStarted());
    const int limit = 15000; // seconds on a loaded machine; one or two on a quiet one
    const bool ended = program.waitForFinished(limit);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    const QString report = QStringLiteral("after %1 ms, exit %2\n--- stdout\n%3--- stderr\n%4")
                               .arg(clock.elapsed())
                               .arg(program.exitCode())
                               .arg(out, err.right(2000));
    QVERIFY2(ended, qPrintable(QStringLiteral("hung: ") + report));
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("crashed: ") + report));

    // Whatever the outcome, the file is named in one message, not twice.
    int naming = 0;
    for (const QString &line : out.split(QLatin1Char('\n')))
        naming += line.startsWith(QStringLiteral("MESSAGE\t")) && line.contains(file) ? 1 : 0;
    QVERIFY2(naming <= 1, qPrintable(QStringLiteral("the file is named more than once: ") + report));
    if (late) {
        QVERIFY2(out.contains(QStringLiteral("HOME\n")) && program.exitCode() == 0,
            qPrintable(QStringLiteral("a late file stopped the start: ") + report));
        QVERIFY2(naming == 1 && err.contains(file),
            qPrintable(QStringLiteral("the damaged file is not named at start: ") + report));
        return;
    }
    if (out.contains(QStringLiteral("HOME\n"))) {
        QVERIFY2(program.exitCode() == 0, qPrintable(report));
        return;
    }
    QVERIFY2(program.exitCode() != 0, qPrintable(QStringLiteral("ended with 0 without its home screen: ") + report));
    QVERIFY2(
        out.contains(QStringLiteral("MESSAGE\t")), qPrintable(QStringLiteral("ended without a message: ") + report));
    QVERIFY2(out.contains(file) || err.contains(file),
        qPrintable(QStringLiteral("the damaged file is not named: ") + report));
}

QTEST_GUILESS_MAIN(DamagedInstallationTest)
#include "tst_damaged_installation.moc"
