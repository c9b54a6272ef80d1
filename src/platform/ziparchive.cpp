#include "platform/ziparchive.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

#include <unzip.h>

namespace {

constexpr uLong kUtf8NameFlag = 1u << 11;
constexpr int kUnixHost = 3;

unzFile handleOf(void *h)
{
    return static_cast<unzFile>(h);
}

bool maskMatches(const QString &mask, const QString &fileName)
{
    if (mask == QLatin1String("*.*") || mask == QLatin1String("*"))
        return true;
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(mask), QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

struct EntryInfo
{
    QString name;
    quint64 size = 0;
    quint64 compressedSize = 0;
    bool isFolder = false;
    bool executable = false;
    bool symlink = false;
    bool encrypted = false;
    int method = 0;
};

bool currentEntry(unzFile zip, EntryInfo *info)
{
    unz_file_info64 fi;
    if (unzGetCurrentFileInfo64(zip, &fi, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    QByteArray raw(int(fi.size_filename), '\0');
    if (fi.size_filename > 0 &&
        unzGetCurrentFileInfo64(zip, &fi, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    info->name = ZipArchive::decodeEntryName(raw, fi.flag & kUtf8NameFlag);
    info->size = fi.uncompressed_size;
    info->isFolder = info->name.endsWith(QLatin1Char('/')) || info->name.endsWith(QLatin1Char('\\'));
    info->compressedSize = fi.compressed_size;
    const bool unixMode = int(fi.version >> 8) == kUnixHost;
    info->executable = unixMode && ((fi.external_fa >> 16) & 0111);
    info->symlink = unixMode && ((fi.external_fa >> 16) & 0170000) == 0120000;
    info->encrypted = fi.flag & 1u;
    info->method = int(fi.compression_method);
    return true;
}

// Control characters (C0, DEL, C1) and line or paragraph separators: no
// file of the guide has them, and they would garble every message naming it.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

bool hasControlCharacters(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(), isControl);
}

// The name with its control characters shown as "?", fit for a message.
QString printable(QString name)
{
    for (QChar &c : name) {
        if (isControl(c))
            c = QLatin1Char('?');
    }
    return name;
}

// A file the extraction writes: its entry, where it goes and what it holds.
struct PlannedFile
{
    QString rel;
    quint64 size = 0;
    bool executable = false;
};

// What the check found: the reasons to refuse the archive, or what to write.
struct Plan
{
    QStringList reasons;
    QStringList folders;           // relative, sorted: parents first
    QHash<int, PlannedFile> files; // by the entry's position in the archive
    QStringList fileOrder;         // relative paths in archive order
    QStringList kept;
};

// Checks a relative path against the system's limits and against the kinds
// of the paths seen before it (a path is a file or a folder, never both,
// and a file comes once). Adds the reasons to refuse it.
void checkPath(const QString &rel, bool isFolder, const QString &base, const QString &shown,
    QHash<QString, bool> &isFolderOf, QStringList &reasons)
{
    const QStringList parts = rel.split(QLatin1Char('/'));
    if (parts.size() > ZipArchive::MaxDepth + 1) {
        reasons << QStringLiteral("%1: demasiados niveles de carpetas").arg(shown);
        return;
    }
    for (const QString &part : parts) {
        if (QFile::encodeName(part).size() > ZipArchive::MaxNameBytes) {
            reasons << QStringLiteral("%1: nombre demasiado largo").arg(shown);
            return;
        }
    }
    if (QFile::encodeName(base + QLatin1Char('/') + rel).size() > ZipArchive::MaxPathBytes) {
        reasons << QStringLiteral("%1: ruta demasiado larga").arg(shown);
        return;
    }
    QString prefix;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        prefix += (i ? QStringLiteral("/") : QString()) + parts.at(i);
        const auto it = isFolderOf.constFind(prefix);
        if (it != isFolderOf.cend() && !it.value()) {
            reasons << QStringLiteral("%1: es a la vez un fichero y una carpeta").arg(printable(prefix));
            return;
        }
        isFolderOf.insert(prefix, true);
    }
    const auto it = isFolderOf.constFind(rel);
    if (it == isFolderOf.cend())
        isFolderOf.insert(rel, isFolder);
    else if (it.value() != isFolder)
        reasons << QStringLiteral("%1: es a la vez un fichero y una carpeta").arg(shown);
    else if (!isFolder)
        reasons << QStringLiteral("%1: aparece dos veces").arg(shown);
}

// Checks the whole archive before anything is written and plans what to
// write. Refuses (with the reasons) encrypted entries, methods other than
// stored and deflated (the only ones whose contents minizip can check),
// symbolic links, unsafe names and paths, entries whose data overlap (a few
// kilobytes standing for gigabytes), too many entries, a total beyond
// `maxTotal`, a total the folder's disk cannot hold, and paths whose kind
// differs from what the folder already holds.
Plan checkArchive(unzFile zip, const QString &base, const QString &mask, quint64 maxTotal, int maxEntries,
    const QStringList &keepExisting)
{
    Plan plan;
    QStringList &reasons = plan.reasons;
    const QString tooMany = QStringLiteral("el archivo tiene más de %1 entradas").arg(maxEntries);
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK)
        return plan.reasons << QStringLiteral("índice del archivo dañado"), plan;
    if (global.number_entry > quint64(maxEntries))
        return plan.reasons << tooMany, plan;

    struct Span
    {
        quint64 from;
        quint64 to;
        QString name;
    };
    std::vector<Span> spans;
    QHash<QString, bool> isFolderOf;
    QSet<QString> folders;
    quint64 total = 0;
    int index = 0;
    int rc = unzGoToFirstFile(zip);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zip), ++index) {
        // The end record may understate the count; the index itself is walked.
        if (index >= maxEntries)
            return plan.reasons << tooMany, plan;
        EntryInfo info;
        if (!currentEntry(zip, &info))
            return plan.reasons << QStringLiteral("índice del archivo dañado"), plan;
        const QString shown = printable(info.name);
        const qsizetype before = reasons.size();
        if (info.encrypted)
            reasons << QStringLiteral("%1: entrada cifrada").arg(shown);
        else if (info.method != 0 && info.method != Z_DEFLATED)
            reasons << QStringLiteral("%1: método de compresión no admitido").arg(shown);
        if (info.symlink)
            reasons << QStringLiteral("%1: enlace simbólico").arg(shown);
        if (hasControlCharacters(info.name))
            reasons << QStringLiteral("%1: nombre con caracteres de control").arg(shown);
        const std::optional<QString> rel = ZipArchive::safeRelativePath(info.name);
        if (!rel)
            reasons << QStringLiteral("%1: nombre que sale de la carpeta de destino").arg(shown);
        else
            checkPath(*rel, info.isFolder, base, shown, isFolderOf, reasons);
        total += info.size;
        if (total < info.size)
            total = std::numeric_limits<quint64>::max();
        if (info.encrypted || (info.method != 0 && info.method != Z_DEFLATED))
            continue;
        if (unzOpenCurrentFile(zip) != UNZ_OK) {
            reasons << QStringLiteral("%1: entrada dañada").arg(shown);
            continue;
        }
        const quint64 from = unzGetCurrentFileZStreamPos64(zip);
        unzCloseCurrentFile(zip);
        if (info.compressedSize > 0)
            spans.push_back({from, from + info.compressedSize, shown});

        if (reasons.size() != before)
            continue;
        const QStringList parts = rel->split(QLatin1Char('/'));
        if (info.isFolder) {
            for (qsizetype n = 1; n <= parts.size(); ++n)
                folders.insert(parts.mid(0, n).join(QLatin1Char('/')));
            continue;
        }
        if (!maskMatches(mask, parts.last()))
            continue;
        if (keepExisting.contains(*rel) && QFileInfo(base + QLatin1Char('/') + *rel).isFile()) {
            plan.kept << *rel;
            continue;
        }
        for (qsizetype n = 1; n < parts.size(); ++n)
            folders.insert(parts.mid(0, n).join(QLatin1Char('/')));
        plan.files.insert(index, {*rel, info.size, info.executable});
        plan.fileOrder << *rel;
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        return plan.reasons << QStringLiteral("índice del archivo dañado"), plan;
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.from < b.from; });
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].from < spans[i - 1].to) {
            reasons << QStringLiteral("%1: comparte sus datos con %2").arg(spans[i].name, spans[i - 1].name);
            break;
        }
    }
    if (total > maxTotal) {
        reasons << QStringLiteral("el contenido (%1 MB) supera los %2 MB que puede ocupar")
                       .arg(total / (1024 * 1024))
                       .arg(maxTotal / (1024 * 1024));
    } else {
        const QStorageInfo disk(base);
        if (disk.isValid() && disk.bytesAvailable() >= 0 && quint64(disk.bytesAvailable()) < total)
            reasons << QStringLiteral("no hay espacio suficiente en el disco (%1 MB libres, hacen falta %2 MB)")
                           .arg(quint64(disk.bytesAvailable()) / (1024 * 1024))
                           .arg((total + 1024 * 1024 - 1) / (1024 * 1024));
    }
    if (!reasons.isEmpty())
        return plan;

    // What the folder already holds must take each path as the same kind; a
    // link standing for a folder could lead the files out of it.
    plan.folders = QStringList(folders.cbegin(), folders.cend());
    plan.folders.sort();
    for (const QString &rel : std::as_const(plan.folders)) {
        const QFileInfo there(base + QLatin1Char('/') + rel);
        if (there.isSymLink())
            reasons << QStringLiteral("%1: en la carpeta de destino es un enlace").arg(printable(rel));
        else if (there.exists() && !there.isDir())
            reasons << QStringLiteral("%1: en la carpeta de destino es un fichero").arg(printable(rel));
    }
    for (const QString &rel : std::as_const(plan.fileOrder)) {
        const QFileInfo there(base + QLatin1Char('/') + rel);
        if (!there.isSymLink() && there.isDir())
            reasons << QStringLiteral("%1: en la carpeta de destino es una carpeta").arg(printable(rel));
    }
    return plan;
}

