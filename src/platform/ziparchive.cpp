#include "platform/ziparchive.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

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
    bool isFolder = false;
    bool executable = false;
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
    const bool unixMode = int(fi.version >> 8) == kUnixHost;
    info->executable = unixMode && ((fi.external_fa >> 16) & 0111);
    return true;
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

ZipArchive::ExtractResult ZipArchive::extract(const QString &mask, const QString &baseFolder)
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
