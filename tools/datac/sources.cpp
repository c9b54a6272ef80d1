#include "datac/datacompiler.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace datac {

QString Problem::toString() const
{
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what);
    return QStringLiteral("%1: %2").arg(file, what);
}

// Callers must test ok rather than an empty result, because an empty file also reads as empty.
static QByteArray readAll(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

QStringList utf8Lines(
    const QByteArray &bytes, const QString &rel, Report &report, const std::function<void(int, const QString &)> &check)
{
    QStringList lines;
    const QList<QByteArray> raw = textfile::splitLines(bytes);
    for (int i = 0; i < raw.size(); ++i) {
        // A new stateless decoder for each line keeps an error on one line from carrying into the
        // next, so hasError speaks only for this line.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString line = decoder(raw[i]);
        if (decoder.hasError()) {
            report.error(rel, i + 1, QStringLiteral("the line is not valid UTF-8"));
            // A bad line is kept as an empty string, so the list still has one entry per raw line
            // and later line numbers match the file.
            line.clear();
        }
        if (check)
            check(i, line);
        lines.append(line);
    }
    return lines;
}

// Splits UTF-8 source text into lines and checks that every character has a
// byte in code page 1252.
static QStringList decodeSource(const QByteArray &bytes, const QString &rel, Report &report)
{
    return utf8Lines(bytes, rel, report, [&](int i, const QString &line) {
        for (int c = 0; c < line.size(); ++c) {
            const QChar ch = line.at(c);
            char byte;
            // C1 controls U+0080 to U+009F are refused even if encodeChar maps them; the code is
            // uppercased and padded to four digits, so U+0085 is reported as "U+0085".
            if (!cp1252::encodeChar(ch, &byte) || (ch.unicode() >= 0x80 && ch.unicode() < 0xA0)) {
                report.error(rel, i + 1,
                    QStringLiteral("column %1: character U+%2 is not in code page 1252")
                        .arg(c + 1)
                        .arg(QString::number(ch.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
            }
        }
    });
}

static TsvTable readTsv(const QByteArray &bytes, const QString &rel, Report &report)
{
    TsvTable table;
    table.file = rel;
    const QStringList lines = decodeSource(bytes, rel, report);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // Only a '#' in the first column marks a comment; an indented '#' line becomes a row.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        table.rows.append(line.split(QLatin1Char('\t')));
        // lineNumbers runs parallel to rows and holds the 1-based line in the file, so errors
        // point past skipped lines.
        table.lineNumbers.append(i + 1);
    }
    return table;
}

// "sourced.tsv": which lines of which text files come from a cited open
// source. Columns: file (under data/files), lines ("12" or "12-40"), source.
static void readSourcedLines(const QString &dataDir, Sources &s, Report &report)
{
    const QString rel = QStringLiteral("sourced.tsv");
    const QString path = dataDir + QLatin1Char('/') + rel;
    if (!QFileInfo::exists(path))
        return;
    bool ok = false;
    const QByteArray bytes = readAll(path, &ok);
    if (!ok) {
        report.error(rel, 0, QStringLiteral("cannot be read"));
        return;
    }
    const TsvTable table = readTsv(bytes, rel, report);
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList &row = table.rows[r];
        const int at = table.lineNumbers[r];
        if (row.size() != 3 || row[2].trimmed().isEmpty()) {
            report.error(rel, at, QStringLiteral("needs three columns: file, lines and the source they come from"));
            continue;
        }
        const QString name = row[0].trimmed();
        if (!s.texts.contains(name)) {
            report.error(rel, at, QStringLiteral("there is no file \"%1\" in data/files").arg(name));
            continue;
        }
        // "12" gives first = last = 12 and "12-40" gives 12 and 40. "12-40-50" has three parts and
        // "40-12" ends before it starts, so both are refused, as is "-5", whose empty first part
        // fails toInt.
        const QStringList ends = row[1].trimmed().split(QLatin1Char('-'));
        bool okFirst = false, okLast = false;
        const int first = ends.value(0).toInt(&okFirst);
        const int last = ends.value(ends.size() - 1).toInt(&okLast);
        // The count includes lines blanked by decode errors, since they stay in the list.
        const int count = int(s.texts.value(name).size());
        if (ends.size() > 2 || !okFirst || !okLast || first < 1 || last < first || last > count) {
            report.error(rel, at,
                QStringLiteral("lines \"%1\" are not a range of the %2 lines of \"%3\"")
                    .arg(row[1].trimmed())
                    .arg(count)
                    .arg(name));
            continue;
        }
        // Ranges are appended per file as given; duplicates and overlaps are not merged.
        s.sourcedLines[name].append({first, last});
    }
}

Sources readSources(const QString &dataDir, Report &report)
{
    Sources s;
    s.root = dataDir;
    // Absolute, so that the names of the files in subfolders come out
    // relative to data/files whatever folder the compiler was started in.
    const QDir files(QFileInfo(dataDir + QStringLiteral("/files")).absoluteFilePath());
    // Subfolders are walked too, and the relative names use '/', so only the top-level pdf folder
    // is skipped.
    QDirIterator it(files.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = files.relativeFilePath(path);
        if (rel.startsWith(QLatin1String("pdf/")))
            continue; // documents are shipped as they are
        bool ok = false;
        const QByteArray bytes = readAll(path, &ok);
        if (!ok) {
            report.error(QStringLiteral("files/") + rel, 0, QStringLiteral("cannot be read"));
            continue;
        }
        s.texts.insert(rel, decodeSource(bytes, QStringLiteral("files/") + rel, report));
    }
    const QDir records(dataDir + QStringLiteral("/records"));
    // Only the top level of records is read, and "x.tsv" is stored under "x".
    for (const QString &name : records.entryList({QStringLiteral("*.tsv")}, QDir::Files)) {
        bool ok = false;
        const QByteArray bytes = readAll(records.filePath(name), &ok);
        const QString rel = QStringLiteral("records/") + name;
        if (!ok) {
            report.error(rel, 0, QStringLiteral("cannot be read"));
            continue;
        }
        s.tables.insert(name.chopped(4), readTsv(bytes, rel, report));
    }
    // Runs after s.texts is filled, because it checks each named file and its line count there.
    readSourcedLines(dataDir, s, report);
    readPendingList(dataDir, s, report);
    readDegreeList(dataDir, s, report);
    readAbbreviations(dataDir, s, report);
    readDocumentSources(dataDir, s);
    return s;
}

void buildTexts(const Sources &sources, Output &out)
{
    for (auto it = sources.texts.cbegin(); it != sources.texts.cend(); ++it) {
        QByteArray bytes;
        for (const QString &line : it.value()) {
            bytes += cp1252::encode(line);
            // Every line, the last included, ends in CRLF, so a text of n lines gives n line ends.
            bytes += "\r\n";
        }
        out.insert(it.key(), bytes);
    }
    buildPendingCopies(sources, out);
}

} // namespace datac
