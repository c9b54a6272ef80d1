#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The installer's work, without its window: the default folder, creating the
// destination, unpacking the guide from the archive at the end of our own
// program, the two shortcuts and the closing message.
namespace trint {

// The guide's program inside the installation folder, and the shortcuts' name.
inline QString guideProgramName()
{
    return QStringLiteral("tramvel13_14");
}
inline QString linkName()
{
    return QStringLiteral("Tramvel13_14");
}
inline QString folderErrorText()
{
    return QStringLiteral("Imposible crear la carpeta.");
}
// The centre's settings: the copy in the archive is installed only where
// the folder has none, so a reinstall keeps the centre's own.
inline QString settingsFileName()
{
    return QStringLiteral("tramvel.ini");
}
// The shortcuts' picture, shipped in the installation folder.
inline QString iconFileName()
{
    return QStringLiteral("tramvel13_14.svg");
}

// The shell folders the installer asks for (by their shell numbers).
enum class SpecialFolder { Desktop = 0, Programs = 2, Documents = 5 };

// The path of a special folder, without creating it; empty when unknown.
QString SpecialFolderPath(SpecialFolder folder);
// The user's documents folder, without creating it; empty when unknown.
QString MyDocumentsPath();

// Where the installer reads its archive and writes its shortcuts.
struct InstallerPaths
{
    QString home; // what a leading "~" stands for
    QString documents;
    QString desktop;
    QString programs;
    QString archive; // the file carrying the archive: our own program
    // Whether a file can be made in an existing folder: 0, or the system's
    // error number. Empty: a file is made there and removed.
    std::function<int(const QString &folder)> writeProbe;

    static InstallerPaths fromSystem();
};

struct InstallOutcome
{
    enum Kind {
        FolderNotCreated, // nothing done; the user may pick another folder
        ArchiveFailed,    // the archive could not be installed; nothing left behind
        Installed,        // files in place; `message` also says what went wrong
    };
    Kind kind = FolderNotCreated;
    QString message;
    QString folder;        // absolute installation folder
    QStringList shortcuts; // desktop entries written
    QStringList warnings;  // shortcuts not written
};

class Installer
{
public:
    explicit Installer(InstallerPaths paths);

    const InstallerPaths &paths() const { return m_paths; }

    // Documents + "/Tramvel13_14"; the home folder instead when the
    // documents folder is unknown; "Tramvel13_14" alone without either.
    QString defaultFolder() const;

    // The folder as typed, made absolute: a leading "~" is the home folder;
    // empty when the folder is empty or relative.
    QString absoluteFolder(const QString &typed) const;

    // Installs into the folder as typed by the user.
    InstallOutcome install(const QString &typedFolder) const;

    // The message for several problems: the first, and how many more.
    static QString firstAndCount(const QStringList &problems);

private:
    InstallerPaths m_paths;
};

} // namespace trint
