#include "platform/webpaneloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QTextStream>

namespace webpaneloader {

namespace {

struct Loaded
{
    WebPaneFactory factory = nullptr;
    QString problem;
};

// One attempt per module path: a module that failed is not tried again, and
// a loaded one stays loaded (the web engine keeps threads until the end).
QHash<QString, Loaded> &loads()
{
    static QHash<QString, Loaded> table;
    return table;
}

QString lastProblem;

Loaded load(const QString &path)
{
    Loaded result;
    if (!QFileInfo(path).isAbsolute()) {
        result.problem = QStringLiteral("%1 is not an absolute path").arg(path);
    } else if (!QFileInfo(path).isFile()) {
        result.problem = QStringLiteral("%1 is missing").arg(path);
    } else {
        QLibrary library(path);
        result.factory = reinterpret_cast<WebPaneFactory>(library.resolve(kWebPaneEntry));
        if (!result.factory && !library.isLoaded()) {
            result.problem = library.errorString();
        } else if (!result.factory) {
            library.unload();
            result.problem = QStringLiteral("%1 is not this program's web module").arg(path);
        }
    }
    if (!result.factory)
        QTextStream(stderr) << "tramvel13_14: web pages are off: " << result.problem << "\n";
    return result;
}

} // namespace

std::unique_ptr<WebPane> create(QWidget *parent, const QString &modulePath)
{
    // Only ever the file next to the program, by absolute path, never one
    // found through the library search path or the current folder.
    const QString path = !modulePath.isEmpty()
        ? modulePath
        : QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kModuleFileName);
    auto it = loads().find(path);
    if (it == loads().end())
        it = loads().insert(path, load(path));
    lastProblem = it->problem;
    if (!it->factory)
        return nullptr;
    return std::unique_ptr<WebPane>(it->factory(parent));
}

QString problem()
{
    return lastProblem;
}

} // namespace webpaneloader
