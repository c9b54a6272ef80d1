/*
 * Finds guide data files from relative names that may use backslashes and the wrong letter case,
 * then reads them. resolve splits the name into components, refuses absolute names and any "..",
 * and tries the exact path first. Otherwise it walks the components with findEntry, which falls
 * back to a case-insensitive scan of each folder. The exists, size and read helpers all go through
 * resolve and give nothing when it finds no match.
 */
#include "platform/datafiles.h"

#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace datafiles {

QString normaliseName(const QString &name)
{
    QString result = name;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

namespace {

// The entry of `dir` called `component`, exactly or else without regard to
// case; empty when there is none.
QString findEntry(const QDir &dir, const QString &component)
{
    // An entry spelled exactly as asked wins over others that differ from it only in case.
    if (QFileInfo::exists(dir.filePath(component)))
        return component;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return QString();
}

} // namespace

QString resolve(const QDir &folder, const QString &name)
{
    const QString normalised = normaliseName(name);
    if (normalised.isEmpty())
        return QString();
    const QStringList parts = normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // With SkipEmptyParts, "/x" splits to just "x", so the leading slash must be tested on the
    // whole string; "\x" is caught here too, after normalising.
    if (parts.isEmpty() || normalised.startsWith(QLatin1Char('/')))
        return QString();
    for (const QString &part : parts) {
        // Any "..", even in "a/../b", is refused.
        if (part == QLatin1String(".."))
            return QString();
    }

    const QString exact = folder.filePath(parts.join(QLatin1Char('/')));
    // Only a regular file is accepted here; a folder of that name goes on to the walk below.
    if (QFileInfo(exact).isFile())
        return exact;

    QDir dir = folder;
    QString path;
    for (int i = 0; i < parts.size(); ++i) {
        // "." parts are skipped, so "./chica.bmp" resolves like "chica.bmp".
        if (parts[i] == QLatin1String("."))
            continue;
        const QString entry = findEntry(dir, parts[i]);
        if (entry.isEmpty())
            return QString();
        path = dir.filePath(entry);
        const bool last = i == parts.size() - 1;
        if (last)
            return QFileInfo(path).isFile() ? path : QString();
        if (!QFileInfo(path).isDir())
            return QString();
        dir = QDir(path);
    }
    // Reached when the last component is ".", for example "catVal/.", which names no file.
    return QString();
}

bool exists(const QDir &folder, const QString &name)
{
    return !resolve(folder, name).isEmpty();
}

bool readBytes(const QDir &folder, const QString &name, QByteArray *bytes)
{
    bytes->clear();
    const QString path = resolve(folder, name);
    if (path.isEmpty())
        return false;
    QFile file(path);
    // The size is tested before anything is read, so an oversized file is refused without loading
    // it.
    if (file.size() > textfile::MaxWholeFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(file.size());
    return true;
}

qint64 fileSize(const QDir &folder, const QString &name)
{
    const QString path = resolve(folder, name);
    // -1 keeps a missing file apart from an empty file, whose size is 0.
    return path.isEmpty() ? -1 : QFileInfo(path).size();
}

bool readTextUpTo(const QDir &folder, const QString &name, textfile::TextLimits limits, QString *text)
{
    text->clear();
    const QString path = resolve(folder, name);
    if (path.isEmpty())
        return false;
    return textfile::readTextUpTo(path, limits, text);
}

bool readLinesUpTo(const QDir &folder, const QString &name, textfile::TextLimits limits, QStringList *lines)
{
    lines->clear();
    QString text;
    if (!readTextUpTo(folder, name, limits, &text))
        return false;
    // The views point into the local text, which is destroyed on return, so each line is copied
    // into its own QString.
    const QList<QStringView> views = textfile::lineViews(text);
    lines->reserve(views.size());
    for (const QStringView line : views)
        lines->append(line.toString());
    return true;
}

} // namespace datafiles
