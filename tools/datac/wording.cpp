#include "datac/datacompiler.h"

#include "store/textcatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace datac {

namespace {

const QString degreeListName = QStringLiteral("grados2013_14.tsv");
const QString abbreviationListName = QStringLiteral("lang/ABBREVIATIONS.md");

QString filesPath(const QString &name)
{
    return QStringLiteral("files/") + name;
}

int trimmedRightLength(const QString &s)
{
    int n = int(s.size());
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return n;
}

bool readText(const QString &path, const QString &rel, Report &report, QStringList *lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        report.error(rel, 0, QStringLiteral("cannot be read"));
        return false;
    }
    *lines = utf8Lines(f.readAll(), rel, report);
    return true;
}

} // namespace

void readDegreeList(const QString &dataDir, Sources &s, Report &report)
{
    const QString path = dataDir + QLatin1Char('/') + degreeListName;
    QStringList lines;
    if (!QFileInfo::exists(path) || !readText(path, degreeListName, report, &lines))
        return;
    s.degreeListRead = true;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty() || lines[i].startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        if (cells.size() != 3 ||
            std::any_of(cells.cbegin(), cells.cend(), [](const QString &c) { return c.trimmed().isEmpty(); })) {
            report.error(degreeListName, i + 1,
                QStringLiteral("needs three columns: the grado's name, a university that taught it and the source"));
            continue;
        }
        const QString name = cells[0].trimmed();
        if (s.degreeList.contains(name))
            report.error(degreeListName, i + 1, QStringLiteral("\"%1\" is listed twice").arg(name));
        else
            s.degreeList.insert(name, i + 1);
    }
}

void readAbbreviations(const QString &dataDir, Sources &s, Report &report)
{
    const QString path = dataDir + QLatin1Char('/') + abbreviationListName;
    QStringList lines;
    if (!QFileInfo::exists(path) || !readText(path, abbreviationListName, report, &lines))
        return;
    s.abbreviationListRead = true;
    QString language;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (languageHeading(line, abbreviationListName, i + 1, report, &language))
            continue;
        if (!line.startsWith(QLatin1String("- `")) || language.isEmpty())
            continue;
        const QString abbreviation = line.section(QLatin1Char('`'), 1, 1);
        if (!abbreviation.endsWith(QLatin1Char('.')))
            report.error(
                abbreviationListName, i + 1, QStringLiteral("\"%1\" must be written with its point").arg(abbreviation));
        else
            s.abbreviations[language].insert(abbreviation.toCaseFolded(), i + 1);
    }
}

void readDocumentSources(const QString &dataDir, Sources &s)
{
    const QDir dir(dataDir + QStringLiteral("/pdf"));
    for (const QString &name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;   // the documents' own rules report it
        Report scratch; // and their encoding faults
        s.documents.insert(name, utf8Lines(f.readAll(), QStringLiteral("pdf/") + name, scratch));
    }
}

// The degree names a pupil reads: the degree list, the title of each degree
// page and the degrees of the weighting tables. Each must be a grado that was
// taught in 2013/14, as the list records with its source.
void checkDegreeNames(const Sources &s, Report &r)
{
    if (!s.degreeListRead) {
        r.note(QStringLiteral("skipped \"degree names\": %1 not there yet").arg(degreeListName));
        return;
    }
    const auto check = [&](const QString &file, int line, const QString &name) {
        if (!s.degreeList.contains(name))
            r.error(file, line, QStringLiteral("\"%1\" is not a grado of 2013/14 in \"%2\"").arg(name, degreeListName));
    };
    const QStringList &names = s.lines(QStringLiteral("carreran"));
    for (int i = 0; i < names.size(); ++i)
        if (!names[i].trimmed().isEmpty())
            check(filesPath(QStringLiteral("carreran")), i + 1, names[i].trimmed());

    // A profile page opens with "<<code" and the title "Name (number)".
    static const QRegularExpression pageKey(QStringLiteral("^<<\\d+$"));
    static const QRegularExpression number(QStringLiteral("\\s*\\(\\d+\\)$"));
    const QStringList &pages = s.lines(QStringLiteral("grados.txt"));
    for (int i = 0; i + 1 < pages.size(); ++i)
        if (pageKey.match(pages[i]).hasMatch())
            check(filesPath(QStringLiteral("grados.txt")), i + 2, pages[i + 1].trimmed().remove(number));

    // A weighting table: after its rule line, one degree per line that is
    // not indented, its subjects on the indented lines below, up to a blank.
    for (auto it = s.documents.cbegin(); it != s.documents.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("Ponderaciones_")))
            continue;
        const QStringList &lines = it.value();
        bool inTable = false;
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            if (!inTable) {
                inTable = line.startsWith(QLatin1String("-----"));
                continue;
            }
            if (line.trimmed().isEmpty())
                break;
            if (!line.startsWith(QLatin1Char(' ')))
                check(QStringLiteral("pdf/") + it.key(), i + 1, line.trimmed());
        }
    }
}