// Unpacks the current entry into `target` (a new file). Returns why it
// failed, or nothing.
QString unpackCurrent(unzFile zip, const QString &target, const PlannedFile &file, QByteArray &buffer)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return QStringLiteral("entrada dañada");
    QFile out(target);
    bool writeOk = out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    bool readOk = true;
    quint64 total = 0;
    while (writeOk) {
        const int n = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()));
        if (n < 0) {
            readOk = false;
            break;
        }
        if (n == 0)
            break;
        total += quint64(n);
        writeOk = out.write(buffer.constData(), n) == n;
    }
    out.close();
    writeOk = writeOk && out.error() == QFileDevice::NoError;
    // The checksum is only checked when the whole entry was read, so the
    // length is compared too.
    const int closeRc = unzCloseCurrentFile(zip);
    if (!writeOk)
        return QStringLiteral("no se puede escribir");
    if (!readOk || closeRc != UNZ_OK || total != file.size)
        return QStringLiteral("entrada dañada");
    QFile::Permissions perms =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    if (file.executable)
        perms |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
    QFile::setPermissions(target, perms);
    return {};
}

bool renamePath(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

ZipArchive::~ZipArchive()
{
    close();
}

bool ZipArchive::open(const QString &fileName)
{
    close();
    m_fileName = fileName;
    m_error.clear();
    if (!QFileInfo(fileName).isFile()) {
        m_error = QStringLiteral("%1: no existe el fichero").arg(fileName);
        return false;
    }
    const QByteArray path = QFile::encodeName(fileName);
    unzFile zip = unzOpen64(path.constData());
    if (!zip) {
        m_error = QStringLiteral("%1: no contiene un archivo ZIP legible").arg(fileName);
        return false;
    }
    m_handle = zip;
    return true;
}

void ZipArchive::close()
{
    if (m_handle) {
        unzClose(handleOf(m_handle));
        m_handle = nullptr;
    }
}

QString ZipArchive::decodeEntryName(const QByteArray &raw, bool utf8Flag)
{
    // Names are UTF-8 when the archive says so; older archives store them in
    // the writer's code page, which is UTF-8 on this platform and usually the
    // Windows one elsewhere.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(raw);
    if (utf8Flag || !utf8.hasError())
        return decoded;
    return cp1252::decode(raw);
}

std::optional<QString> ZipArchive::safeRelativePath(const QString &entryName)
{
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.contains(QChar(0)) || name.startsWith(QLatin1Char('/')))
        return std::nullopt;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return std::nullopt;
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return std::nullopt;
        if (part != QLatin1String("."))
            kept.append(part);
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(QLatin1Char('/'));
}

