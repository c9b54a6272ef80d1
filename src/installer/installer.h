#pragma once

#include <QString>
#include <QStringList>

// The installer's work, without its window: the default folder, creating the
// destination, unpacking the guide from the archive at the end of our own
// program, the two shortcuts and the closing message.
namespace trint {

// The guide's program inside the installation folder, and the shortcuts' name.
inline QString guideProgramName() { return QStringLiteral("tramvel13_14"); }
inline QString linkName() { return QStringLiteral("Tramvel13_14"); }
inline QString folderErrorText() { return QStringLiteral("Imposible crear la carpeta."); }

// The shell folders the installer asks for (by their shell numbers).
enum class SpecialFolder { Desktop = 0, Programs = 2, Documents = 5 };

// The path of a special folder, without creating it; empty when unknown.
QString SpecialFolderPath(SpecialFolder folder);
// The user's documents folder, without creating it; empty when unknown.
QString MyDocumentsPath();

// Where the installer reads its archive and writes its shortcuts.
struct InstallerPaths
{
    QString documents;
    QString desktop;
    QString programs;
    QString archive; // the file carrying the archive: our own program

    static InstallerPaths fromSystem();
};

struct InstallOutcome
{
    enum Kind {
        FolderNotCreated, // nothing done; the user may pick another folder
        ArchiveFailed,    // the archive could not be read completely; no shortcuts
        Installed,        // files extracted; `message` also lists what went wrong
    };
    Kind kind = FolderNotCreated;
    QString message;
    QString folder;          // absolute installation folder
    QStringList shortcuts;   // desktop entries written
    QStringList warnings;    // skipped entries and shortcuts not written
};

class Installer
{
public:
    explicit Installer(InstallerPaths paths);

    const InstallerPaths &paths() const { return m_paths; }

    // Documents + "/Tramvel13_14", or "Tramvel13_14" alone without documents.
    QString defaultFolder() const;

    // Installs into the folder as typed by the user; a relative folder counts
    // from the current folder.
    InstallOutcome install(const QString &typedFolder) const;

    // The closing message for an installation into `folder`.
    static QString finishedMessage(const QString &folder);

private:
    InstallerPaths m_paths;
};

} // namespace trint
