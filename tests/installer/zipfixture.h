#pragma once

// Builds small archives for the tests with minizip, so entry names can be
// anything (the zip tool refuses unsafe ones).

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <zip.h>

struct ZipEntry
{
    QByteArray name;
    QByteArray data;
    unsigned unixMode = 0100644;
};

// Writes `entries` (deflated) to `path`. With `prefix`, the file starts with
// those bytes and the archive follows: `adjusted` chooses whether minizip
// counts offsets from the start of the file or leaves them relative to the
// archive (a plain archive glued behind a program).
inline bool writeZip(
    const QString &path, const QList<ZipEntry> &entries, const QByteArray &prefix = {}, bool adjusted = false)
{
    QString zipPath = path;
    if (!prefix.isEmpty() && !adjusted)
        zipPath = path + QStringLiteral(".zip-part");
    if (!prefix.isEmpty() && adjusted) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(prefix) != prefix.size())
            return false;
    } else {
        QFile::remove(zipPath);
    }
    const QByteArray local = QFile::encodeName(zipPath);
    zipFile zf = zipOpen64(
        local.constData(), (!prefix.isEmpty() && adjusted) ? APPEND_STATUS_CREATEAFTER : APPEND_STATUS_CREATE);
    if (!zf)
        return false;
    bool ok = true;
    for (const ZipEntry &e : entries) {
        zip_fileinfo info{};
        info.external_fa = uLong(e.unixMode) << 16;
        // Version made by: host 3 (Unix) so the mode bits count.
        ok = ok &&
            zipOpenNewFileInZip4(zf, e.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 0,
                -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 3 << 8, 0) == ZIP_OK &&
            (e.data.isEmpty() || zipWriteInFileInZip(zf, e.data.constData(), unsigned(e.data.size())) == ZIP_OK) &&
            zipCloseFileInZip(zf) == ZIP_OK;
    }
    ok = zipClose(zf, nullptr) == ZIP_OK && ok;
    if (ok && !prefix.isEmpty() && !adjusted) {
        QFile part(zipPath);
        QFile out(path);
        ok = part.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) && out.write(prefix) == prefix.size() &&
            out.write(part.readAll()) > 0;
        part.close();
        part.remove();
    }
    return ok;
}

// Some bytes that look like the start of a program.
inline QByteArray programPrefix(int size = 5000)
{
    QByteArray b("\x7f"
                 "ELF",
        4);
    for (int i = 4; i < size; ++i)
        b.append(char((i * 131) & 0xff));
    return b;
}
