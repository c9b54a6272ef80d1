#include "startup/fontwarmup.h"
#include "startup/programbody.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    // Its thread starts while the application is being made.
    FontWarmUp fonts;
    QApplication app(argc, argv);
    ProgramOptions options;
    options.fonts = &fonts;
    // The launcher and the shortcuts start the guide in its own folder.
    options.guideFolder = QDir::currentPath();
    for (int i = 1; i < argc && i <= 3; ++i)
        options.arguments.append(QString::fromLocal8Bit(argv[i]));
    return runTramvel(app, options);
}
