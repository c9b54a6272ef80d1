#include "installer/installer.h"

#include "platform/shortcuts.h"
#include "platform/ziparchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace trint {

QString SpecialFolderPath(SpecialFolder folder)
{
    switch (folder) {
    case SpecialFolder::Desktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case SpecialFolder::Programs:
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case SpecialFolder::Documents:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    return {};
}

QString MyDocumentsPath()
{
    return SpecialFolderPath(SpecialFolder::Documents);
}

namespace {

// Makes and removes a file in `folder`: 0, or the system's error number.
int probeWrite(const QString &folder)
{
    QByteArray path = QFile::encodeName(folder + QStringLiteral("/.TrInt-XXXXXX"));
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(path.constData());
    return 0;
}

QString cannotWriteText(const QString &folder, int error)
{
    if (error == EACCES || error == EPERM)
        return QStringLiteral("No tiene permiso para escribir en la carpeta %1.").arg(folder);
    if (error == EROFS)
        return QStringLiteral("La carpeta %1 está en un disco de solo lectura.").arg(folder);
    if (error == ENOSPC || error == EDQUOT)
        return QStringLiteral("No queda espacio en el disco de la carpeta %1.").arg(folder);
    return QStringLiteral("No se puede escribir en la carpeta %1.").arg(folder);
}

// A long line cut in its middle, so a message box stays narrower than the
// screen whatever a name holds.
QString shortLine(const QString &line)
{
    constexpr qsizetype Most = 100;
    if (line.size() <= Most)
        return line;
    return line.left(Most / 2 - 1) + QStringLiteral("…") + line.right(Most / 2);
}

// The folders `mkpath` would make for `folder`, deepest first.
QStringList missingFolders(const QString &folder)
{
    QStringList missing;
    for (QString f = folder; !QFileInfo(f).exists() && !QFileInfo(f).isSymLink(); f = QFileInfo(f).path()) {
        if (f == QFileInfo(f).path())
            break;
        missing.append(f);
    }
    return missing;
}

} // namespace

InstallerPaths InstallerPaths::fromSystem()
{
    InstallerPaths p;
    p.home = QDir::homePath();
    p.documents = MyDocumentsPath();
    p.desktop = SpecialFolderPath(SpecialFolder::Desktop);
    p.programs = SpecialFolderPath(SpecialFolder::Programs);
    p.archive = QCoreApplication::applicationFilePath();
    return p;
}

Installer::Installer(InstallerPaths paths)
    : m_paths(std::move(paths))
{
    if (!m_paths.writeProbe)
        m_paths.writeProbe = probeWrite;
}

QString Installer::defaultFolder() const
{
    const QString parent = m_paths.documents.isEmpty() ? m_paths.home : m_paths.documents;
    if (parent.isEmpty())
        return linkName();
    return parent + QLatin1Char('/') + linkName();
}

QString Installer::absoluteFolder(const QString &typed) const
{
    QString folder = typed.trimmed();
    if (!m_paths.home.isEmpty() && (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/"))))
        folder = m_paths.home + folder.mid(1);
    if (!folder.startsWith(QLatin1Char('/')))
        return {};
    return QDir::cleanPath(folder);
}

QString Installer::firstAndCount(const QStringList &problems)
{
    if (problems.isEmpty())
        return {};
    QString text = shortLine(problems.first());
    const qsizetype more = problems.size() - 1;
    if (more == 1)
        text += QStringLiteral("\n(y 1 problema más)");
    else if (more > 1)
        text += QStringLiteral("\n(y %1 problemas más)").arg(more);
    return text;
}

InstallOutcome Installer::install(const QString &typedFolder) const
{
    InstallOutcome outcome;
    outcome.message = folderErrorText();
    if (typedFolder.trimmed().isEmpty())
        return outcome;
    const QString folder = absoluteFolder(typedFolder);
    if (folder.isEmpty()) {
        outcome.message = QStringLiteral("Escriba la carpeta completa, empezando por / o por ~/ "
                                         "(por ejemplo, ~/Tramvel13_14).");
        return outcome;
    }
    outcome.folder = folder;

    // The whole path is created: on a fresh account even the documents
    // folder of the default may not exist yet.
    const QStringList made = missingFolders(folder);
    auto removeMade = [&made] {
        for (const QString &f : made)
            QDir().rmdir(f);
    };
    const QFileInfo info(folder);
    if (!info.isDir() && (info.exists() || !QDir().mkpath(folder))) {
        removeMade();
        return outcome;
    }
    if (const int error = m_paths.writeProbe(folder)) {
        removeMade();
        outcome.message = cannotWriteText(folder, error);
        return outcome;
    }

    ZipArchive archive;
    if (!archive.open(m_paths.archive)) {
        removeMade();
        outcome.kind = InstallOutcome::ArchiveFailed;
        outcome.message = QStringLiteral("No se ha podido instalar el Tramvel.\n") + shortLine(archive.errorString());
        return outcome;
    }
    archive.setKeepExisting({settingsFileName()});
    const ZipArchive::ExtractResult extracted = archive.extract(QStringLiteral("*.*"), folder);
    archive.close();
    if (!extracted.ok()) {
        removeMade();
        outcome.kind = InstallOutcome::ArchiveFailed;
        outcome.message = QStringLiteral("No se ha podido instalar el Tramvel.\n") + firstAndCount(extracted.failed) +
            QStringLiteral("\nNo se ha copiado ningún fichero.");
        return outcome;
    }
    outcome.kind = InstallOutcome::Installed;

    const QString target = folder + QLatin1Char('/') + guideProgramName();
    shortcuts::EntryLook look;
    look.icon = folder + QLatin1Char('/') + iconFileName();
    look.comment = QStringLiteral("Guía de orientación académica y profesional, curso 2013/14");
    look.categories = QStringLiteral("Education;");
    struct Place
    {
        QString folder;
        QString where;
        bool made = false;
    };
    Place places[] = {{m_paths.desktop, QStringLiteral("del escritorio")},
        {m_paths.programs, QStringLiteral("del menú de programas")}};
    for (Place &place : places) {
        QString error;
        const QString written = shortcuts::createShellLink(target, {}, folder, linkName(), place.folder, &error, look);
        place.made = !written.isEmpty();
        if (place.made)
            outcome.shortcuts.append(written);
        else
            outcome.warnings.append(
                QStringLiteral("No se ha podido crear el acceso directo %1:\n%2").arg(place.where, shortLine(error)));
    }

    // Only what happened: the shortcut named is one that was made.
    QString text = QStringLiteral("Instalación finalizada.\n");
    if (places[0].made || places[1].made)
        text += QStringLiteral("Se ha creado un acceso directo\n") +
            (places[0].made ? QStringLiteral("en el escritorio.\n") : QStringLiteral("en el menú de programas.\n")) +
            QStringLiteral("Nombre del acceso: ") + linkName() + QLatin1Char('\n');
    text += QStringLiteral("\nA la carpeta: ") + folder + QStringLiteral("\nY a la aplicación: ") + guideProgramName() +
        QLatin1Char('\n');
    if (extracted.kept.contains(settingsFileName()))
        text += QStringLiteral("\nSe ha conservado la configuración del centro (") + settingsFileName() +
            QStringLiteral(") que ya había en la carpeta.\n");
    for (const QString &warning : std::as_const(outcome.warnings))
        text += QLatin1Char('\n') + warning + QLatin1Char('\n');
    outcome.message = text;
    return outcome;
}

} // namespace trint