void checkCutWords(const Sources &s, Report &r)
{
    static const QRegularExpression wordRe(QStringLiteral("[\\p{L}\\x{00B7}]+"));
    // A word followed by a point that ends the line, a case ending after the
    // point ("unibertsit.an") or a colon ("aprox.:").
    static const QRegularExpression pointed(
        QStringLiteral("(?<![\\p{L}\\x{00B7}])([\\p{L}\\x{00B7}]+)\\.(?=\\p{L}|:|\\s*$)"));
    // Web and mail addresses keep their points.
    static const QRegularExpression address(
        QStringLiteral("\\S*(www\\.|://|@)\\S*|\\S+\\.(es|com|org|net|eus|cat|gal|edu|int|eu)\\b\\S*"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &language : languageFolders()) {
        const QString prefix = language + QLatin1Char('/');
        // Every word the folder uses whole; a stem that is never used whole
        // but begins a longer word was cut short.
        QSet<QString> words;
        for (auto it = s.texts.cbegin(); it != s.texts.cend(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            for (const QString &line : it.value()) {
                const QString text = QString(line).remove(address);
                for (auto m = wordRe.globalMatch(text); m.hasNext();) {
                    const QRegularExpressionMatch match = m.next();
                    // A word is whole where no point follows it.
                    if (!text.mid(match.capturedEnd(), 1).startsWith(QLatin1Char('.')))
                        words.insert(match.captured().toCaseFolded());
                }
            }
        }
        QStringList sorted(words.cbegin(), words.cend());
        std::sort(sorted.begin(), sorted.end());
        const auto beginsLongerWord = [&](const QString &stem) {
            const auto at = std::upper_bound(sorted.cbegin(), sorted.cend(), stem);
            return at != sorted.cend() && at->startsWith(stem);
        };
        const QMap<QString, int> accepted = s.abbreviations.value(language);
        for (auto it = s.texts.cbegin(); it != s.texts.cend(); ++it) {
            if (!it.key().startsWith(prefix))
                continue;
            const QString base = it.key().section(QLatin1Char('/'), -1);
            const int fileWidth = lineWidth(base);
            if (fileWidth == 0)
                continue; // free text (pages, documents): nothing is cut there
            const QStringList &lines = it.value();
            for (int i = 0; i < lines.size(); ++i) {
                // Only a line that fills its width (within a few characters)
                // had a word cut to fit.
                const int width = base == QLatin1String("textos") ? textMaxLength(i + 1) : fileWidth;
                if (width == 0 || trimmedRightLength(lines[i]) < width - 3)
                    continue;
                const QString text = QString(lines[i]).remove(address);
                for (auto m = pointed.globalMatch(text); m.hasNext();) {
                    const QRegularExpressionMatch match = m.next();
                    const QString stem = match.captured(1).toCaseFolded();
                    // Words are cut after a consonant ("Irakask."); a vowel
                    // ends a whole word that merely ends a sentence.
                    static const QString vowels =
                        QStringLiteral("aeiou\u00E0\u00E1\u00E8\u00E9\u00ED\u00EF\u00F2\u00F3\u00FA\u00FC");
                    if (vowels.contains(stem.back()) || words.contains(stem) || !beginsLongerWord(stem) ||
                        accepted.contains(stem + QLatin1Char('.')))
                        continue;
                    r.error(filesPath(it.key()), i + 1,
                        QStringLiteral("\"%1.\" is a word cut short; write it whole, or list it in %2 if it is an "
                                       "accepted abbreviation")
                            .arg(match.captured(1), abbreviationListName));
                }
            }
        }
    }
}

} // namespace datac
