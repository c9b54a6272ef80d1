#include "print/reportfile.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace reportfile {

namespace {

// Why a file could not be written, in words the pupil reads. The system's
// own texts are English and often say nothing ("Unknown error").
QString reason(const QSaveFile &file, int savedErrno, const QString &fileName)
{
    switch (savedErrno) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no queda espacio libre en el disco");
    case EFBIG:
        return QStringLiteral("el archivo es demasiado grande para ese disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("no tiene permiso para escribir en esa carpeta");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la carpeta no existe");
    case EISDIR:
        return QStringLiteral("ya hay una carpeta con ese nombre");
    case EIO:
        return QStringLiteral("el disco ha dado un error de lectura o escritura");
    default:
        break;
    }
    if (QFileInfo(fileName).isDir())
        return QStringLiteral("ya hay una carpeta con ese nombre");
    if (!QFileInfo(fileName).dir().exists())
        return QStringLiteral("la carpeta no existe");
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return QStringLiteral("no queda espacio libre en el disco");
    case QFileDevice::PermissionsError:
    case QFileDevice::OpenError:
        return QStringLiteral("no se ha podido crear el archivo en esa carpeta");
    default:
        return QStringLiteral("no se ha podido escribir en el disco");
    }
}

} // namespace

bool WriteReportFile(const QString &fileName, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += cp1252::encode(line);
        bytes += "\r\n";
    }
    // The report is written beside the old one and takes its place only when
    // complete: a full disk leaves the old report as it was.
    QSaveFile file(fileName);
    errno = 0;
    bool ok = file.open(QIODevice::WriteOnly);
    int savedErrno = errno;
    if (ok) {
        ok = file.write(bytes) == bytes.size();
        savedErrno = errno;
        if (ok) {
            ok = file.commit();
            savedErrno = errno;
        } else {
            file.cancelWriting();
        }
    }
    if (!ok && error) {
        *error = QStringLiteral("No se ha podido guardar el informe en el archivo %1: %2.")
                     .arg(QDir::toNativeSeparators(fileName), reason(file, savedErrno, fileName));
    }
    return ok;
}

QString safeFileName(const QString &name)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    for (const QChar c : name)
        safe += (c.category() == QChar::Other_Control || unsafe.contains(c)) ? QLatin1Char('_') : c;
    qsizetype start = 0;
    while (start < safe.size() && (safe.at(start) == QLatin1Char('.') || safe.at(start).isSpace()))
        ++start;
    return safe.mid(start);
}

} // namespace reportfile
