// Measures the guide's start-up (process start to the first painted home
// screen, offscreen) and its peak memory, next to a bare Qt Widgets program
// that shows one 1024x768 window (bare_window, linked with Qt Widgets alone).
// Each is run several times, in turns, in a child process of its own; both
// report the moment their window was first painted, and the parent also
// times the whole run to the process's end. Medians and the largest peak
// resident size are reported.

#include "firstpaint.h"
#include "startup/fontwarmup.h"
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
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

int runGuide(int argc, char **argv, const char *folder)
{
    FontWarmUp fonts;
    QApplication app(argc, argv);
    if (chdir(folder) != 0) {
        std::fprintf(stderr, "cannot enter %s\n", folder);
        return 2;
    }
    QTemporaryDir lockFolder;
    FirstPaintReporter reporter(QSize(1024, 768));
    ProgramOptions options;
    options.guideFolder = QDir::currentPath();
    options.lockFolder = lockFolder.path();
    options.fonts = &fonts;
    options.onHomeShown = [&reporter] { reporter.arm(); };
    return runTramvel(app, options);
}

struct Run
{
    double shown = -1;      // seconds from the spawn to the first paint
    double whole = 0;       // seconds from the spawn to the end
    long maxRssKb = 0;
    int status = -1;
};

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

Run runChild(const std::string &program, const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    std::string printed;
    int status = 0;
    rusage usage{};
    // A start that hangs (for instance on a message box) is cut after 60 s.
    for (;;) {
        char buffer[256];
        ssize_t got;
        while ((got = read(out[0], buffer, sizeof buffer)) > 0)
            printed.append(buffer, static_cast<size_t>(got));
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (now() - start > 60) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            status = -1;
            break;
        }
        usleep(200);
    }
    run.whole = now() - start;
    char buffer[256];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        printed.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    if (!printed.empty())
        run.shown = std::strtoll(printed.c_str(), nullptr, 10) / 1e9 - start;
    run.maxRssKb = usage.ru_maxrss;
    run.status = printed.empty() ? -1 : status;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Summary
{
    std::vector<double> shown;
    std::vector<double> whole;
    long maxRssKb = 0;
    bool ok = true;

    void add(const Run &run)
    {
        shown.push_back(run.shown);
        whole.push_back(run.whole);
        maxRssKb = std::max(maxRssKb, run.maxRssKb);
        if (run.status != 0)
            ok = false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    // The same bare window from this program, which is linked like the
    // guide: the difference to bare_window is what loading its libraries costs.
    if (argc >= 2 && std::strcmp(argv[1], "--bare") == 0)
        return showBareWindow(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--guide") == 0)
        return runGuide(argc, argv, argv[2]);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // startup_bench [--runs N] [installation folder]
    int times = 11;
    int first = 1;
    if (argc >= 3 && std::strcmp(argv[1], "--runs") == 0) {
        times = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    const std::string folder = argc > first ? argv[first] : TRAMVEL_INSTALL_DIR;
    if (!QFileInfo::exists(QDir(QString::fromStdString(folder)).filePath(QStringLiteral("textos")))) {
        std::fprintf(stderr, "%s is not an installation folder\n", folder.c_str());
        return 2;
    }
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 2;
    const std::string guideProgram = self;
    const std::string bareProgram =
        QDir(QFileInfo(QString::fromLocal8Bit(self)).path()).filePath(QStringLiteral("bare_window")).toStdString();

    // The two programs take turns, so that a busy spell of the machine falls
    // on both alike; one untimed round first fills the file caches for both.
    const std::vector<std::string> guideArgs = {"--guide", folder};
    const std::vector<std::string> bareHereArgs = {"--bare"};
    runChild(bareProgram, {});
    runChild(guideProgram, bareHereArgs);
    runChild(guideProgram, guideArgs);
    Summary bare;
    Summary bareHere;
    Summary guide;
    for (int i = 0; i < times; ++i) {
        bare.add(runChild(bareProgram, {}));
        bareHere.add(runChild(guideProgram, bareHereArgs));
        guide.add(runChild(guideProgram, guideArgs));
    }

    std::printf("installation folder: %s\n", folder.c_str());
    std::printf("                         first paint   whole run   peak memory\n");
        std::printf("bare Qt window         : %8.1f ms %8.1f ms  %8.1f MB%s\n", median(bare.shown) * 1000,
                median(bare.whole) * 1000, bare.maxRssKb / 1024.0, bare.ok ? "" : "  (did not paint)");
    std::printf("bare, guide's libraries: %8.1f ms %8.1f ms  %8.1f MB\n", median(bareHere.shown) * 1000,
                median(bareHere.whole) * 1000, bareHere.maxRssKb / 1024.0);
    std::printf("guide to home          : %8.1f ms %8.1f ms  %8.1f MB%s\n", median(guide.shown) * 1000,
                median(guide.whole) * 1000, guide.maxRssKb / 1024.0,
                guide.ok ? "" : "  (the start did not complete)");
    std::printf("ratio to bare window   : %8.2f x  %8.2f x    (target: first paint <= 2 x, < 120 MB)\n",
                median(guide.shown) / median(bare.shown), median(guide.whole) / median(bare.whole));
    std::printf("ratio, same libraries  : %8.2f x  %8.2f x\n",
                median(guide.shown) / median(bareHere.shown), median(guide.whole) / median(bareHere.whole));
    return guide.ok && bare.ok && bareHere.ok ? 0 : 1;
}
