#pragma once

#include <QString>
#include <QStringList>

// Reports saved as text files.
namespace reportfile {

// Writes the lines in code page 1252, each ended by CR LF. False (and the
// reason in `error`) when the file cannot be written whole.
bool WriteReportFile(const QString &fileName, const QStringList &lines, QString *error = nullptr);

// A typed name made fit to suggest as a file name: path separators,
// control characters and :*?"<>| become "_", leading dots and blanks go.
QString safeFileName(const QString &name);

} // namespace reportfile