QStringList ZipArchive::entryNames()
{
    QStringList names;
    if (!m_handle)
        return names;
    unzFile zip = handleOf(m_handle);
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        EntryInfo info;
        if (!currentEntry(zip, &info))
            break;
        names.append(info.name);
    }
    return names;
}

ZipArchive::ExtractResult ZipArchive::extract(
    const QString &mask, const QString &baseFolder, quint64 maxTotalBytes, int maxEntries)
{
    ExtractResult result;
    if (!m_handle) {
        result.failed.append(QStringLiteral("el archivo no está abierto"));
        return result;
    }
    unzFile zip = handleOf(m_handle);
    const QString base = QFileInfo(baseFolder).canonicalFilePath();
    if (base.isEmpty()) {
        result.failed.append(QStringLiteral("%1: la carpeta no existe").arg(baseFolder));
        return result;
    }
    const Plan plan = checkArchive(zip, base, mask, maxTotalBytes, maxEntries, m_keepExisting);
    if (!plan.reasons.isEmpty()) {
        result.failed = plan.reasons;
        return result;
    }
    result.kept = plan.kept;
    if (plan.files.isEmpty() && plan.folders.isEmpty())
        return result;

    // Unpacked first into a hidden folder of the same disk, so nothing
    // reaches its place before every entry has been read intact; removed
    // with whatever it holds when this returns.
    QTemporaryDir staging(base + QStringLiteral("/.TrInt-XXXXXX"));
    if (!staging.isValid()) {
        result.failed.append(QStringLiteral("%1: no se puede escribir en la carpeta").arg(baseFolder));
        return result;
    }
    const QString fresh = staging.path() + QStringLiteral("/nuevo/");
    const QString previous = staging.path() + QStringLiteral("/anterior/");
    QSet<QString> made;
    auto makeFolderOf = [&made](const QString &path) {
        const QString folder = QFileInfo(path).path();
        if (made.contains(folder))
            return true;
        if (!QDir().mkpath(folder))
            return false;
        made.insert(folder);
        return true;
    };

    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    int index = 0;
    int rc = unzGoToFirstFile(zip);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zip), ++index) {
        const auto it = plan.files.constFind(index);
        if (it == plan.files.cend())
            continue;
        const QString target = fresh + it->rel;
        QString why =
            makeFolderOf(target) ? unpackCurrent(zip, target, *it, buffer) : QStringLiteral("no se puede escribir");
        if (!why.isEmpty()) {
            result.failed.append(QStringLiteral("%1: %2").arg(printable(it->rel), why));
            return result;
        }
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        result.failed.append(QStringLiteral("%1: índice del archivo dañado").arg(m_fileName));
        return result;
    }

    // Into place: the folders, then each file by renaming it (a file or link
    // already there is moved aside first, to be put back should a later
    // step fail).
    QStringList createdFolders;
    struct Placed
    {
        QString rel;
        bool replaced;
    };
    std::vector<Placed> placed;
    QString failure;
    for (const QString &rel : plan.folders) {
        const QString path = base + QLatin1Char('/') + rel;
        if (QFileInfo(path).isDir())
            continue;
        if (!QDir().mkdir(path)) {
            failure = printable(rel);
            break;
        }
        createdFolders.append(path);
    }
    for (qsizetype i = 0; failure.isEmpty() && i < plan.fileOrder.size(); ++i) {
        const QString &rel = plan.fileOrder.at(i);
        const QString path = base + QLatin1Char('/') + rel;
        const QFileInfo there(path);
        const bool replaced = there.exists() || there.isSymLink();
        if (replaced && !(makeFolderOf(previous + rel) && renamePath(path, previous + rel))) {
            failure = printable(rel);
            break;
        }
        if (!renamePath(fresh + rel, path)) {
            if (replaced)
                renamePath(previous + rel, path);
            failure = printable(rel);
            break;
        }
        placed.push_back({rel, replaced});
    }
    if (!failure.isEmpty()) {
        for (auto p = placed.rbegin(); p != placed.rend(); ++p) {
            const QString path = base + QLatin1Char('/') + p->rel;
            QFile::remove(path);
            if (p->replaced)
                renamePath(previous + p->rel, path);
        }
        for (auto f = createdFolders.crbegin(); f != createdFolders.crend(); ++f)
            QDir().rmdir(*f);
        result.failed.append(QStringLiteral("%1: no se puede escribir en la carpeta de destino").arg(failure));
        return result;
    }
    result.extracted = plan.folders + plan.fileOrder;
    return result;
}
