#include "datac/datacompiler.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace datac {

namespace {

QString filesPath(const QString &name)
{
    return QStringLiteral("files/") + name;
}

bool blank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// The leading run of layout characters (indentation, "-" and "*" markers,
// "|" of the split families, "<<" of the page keys) that a line opens with.
QString leadingMarkers(const QString &line)
{
    static const QString markers = QStringLiteral(" -*|<>");
    qsizetype n = 0;
    while (n < line.size() && markers.contains(line.at(n)))
        ++n;
    return line.left(n);
}

struct WordingFile
{
    QString name;            // under data/files
    QString inFolder;        // under data/files/<language>
    QRegularExpression code; // the part of a Spanish line that is no wording
    int fixedFrom = 0;       // columns from here to the end are no wording (0: none)
};

WordingFile wording(const char *name, const char *code = nullptr, int fixedFrom = 0, const char *inFolder = nullptr)
{
    WordingFile f;
    f.name = QLatin1String(name);
    f.inFolder = inFolder ? QLatin1String(inFolder) : f.name;
    if (code)
        f.code = QRegularExpression(QLatin1String(code));
    f.fixedFrom = fixedFrom;
    return f;
}

} // namespace

const QStringList &languageFolders()
{
    static const QStringList folders = {QStringLiteral("catVal"), QStringLiteral("galego"), QStringLiteral("euskera")};
    return folders;
}

bool languageHeading(const QString &text, const QString &rel, int line, Report &report, QString *language)
{
    if (!text.startsWith(QLatin1String("## ")))
        return false;
    *language = text.mid(3).trimmed();
    if (!languageFolders().contains(*language)) {
        report.error(rel, line,
            QStringLiteral("\"%1\" is not a language folder (%2)")
                .arg(*language, languageFolders().join(QLatin1String(", "))));
        language->clear();
    }
    return true;
}

// Every file the guide reads with the language folder in front of its name,
// and which columns of its lines are codes rather than wording. A code is
// taken from the Spanish line: the translated line must start with the same
// characters (and keep the same columns from `fixedFrom` on).
static const QList<WordingFile> &wordingFiles()
{
    static const QList<WordingFile> files = {
        wording("textos"), wording("materiasp"), wording("carreran"), wording("carreranb"), wording("otros"),
        wording("itinerar"), wording("fp"), wording("fp2"), wording("reqfp"), wording("asignafp"), wording("asignagm"),
        wording("asignaot"), wording("activida", "^\\S{4} "), // activity code
        wording("familias", "^(?:\\d{6}|\\S)"),               // family code, group numbers
        wording("profesio", "^.{10}", 51),                    // activity codes; phrase numbers
        wording("materias", "^\\d\\d"),                       // course and category
        wording("informa", "^\\d\\d"),                        // key of the text
        wording("fps", "^.{7}"),                              // list flags
        wording("cuestion", "^\\d\\d"),                       // answer kind
        wording("cuesgm", "^[0-9A-Z]{4}(?=\\S)"),             // family and title codes
        wording("cualidad"), wording("interes"),
        wording("fpip", "^(?:.{2}[ 0-9A-Z] (?=\\S)|\\S-?)"), // group codes, family code
        wording("ipmodulos"),
        wording("certifica", "^(?:[0-9A-Z]{2,4} +(?=\\S)|[0-9A-Z]-?)"),   // group, family and area codes
        wording("certificaH", "^(?:[0-9 ]{6} | +|\\d)", 0, "certificah"), // keys and hours
        wording("grados.txt", "^<<.*"),                                   // page keys
        wording("master.txt"),
        // Community or speciality numbers, the "f1" and "f2" section lines,
        // the centre lines ("-" and a name) and the address lines of the arts files.
        wording("artesplas", "^(?:f[12].*|\\d\\d?|-\\S.*|\\s*http.*)"),
        wording("musica", "^(?:f[12].*|\\d\\d?|-\\S.*|\\s*http.*)"),
        wording("danza", "^(?:f[12].*|\\d\\d?|-\\S.*|\\s*http.*)"),
        wording("dramatico", "^(?:f[12].*|\\d\\d?|-\\S.*|\\s*http.*)"),
        wording("fracortas", "^.{10}"),     // activity codes
        wording("fralargas", nullptr, 116), // activity codes
    };
    return files;
}

QString languageFileName(const QString &spanishName)
{
    for (const WordingFile &f : wordingFiles())
        if (f.name == spanishName)
            return f.inFolder;
    return QString();
}

// "lang/PENDING.md": per language ("## catVal"), the wording files not yet
// translated ("- `grados.txt`"); the Spanish file is installed in their place.
void readPendingList(const QString &dataDir, Sources &s, Report &report)
{
    const QString rel = QStringLiteral("lang/PENDING.md");
    QFile f(dataDir + QLatin1Char('/') + rel);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly)) {
        report.error(rel, 0, QStringLiteral("cannot be read"));
        return;
    }
    s.pendingListRead = true;
    const QStringList lines = utf8Lines(f.readAll(), rel, report);
    QString language;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (languageHeading(line, rel, i + 1, report, &language))
            continue;
        if (!line.startsWith(QLatin1String("- ")) || language.isEmpty())
            continue;
        QString name = line.mid(2).section(QLatin1Char(' '), 0, 0);
        name.remove(QLatin1Char('`'));
        QString spanish;
        for (const WordingFile &w : wordingFiles())
            if (w.name == name || w.inFolder == name)
                spanish = w.name;
        if (spanish.isEmpty()) {
            report.error(
                rel, i + 1, QStringLiteral("\"%1\" is no file the guide reads from a language folder").arg(name));
            continue;
        }
        if (s.pendingWording.value(language).contains(spanish)) {
            report.error(rel, i + 1, QStringLiteral("\"%1\" is listed twice for %2").arg(name, language));
            continue;
        }
        s.pendingWording[language].insert(spanish, i + 1);
    }
}

