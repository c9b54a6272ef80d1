#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace textfile {

// Splits file contents into lines: on LF, dropping one CR just before it.
// A final newline does not make an extra empty last line. The bytes of each
// line are kept as they are.
QList<QByteArray> splitLines(const QByteArray &contents);

// Reads a whole file and splits it into lines, decoded from code page 1252.
// Returns false (and leaves `lines` empty) when the file cannot be opened.
bool readLines(const QString &path, QStringList *lines);

// The whole file decoded from code page 1252, one character per byte.
// Returns false (and leaves `text` empty) when the file cannot be opened.
bool readText(const QString &path, QString *text);

// The lines of decoded text, cut as splitLines cuts bytes; the views point
// into `text`, which must outlive them.
QList<QStringView> lineViews(QStringView text);

// Columns first..last of a line, 1-based and inclusive, as the data files'
// layouts count them. Safe on short lines: the part beyond the end is simply
// missing (an empty string when the line ends before `first`).
QString columns(QStringView line, int first, int last);

// The text without whitespace at its end.
QString trimmedRight(QStringView text);

} // namespace textfile
