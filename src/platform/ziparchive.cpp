#include "platform/ziparchive.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>

#include <algorithm>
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
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

bool isInside(const QString &canonicalBase, const QString &canonicalPath)
{
    return canonicalPath == canonicalBase
        || canonicalPath.startsWith(canonicalBase.endsWith(QLatin1Char('/'))
                                        ? canonicalBase
                                        : canonicalBase + QLatin1Char('/'));
}

// True when the deepest part of `path` that exists already resolves inside
// the base folder.
bool existingPartInside(const QString &canonicalBase, const QString &path)
{
    QFileInfo fi(path);
    while (!fi.exists() && !fi.isSymLink() && fi.filePath() != canonicalBase)
        fi = QFileInfo(fi.path());
    const QString resolved = fi.canonicalFilePath();
    return !resolved.isEmpty() && isInside(canonicalBase, resolved);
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
    if (fi.size_filename > 0
        && unzGetCurrentFileInfo64(zip, &fi, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0)
               != UNZ_OK)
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

// Checks the whole archive before anything is written. Refuses (with the
// reasons) encrypted entries, methods other than stored and deflated (the
// only ones whose contents minizip can check), symbolic links, names with
// control characters, entries whose data overlap (a few kilobytes standing
// for gigabytes), a total beyond `maxTotal` and a total the folder's disk
// cannot hold.
QStringList refusals(unzFile zip, const QString &folder, quint64 maxTotal)
{
    QStringList reasons;
    struct Span { quint64 from; quint64 to; QString name; };
    std::vector<Span> spans;
    quint64 total = 0;
    int rc = unzGoToFirstFile(zip);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        EntryInfo info;
        if (!currentEntry(zip, &info))
            return reasons << QStringLiteral("índice del archivo dañado");
        const QString shown = printable(info.name);
        if (info.encrypted)
            reasons << QStringLiteral("%1: entrada cifrada").arg(shown);
        else if (info.method != 0 && info.method != Z_DEFLATED)
            reasons << QStringLiteral("%1: método de compresión no admitido").arg(shown);
        if (info.symlink)
            reasons << QStringLiteral("%1: enlace simbólico").arg(shown);
        if (hasControlCharacters(info.name))
            reasons << QStringLiteral("%1: nombre con caracteres de control").arg(shown);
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
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        return reasons << QStringLiteral("índice del archivo dañado");
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.from < b.from; });
    for (size_t i = 1; i < spans.size(); ++i) {
        if (spans[i].from < spans[i - 1].to) {
            reasons << QStringLiteral("%1: comparte sus datos con %2").arg(spans[i].name, spans[i - 1].name);
            break;
        }
    }
    if (total > maxTotal) {
        reasons << QStringLiteral("el contenido (%1 MB) supera los %2 MB que puede ocupar")
                       .arg(total / (1024 * 1024)).arg(maxTotal / (1024 * 1024));
    } else {
        const QStorageInfo disk(folder);
        if (disk.isValid() && disk.bytesAvailable() >= 0 && quint64(disk.bytesAvailable()) < total)
            reasons << QStringLiteral("no hay espacio suficiente en el disco (%1 MB libres, hacen falta %2 MB)")
                           .arg(quint64(disk.bytesAvailable()) / (1024 * 1024))
                           .arg((total + 1024 * 1024 - 1) / (1024 * 1024));
    }
    return reasons;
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

ZipArchive::ExtractResult ZipArchive::extract(const QString &mask, const QString &baseFolder,
                                              quint64 maxTotalBytes)
{
    ExtractResult result;
    if (!m_handle) {
        result.failed.append(QStringLiteral("el archivo no está abierto"));
        return result;
    }
    unzFile zip = handleOf(m_handle);
    const QString canonicalBase = QFileInfo(baseFolder).canonicalFilePath();
    if (canonicalBase.isEmpty()) {
        result.failed.append(QStringLiteral("%1: la carpeta no existe").arg(baseFolder));
        return result;
    }

    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        result.failed.append(QStringLiteral("%1: índice del archivo dañado").arg(m_fileName));
        return result;
    }
    if (global.number_entry == 0)
        return result;
    const QStringList refused = refusals(zip, canonicalBase, maxTotalBytes);
    if (!refused.isEmpty()) {
        result.failed = refused;
        return result;
    }
    int rc = unzGoToFirstFile(zip);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        EntryInfo info;
        if (!currentEntry(zip, &info)) {
            rc = UNZ_BADZIPFILE;
            break;
        }
        const std::optional<QString> rel = safeRelativePath(info.name);
        if (!rel) {
            result.skipped.append(info.name);
            continue;
        }
        if (!info.isFolder && !maskMatches(mask, QFileInfo(*rel).fileName()))
            continue;

        const QString target = canonicalBase + QLatin1Char('/') + *rel;
        const QString folder = info.isFolder ? target : QFileInfo(target).path();
        // A link already lying in the folder must not lead the entry elsewhere.
        if (!existingPartInside(canonicalBase, folder)) {
            result.skipped.append(info.name);
            continue;
        }
        if (!QDir().mkpath(folder)) {
            result.failed.append(QStringLiteral("%1: no se puede crear la carpeta").arg(info.name));
            continue;
        }
        if (info.isFolder) {
            result.extracted.append(*rel);
            continue;
        }
        const QFileInfo existing(target);
        if (existing.isSymLink() && !QFile::remove(target)) {
            result.failed.append(QStringLiteral("%1: no se puede sustituir").arg(info.name));
            continue;
        }

        if (unzOpenCurrentFile(zip) != UNZ_OK) {
            result.failed.append(QStringLiteral("%1: entrada dañada").arg(info.name));
            continue;
        }
        QSaveFile out(target);
        out.setDirectWriteFallback(false);
        bool writeOk = out.open(QIODevice::WriteOnly);
        bool readOk = true;
        quint64 total = 0;
        QByteArray buffer(64 * 1024, Qt::Uninitialized);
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
        // The checksum is only checked when the whole entry was read, so the
        // length is compared too.
        const int closeRc = unzCloseCurrentFile(zip);
        if (!writeOk) {
            out.cancelWriting();
            result.failed.append(QStringLiteral("%1: no se puede escribir").arg(info.name));
            continue;
        }
        if (!readOk || closeRc != UNZ_OK || total != info.size) {
            out.cancelWriting();
            result.failed.append(QStringLiteral("%1: entrada dañada").arg(info.name));
            continue;
        }
        if (!out.commit()) {
            result.failed.append(QStringLiteral("%1: no se puede escribir").arg(info.name));
            continue;
        }
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                   | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
        if (info.executable)
            perms |= QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(target, perms);
        result.extracted.append(*rel);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        result.failed.append(QStringLiteral("%1: índice del archivo dañado").arg(m_fileName));
    return result;
}
