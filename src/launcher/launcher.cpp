/*
 * Finds the guide's program either in a same-named subfolder beside the launcher or in the
 * launcher's own folder, and starts it detached with that folder as its working folder.
 * runLauncher chains findGuideFolder and launchGuide, and reports each failure through `tell` with
 * result 1.
 */
#include "launcher/launcher.h"

#include "platform/datafiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

const QString &guideName()
{
    static const QString name = QStringLiteral("tramvel13_14");
    return name;
}

bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString findGuideFolder(const QString &launcherFolder)
{
    const QDir here(launcherFolder);
    // Letter case aside: an installation folder is often "Tramvel13_14".
    const QString beside = datafiles::resolve(here, guideName() + QLatin1Char('/') + guideName());
    // The subfolder is tried first, so a distribution medium's guide wins over a program lying
    // beside the launcher; an empty resolved path means there is no such subfolder entry.
    if (!beside.isEmpty() && isProgram(beside))
        return QFileInfo(beside).absolutePath();
    if (isProgram(here.absoluteFilePath(guideName())))
        return here.absolutePath();
    return {};
}

bool launchGuide(const QString &guideFolder)
{
    const QString program = QDir(guideFolder).absoluteFilePath(guideName());
    // The result is false only when the process could not be started; the launcher neither waits
    // for it nor sees its exit code.
    return QProcess::startDetached(program, {}, guideFolder);
}

int runLauncher(const QString &launcherFolder, const std::function<void(const QString &)> &tell)
{
    const QString guideFolder = findGuideFolder(launcherFolder);
    if (guideFolder.isEmpty()) {
        tell(QStringLiteral("No se encuentra el Tramvel: falta el programa %1 junto a este acceso "
                            "(en %2) o en su carpeta %1.")
                 .arg(guideName(), QDir::toNativeSeparators(launcherFolder)));
        return 1;
    }
    if (!launchGuide(guideFolder)) {
        tell(QStringLiteral("No se ha podido iniciar el Tramvel (%1).")
                 .arg(QDir(guideFolder).absoluteFilePath(guideName())));
        return 1;
    }
    return 0;
}
