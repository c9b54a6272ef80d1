// Measures the guide's start-up (process start to the first home screen shown,
// offscreen) and its peak memory, next to a bare Qt Widgets program that shows
// one 1024x768 window. Each is run several times, in turns, in a child process
// of its own (this same program in another mode, so both pay the same process
// and library start); the median time and the largest peak resident size are
// reported.

#include "startup/programbody.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

int runBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1024, 768);
    window.show();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

int runGuide(int argc, char **argv, const char *folder)
{
    QApplication app(argc, argv);
    if (chdir(folder) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", folder);
        return 2;
    }
    QTemporaryDir lockFolder;
    ProgramOptions options;
    options.guideFolder = QDir::currentPath();
    options.lockFolder = lockFolder.path();
    options.onHomeShown = [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); };
    return runTramvel(app, options);
}

// The files the start reads. Where the installation folder lacks one, a copy
// of the folder gets the smallest stand-in the loaders accept, so the start can
// be timed before the data are complete; the report names them.
QStringList prepareFolder(const QString &shipped, const QString &work)
{
    QDir source(shipped);
    for (const QFileInfo &file : source.entryInfoList(QDir::Files))
        QFile::copy(file.absoluteFilePath(), QDir(work).filePath(file.fileName()));

    QStringList stoodIn;
    auto standIn = [&](const QString &name, const QByteArray &bytes) {
        const QString path = QDir(work).filePath(name);
        if (QFileInfo::exists(path))
            return;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        stoodIn.append(name);
    };
    for (const char *name : {"activida", "asignafp", "asignagm", "asignaot", "carreran",
                             "carreranb", "certifica", "certificaH", "comarcasm", "comuint",
                             "comunida", "cualidad", "cuesgm", "cuestion", "dobles", "familias",
                             "fp", "fp2", "fpip", "fps", "informa", "interes", "ipmodulos",
                             "itinerar", "lu1", "lu2", "lu3", "lu4", "lugar", "materias",
                             "materiasp", "otros", "profesio", "reqfp"})
        standIn(QString::fromLatin1(name), QByteArray());
    QByteArray comarcas;
    for (int n = 1; n <= 41; ++n)
        comarcas += QStringLiteral("CC%1Comarca\r\n").arg(n, 2, 10, QLatin1Char('0')).toLatin1();
    standIn(QStringLiteral("comarcas"), comarcas);
    const struct { const char *name; int bytes; } records[] = {
        {"datgrados", 19600}, {"datfps", 20000}, {"datfpm", 4000}, {"datluggs", 457600},
        {"datluggm", 457600}, {"datlugip", 457600}, {"datcarn", 70700}, {"datgrub", 3060},
    };
    for (const auto &r : records)
        standIn(QString::fromLatin1(r.name), QByteArray(r.bytes, '\0'));
    return stoodIn;
}

struct Run
{
    double seconds = 0;
    long maxRssKb = 0;
    int status = -1;
};

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

Run runChild(const char *self, const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(self));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    Run run;
    const double start = now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    // A start that hangs (for instance on a message box) is cut after 60 s.
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (now() - start > 60) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            status = -1;
            break;
        }
        usleep(1000);
    }
    run.seconds = now() - start;
    run.maxRssKb = usage.ru_maxrss;
    run.status = status;
    return run;
}

struct Summary
{
    std::vector<double> seconds;
    long maxRssKb = 0;
    bool ok = true;

    void add(const Run &run)
    {
        seconds.push_back(run.seconds);
        maxRssKb = std::max(maxRssKb, run.maxRssKb);
        if (run.status != 0)
            ok = false;
    }
    double median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--guide") == 0)
        return runGuide(argc, argv, argv[2]);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string folder = argc >= 2 ? argv[1] : TRAMVEL_INSTALL_DIR;
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 2;

    QTemporaryDir work;
    const QStringList stoodIn = prepareFolder(QString::fromStdString(folder), work.path());
    const std::string workFolder = work.path().toStdString();

    // The two programs take turns, so that a busy spell of the machine falls
    // on both alike; one untimed round first fills the file caches for both.
    constexpr int times = 7;
    const std::vector<std::string> bareArgs = {"--bare"};
    const std::vector<std::string> guideArgs = {"--guide", workFolder};
    runChild(self, bareArgs);
    runChild(self, guideArgs);
    Summary bare;
    Summary guide;
    for (int i = 0; i < times; ++i) {
        bare.add(runChild(self, bareArgs));
        guide.add(runChild(self, guideArgs));
    }

    std::printf("installation folder: %s\n", folder.c_str());
    if (!stoodIn.isEmpty())
        std::printf("stand-ins for files the folder lacks: %s\n",
                    stoodIn.join(QLatin1Char(' ')).toLocal8Bit().constData());
    std::printf("bare Qt window : %7.1f ms  peak %6.1f MB\n", bare.median() * 1000,
                bare.maxRssKb / 1024.0);
    std::printf("guide to home  : %7.1f ms  peak %6.1f MB%s\n", guide.median() * 1000,
                guide.maxRssKb / 1024.0, guide.ok ? "" : "  (the start did not complete)");
    std::printf("ratio          : %7.2f x   (target <= 2 x, < 120 MB)\n",
                guide.median() / bare.median());
    return guide.ok ? 0 : 1;
}
