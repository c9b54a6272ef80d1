#include "platform/chartloader.h"

#include "platform/systempackages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QTextStream>

namespace chartloader {
namespace {

struct Loader
{
    QString modulePath; // empty: next to the running program
    bool tried = false;
    BarChartFactory made = nullptr;
    QString problem;
};

Loader &loader()
{
    static Loader state;
    return state;
}

// The module's code stays loaded for as long as the process runs: the
// charts it made live in the program's windows.
void load(Loader &state)
{
    const QString path = !state.modulePath.isEmpty()
        ? state.modulePath
        : QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kModuleFileName);
    if (!QFileInfo(path).isAbsolute()) {
        state.problem = QStringLiteral("%1 is not an absolute path").arg(path);
    } else if (!QFileInfo(path).isFile()) {
        state.problem = QStringLiteral("%1 is missing").arg(path);
    } else {
        QLibrary library(path);
        state.made = reinterpret_cast<BarChartFactory>(library.resolve(kBarChartEntry));
        if (!state.made && !library.isLoaded()) {
            state.problem = library.errorString();
            // Most often Qt Charts is not installed: say which package.
            const QString package = systempackages::missingPackage(state.problem);
            if (!package.isEmpty())
                state.problem += QStringLiteral("; the system package %1 is missing").arg(package);
        } else if (!state.made) {
            library.unload();
            state.problem = QStringLiteral("%1 is not this program's charts module").arg(path);
        }
    }
    if (!state.made)
        QTextStream(stderr) << "tramvel13_14: the charts are off: " << state.problem << "\n";
}

} // namespace

BarChartFactory factory(QString *problem)
{
    Loader &state = loader();
    if (!state.tried) {
        state.tried = true;
        load(state);
    }
    if (problem)
        *problem = state.problem;
    return state.made;
}

void useFactory(BarChartFactory made)
{
    Loader &state = loader();
    state = Loader{};
    state.tried = true;
    state.made = made;
}

void useModule(const QString &path)
{
    Loader &state = loader();
    state = Loader{};
    state.modulePath = path;
}

} // namespace chartloader
