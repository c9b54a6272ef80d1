#include "platform/moduleloader.h"

#include "platform/systempackages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace moduleloader {

QString besideProgram(const char *fileName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(fileName);
}

QFunctionPointer resolve(const QString &path, const char *entry, const char *kind, QString *problem)
{
    QString reason;
    QFunctionPointer found = nullptr;
    if (!QFileInfo(path).isAbsolute()) {
        reason = QStringLiteral("%1 is not an absolute path").arg(path);
    } else if (!QFileInfo(path).isFile()) {
        reason = QStringLiteral("%1 is missing").arg(path);
    } else {
        QLibrary library(path);
        found = library.resolve(entry);
        if (!found && !library.isLoaded()) {
            reason = library.errorString();
            // Most often a Qt library of the module is not installed: say which package.
            const QString package = systempackages::missingPackage(reason);
            if (!package.isEmpty())
                reason += QStringLiteral("; the system package %1 is missing").arg(package);
        } else if (!found) {
            library.unload();
            reason = QStringLiteral("%1 is not this program's %2 module").arg(path, QLatin1String(kind));
        }
    }
    if (problem)
        *problem = reason;
    return found;
}

} // namespace moduleloader
