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
        QStringList kept;      // files left as they were (see keepExisting)
        QStringList failed;    // why nothing was written: every reason found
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

    // The guide's installation is a few MB and about two hundred files;
    // these leave a generous margin.
    static constexpr quint64 DefaultMaxTotalBytes = 256ull * 1024 * 1024;
    static constexpr int DefaultMaxEntries = 10000;
    // Folder levels below the base folder, and bytes of one name and of a
    // whole path (the system's own limits).
    static constexpr int MaxDepth = 16;
    static constexpr int MaxNameBytes = 255;
    static constexpr int MaxPathBytes = 4095;

    // Relative paths of files that an extraction leaves as they are when
    // they already exist in the base folder (a configuration the user has
    // changed, for instance).
    void setKeepExisting(const QStringList &relativePaths) { m_keepExisting = relativePaths; }

    // Extracts every entry whose file name matches `mask` ("*.*" and "*"
    // match every name, also names without a dot) into `baseFolder`,
    // replacing existing files (a link lying there is replaced, never
    // followed).
    // All or nothing: the whole archive is checked first, and nothing at all
    // is written (with every reason in `failed`) when it holds encrypted
    // entries, compression other than stored or deflated, symbolic links,
    // names that are empty, absolute or leave the folder, names with control
    // characters, names too long or too deep, the same path twice, a path
    // that is both a file and a folder (in the archive or against what the
    // folder holds), entries sharing their data, more than `maxEntries`
    // entries or `maxTotalBytes` in all, or more than the folder's disk has
    // free. The files are then unpacked into a hidden folder inside the base
    // folder and moved into place; when anything fails, what was written is
    // removed and the replaced files are put back.
    ExtractResult extract(const QString &mask, const QString &baseFolder, quint64 maxTotalBytes = DefaultMaxTotalBytes,
        int maxEntries = DefaultMaxEntries);

    // The path, relative to the base folder, that an entry name may be
    // written to; nothing when the name is empty, absolute, carries a drive
    // letter or a ".." step, or holds a NUL. Backslashes count as separators.
    static std::optional<QString> safeRelativePath(const QString &entryName);

    static QString decodeEntryName(const QByteArray &raw, bool utf8Flag);

private:
    void *m_handle = nullptr;
    QString m_fileName;
    QString m_error;
    QStringList m_keepExisting;
};
