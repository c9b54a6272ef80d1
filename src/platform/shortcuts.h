#pragma once

#include <QString>
#include <QStringList>

// Shortcuts to a program. On this platform a shortcut is a freedesktop
// desktop entry ("<name>.desktop") of type Application.
namespace shortcuts {

// The Exec value that runs `program` with `arguments`: every argument quoted
// as the desktop entry format requires, '%' doubled, then escaped as a
// string value.
QString execValue(const QString &program, const QStringList &arguments);

// What a desktop shows about an entry besides its name; empty values are
// left out.
struct EntryLook
{
    QString icon;       // an absolute path to a picture
    QString comment;    // the tooltip
    QString categories; // menu categories, each followed by ';'
};

// The text of a desktop entry named `name` that starts `program` with
// `arguments` in `workingFolder`.
QString desktopEntry(const QString &name, const QString &program, const QStringList &arguments,
    const QString &workingFolder, const EntryLook &look = {});

// Writes `linkFolder`/`linkName`.desktop (the folder is created when missing).
// Returns the path written, or an empty string on failure (with `error` set
// to the path and why, in Spanish).
QString createShellLink(const QString &target, const QStringList &arguments, const QString &workingFolder,
    const QString &linkName, const QString &linkFolder, QString *error = nullptr, const EntryLook &look = {});

} // namespace shortcuts
