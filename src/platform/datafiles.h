#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include "platform/textfile.h"

// Data files of the guide are named relative to the guide's folder, the way
// the program has always asked for them: "carreran", "catVal\textos",
// "chica.bmp". These helpers find such a file on a case-sensitive file system.
namespace datafiles {

// "catVal\textos" -> "catVal/textos". Nothing else changes.
QString normaliseName(const QString &name);

// The path of the existing file that `name` means inside `folder`: the name
// as it stands when it exists, otherwise each path component is looked up
// without regard to letter case. Returns an empty string when nothing
// matches (or when the name leaves the folder through "..").
QString resolve(const QDir &folder, const QString &name);

bool exists(const QDir &folder, const QString &name);

// Whole contents of the file; false when it cannot be found or opened, or
// is bigger than textfile::MaxWholeFileBytes.
bool readBytes(const QDir &folder, const QString &name, QByteArray *bytes);

// Text files are read no further than the table they fill: a file of
// millions of short lines costs no more than the lines the table keeps.

// As much of a text file as a table holds (see textfile::readTextUpTo).
bool readTextUpTo(const QDir &folder, const QString &name, textfile::TextLimits limits, QString *text);

// The lines of as much of a text file as a table holds (see
// textfile::readTextUpTo): at most `limits.lines` lines, each cut to
// `limits.lineLength` characters.
bool readLinesUpTo(const QDir &folder, const QString &name, textfile::TextLimits limits, QStringList *lines);

// Size of the file `name` means; -1 when there is none.
qint64 fileSize(const QDir &folder, const QString &name);

} // namespace datafiles
