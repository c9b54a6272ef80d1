// maze_idle_bench: the CPU the real maze window takes, at rest and walking.
// Runs the game window (Tform9) on the installed data, lets it settle, then
// reads the process CPU time over a stretch of the event loop with the pupil
// standing still, and over another with the pupil walking to and fro.
//   maze_idle_bench [--seconds N] [installation folder]
// Run it on the X11 platform under Xvfb (xvfb-run -s "-screen 0 1024x768x24"
// build/bench/maze_idle_bench) or offscreen. Prints each share of one core.

#include "support/fakes.h"
#include "home/mazescreen.h"
#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/navigationstate.h"
#include "screenkit/screencontext.h"
#include "startup/initialisation.h"
#include "startup/installsettings.h"
#include "store/datastore.h"
#include "store/messagesink.h"
#include "vocational/placesmodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <ctime>

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QTextStream out(stdout);
    QStringList args = app.arguments();
    int seconds = 10;
    if (args.size() > 2 && args[1] == QLatin1String("--seconds")) {
        seconds = args[2].toInt();
        args.remove(1, 2);
    }
    const QString guide = args.size() > 1 ? args[1] : QStringLiteral(TRAMVEL_INSTALL_DIR);
    if (!QDir::setCurrent(guide)) {
        out << "maze_idle_bench: cannot enter " << guide << "\n";
        return 2;
    }

    DataStore store;
    GuideSettings guideSettings;
    RecordingMessageSink sink;
    InstallationSettings settings = readInstallationSettings(QDir::currentPath());
    initialiseGuide(store, guideSettings, settings, {}, sink, QDir::current());
    if (store.AbortStart) {
        out << "maze_idle_bench: the guide did not load: " << sink.messages.join(QLatin1Char(' ')) << "\n";
        return 1;
    }
    RecordingDialogs dialogs;
    RecordingNavigator navigator;
    NavigationState flags;
    guideSettings.AnimationMode = true;
    PlacesState places;
    ScreenContext context{store, guideSettings, flags, places};
    context.dialogs = &dialogs;
    context.navigator = &navigator;
    context.guideFolder = QDir::currentPath();

    Tform9 game(context);
    if (!game.isPlayable()) {
        out << "maze_idle_bench: the game cannot run here\n";
        return 1;
    }
    QPoint mouse(512, 700);
    game.setMouseSource([&mouse] { return mouse; });
    game.show();
    runFor(8000);   // the introduction and the guide's first words

    double start = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double rest = (cpuSeconds() - start) / (wall.nsecsElapsed() / 1e9);

    // Walking: clicks to the left and the right of the hall, held a while.
    const QList<QPoint> clicks = {{330, 420}, {700, 420}};
    start = cpuSeconds();
    wall.restart();
    int n = 0;
    int hidden = 0;
    while (wall.elapsed() < seconds * 1000) {
        if (!game.isVisible()) {
            ++hidden;
            game.show();
        }
        mouse = clicks[n++ % clicks.size()];
        emit game.DXDraw->clicked(mouse);
        runFor(700);
    }
    const double walking = (cpuSeconds() - start) / (wall.nsecsElapsed() / 1e9);
    out << "platform: " << QGuiApplication::platformName() << "\n";
    out << "at rest: " << QString::number(100 * rest, 'f', 1) << " % of a core\n";
    out << "walking: " << QString::number(100 * walking, 'f', 1) << " % of a core";
    if (hidden)
        out << " (the game left its hall " << hidden << " times)";
    out << "\n";
    return 0;
}
