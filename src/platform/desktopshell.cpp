/*
 * Passes URLs and existing local files to QDesktopServices, refusing invalid URLs and paths that
 * are not regular files.
 */
#include "platform/desktopshell.h"

#include <QDesktopServices>
#include <QFileInfo>

bool DesktopShell::openUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopShell::openDocument(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}
