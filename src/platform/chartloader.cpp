#include "platform/chartloader.h"

#include "platform/moduleloader.h"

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
    const QString path = !state.modulePath.isEmpty() ? state.modulePath : moduleloader::besideProgram(kModuleFileName);
    state.made =
        reinterpret_cast<BarChartFactory>(moduleloader::resolve(path, kBarChartEntry, "charts", &state.problem));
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
