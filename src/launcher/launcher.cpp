#include "launcher/launcher.h"

#include <QDir>
#include <QProcess>

bool launchGuide(const QString &startFolder)
{
    const QString guideFolder = QDir(startFolder).absoluteFilePath(QStringLiteral("tramvel13_14"));
    const QString program = QDir(guideFolder).absoluteFilePath(QStringLiteral("tramvel13_14"));
    return QProcess::startDetached(program, {}, guideFolder);
}
