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

// Files bigger than this are not data files of the guide: the whole-file
// readers below refuse them instead of taking their size in memory.
constexpr qint64 MaxWholeFileBytes = 64 * 1024 * 1024;

// Reads a whole file and splits it into lines, decoded from code page 1252.
// Returns false (and leaves `lines` empty) when the file cannot be opened,
// is not a regular file or is bigger than MaxWholeFileBytes.
bool readLines(const QString &path, QStringList *lines);

// The whole file decoded from code page 1252, one character per byte.
// Returns false (and leaves `text` empty) as readLines does.
bool readText(const QString &path, QString *text);

// What a table can hold of a file: at most `lines` lines, each cut to
// `lineLength` characters.
struct TextLimits
{
    qsizetype lines;
    qsizetype lineLength;
};

// The first `limits.lines` lines of a file, each cut to `limits.lineLength`
// characters, decoded and joined with LF (a CR before an LF that survives the
// cut is kept; lineViews drops it). Reads the file piece by piece and stops
// after the last line wanted, or after MaxScannedBytes (no data file of the
// guide comes near it), so a huge file costs no more than its table and
// little time. False when the file cannot be opened or is not a regular file.
constexpr qint64 MaxScannedBytes = 16 * 1024 * 1024;
bool readTextUpTo(const QString &path, TextLimits limits, QString *text);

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
