#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Reads a ZIP archive, also one that sits at the end of another file (a
// self-extracting program): the reader finds the archive from its end record,
// whether its offsets count from the start of the archive or of the file.
class ZipArchive
{
public:
    struct ExtractResult
    {
        QStringList extracted; // relative paths written (files and folders)
        QStringList skipped;   // entry names refused: they would leave the base folder
        QStringList failed;    // entries that could not be read or written, with the reason
        bool ok() const { return failed.isEmpty(); }
    };

    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Opens the archive for reading. False (with errorString()) when the file
    // cannot be read or holds no archive.
    bool open(const QString &fileName);
    void close();
    bool isOpen() const { return m_handle != nullptr; }
    QString errorString() const { return m_error; }

    // Names of the entries, as stored (after decoding).
    QStringList entryNames();

    // The guide's installation is a few MB; this leaves a generous margin.
    static constexpr quint64 DefaultMaxTotalBytes = 256ull * 1024 * 1024;

    // Extracts every entry whose file name matches `mask` ("*.*" and "*"
    // match every name, also names without a dot) into `baseFolder`,
    // overwriting existing files. An entry that cannot be read completely
    // and intact is never left behind half written.
    // The whole archive is checked first; nothing at all is written (and
    // `failed` says why) when it holds encrypted entries, compression other
    // than stored or deflated, symbolic links, names with control
    // characters, entries sharing their data, more than `maxTotalBytes` in
    // all, or more than the folder's disk has free.
    ExtractResult extract(const QString &mask, const QString &baseFolder,
                          quint64 maxTotalBytes = DefaultMaxTotalBytes);

    // The path, relative to the base folder, that an entry name may be
    // written to; nothing when the name is empty, absolute, carries a drive
    // letter or a ".." step, or holds a NUL. Backslashes count as separators.
    static std::optional<QString> safeRelativePath(const QString &entryName);

    static QString decodeEntryName(const QByteArray &raw, bool utf8Flag);

private:
    void *m_handle = nullptr;
    QString m_fileName;
    QString m_error;
};
