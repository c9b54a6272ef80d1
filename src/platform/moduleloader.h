#pragma once

#include <QFunctionPointer>
#include <QString>

// Loads one of the guide's own modules (sounds, charts): only the file at an
// absolute path, by default the one next to the running program, never one
// found through the library search path or the current folder.
namespace moduleloader {

// The module `fileName` in the program's own folder.
QString besideProgram(const char *fileName);

// The entry point `entry` of the module at `path`; null when the module is
// missing, cannot be loaded or is not this program's `kind` module ("sound",
// "charts"), with the reason in `problem` (naming the system package that
// lacks when a library is missing). A loaded module stays loaded.
QFunctionPointer resolve(const QString &path, const char *entry, const char *kind, QString *problem);

} // namespace moduleloader
