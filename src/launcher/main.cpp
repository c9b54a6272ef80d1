#include "launcher/launcher.h"
#include "platform/uitranslation.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

// Acceso_al_Tramvel: starts the guide lying beside it and ends at once; says
// so in a message box (and on standard error) when there is no guide to start.
// The window system is reached only for that box.
int main(int argc, char **argv)
{
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return runLauncher(QFileInfo(self).absolutePath(), [&argc, argv](const QString &message) {
        std::fprintf(stderr, "Acceso_al_Tramvel: %s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        QApplication app(argc, argv);
        uitranslation::installSpanishTranslations();
        QMessageBox::warning(nullptr, QStringLiteral("Tramvel 2013/14"), message);
    });
}
