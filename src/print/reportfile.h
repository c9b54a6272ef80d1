#pragma once

#include <QString>
#include <QStringList>

// Reports saved as text files.
namespace reportfile {

// Writes the lines in code page 1252, each ended by CR LF. The new file
// replaces an old one only once it is complete. False when the file cannot
// be written whole; then `error` gets a message for the pupil naming the
// file and why.
bool WriteReportFile(const QString &fileName, const QStringList &lines, QString *error = nullptr);

// A typed name made fit to suggest as a file name: path separators,
// control characters and :*?"<>| become "_", leading dots and blanks go.
QString safeFileName(const QString &name);

} // namespace reportfile