// A translated file against its Spanish file: same lines, the same blank
// lines, and the same codes and markers on every line.
static void compareWithSpanish(
    const WordingFile &w, const QString &rel, const QStringList &spanish, const QStringList &lines, Report &r)
{
    const qsizetype common = std::min(spanish.size(), lines.size());
    for (qsizetype i = 0; i < common; ++i) {
        const QString &es = spanish[i];
        const QString &line = lines[i];
        const int at = int(i + 1);
        if (blank(es) != blank(line)) {
            r.error(rel, at,
                blank(es) ? QStringLiteral("the line must be blank, as in Spanish")
                          : QStringLiteral("the line is blank; the Spanish line is not"));
            continue;
        }
        if (blank(es))
            continue;
        QString fixed;
        if (!w.code.pattern().isEmpty()) {
            const QRegularExpressionMatch m = w.code.match(es);
            if (m.hasMatch())
                fixed = m.captured();
        }
        if (!line.startsWith(fixed)) {
            r.error(rel, at, QStringLiteral("the line must start with \"%1\" as the Spanish line does").arg(fixed));
            continue;
        }
        // Indentation and markers after the code (or at the start of a line
        // without one) stay as they are in Spanish.
        const QString esMarks = leadingMarkers(es.mid(fixed.size()));
        const QString marks = leadingMarkers(line.mid(fixed.size()));
        if (marks != esMarks) {
            r.error(rel, at,
                esMarks.isEmpty()
                    ? QStringLiteral("the line must not start with \"%1\": the Spanish line has no marker there")
                          .arg(fixed + marks)
                    : QStringLiteral("the line must start with \"%1\" as the Spanish line does").arg(fixed + esMarks));
            continue;
        }
        // Web addresses are no wording either.
        static const QRegularExpression address(QStringLiteral("https?://\\S+"));
        bool addressLost = false;
        for (auto it = address.globalMatch(es); it.hasNext();) {
            const QString url = it.next().captured();
            if (!line.contains(url)) {
                r.error(rel, at, QStringLiteral("the web address \"%1\" of the Spanish line is missing").arg(url));
                addressLost = true;
                break;
            }
        }
        if (addressLost)
            continue;
        if (w.fixedFrom > 0) {
            const QString tailEs = es.mid(w.fixedFrom - 1);
            const QString tail = line.mid(w.fixedFrom - 1);
            if (tail != tailEs)
                r.error(
                    rel, at, QStringLiteral("columns %1 on must be \"%2\" as in Spanish").arg(w.fixedFrom).arg(tailEs));
        }
    }
    if (lines.size() != spanish.size())
        r.error(rel, int(common + 1),
            QStringLiteral("the file has %1 lines; the Spanish file has %2").arg(lines.size()).arg(spanish.size()));
}

void checkLanguageFolders(const Sources &s, Report &r)
{
    const QString list = QStringLiteral("lang/PENDING.md");
    QSet<QString> known;
    for (const QString &language : languageFolders()) {
        const QMap<QString, int> pending = s.pendingWording.value(language);
        for (const WordingFile &w : wordingFiles()) {
            const QString translated = language + QLatin1Char('/') + w.inFolder;
            known.insert(translated);
            const bool listed = pending.contains(w.name);
            if (s.has(translated)) {
                if (listed)
                    r.error(list, pending.value(w.name),
                        QStringLiteral("\"%1\" is translated for %2; take it off the list").arg(w.name, language));
                if (s.has(w.name))
                    compareWithSpanish(w, filesPath(translated), s.lines(w.name), s.lines(translated), r);
            } else if (!listed) {
                r.error(filesPath(translated), 0,
                    QStringLiteral("is missing: translate \"%1\" or list it under %2 in %3")
                        .arg(w.name, language, list));
            }
        }
    }
    for (auto it = s.texts.cbegin(); it != s.texts.cend(); ++it) {
        const QString folder = it.key().section(QLatin1Char('/'), 0, 0);
        if (it.key().contains(QLatin1Char('/')) && languageFolders().contains(folder) && !known.contains(it.key()))
            r.error(filesPath(it.key()), 0, QStringLiteral("is no file the guide reads from a language folder"));
    }
}

bool hasLanguageSources(const Sources &s)
{
    if (s.pendingListRead)
        return true;
    for (auto it = s.texts.cbegin(); it != s.texts.cend(); ++it)
        if (languageFolders().contains(it.key().section(QLatin1Char('/'), 0, 0)) && it.key().contains(QLatin1Char('/')))
            return true;
    return false;
}

// The files still in Spanish go into each language folder as they are.
void buildPendingCopies(const Sources &s, Output &out)
{
    for (auto lang = s.pendingWording.cbegin(); lang != s.pendingWording.cend(); ++lang) {
        for (auto it = lang.value().cbegin(); it != lang.value().cend(); ++it) {
            if (!s.has(it.key()))
                continue;
            QByteArray bytes;
            for (const QString &line : s.lines(it.key())) {
                bytes += cp1252::encode(line);
                bytes += "\r\n";
            }
            out.insert(lang.key() + QLatin1Char('/') + languageFileName(it.key()), bytes);
        }
    }
}

} // namespace datac
