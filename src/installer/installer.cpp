#include "installer/installer.h"

#include "platform/shortcuts.h"
#include "platform/ziparchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

InstallerPaths InstallerPaths::fromSystem()
{
    InstallerPaths p;
    p.documents = MyDocumentsPath();
    p.desktop = SpecialFolderPath(SpecialFolder::Desktop);
    p.programs = SpecialFolderPath(SpecialFolder::Programs);
    p.archive = QCoreApplication::applicationFilePath();
    return p;
}

Installer::Installer(InstallerPaths paths)
    : m_paths(std::move(paths))
{
}

QString Installer::defaultFolder() const
{
    if (m_paths.documents.isEmpty())
        return linkName();
    return m_paths.documents + QLatin1Char('/') + linkName();
}

QString Installer::finishedMessage(const QString &folder)
{
    return QStringLiteral("Instalación finalizada.\n"
                          "Se ha creado un acceso directo\n"
                          "en el escritorio.\n"
                          "Nombre del acceso: Tramvel13_14\n"
                          "\n"
                          "A la carpeta: ")
        + folder + QStringLiteral("\nY a la aplicación: ") + guideProgramName()
        + QLatin1Char('\n');
}

InstallOutcome Installer::install(const QString &typedFolder) const
{
    InstallOutcome outcome;
    outcome.message = folderErrorText();
    // An empty field would otherwise mean the current folder.
    if (typedFolder.trimmed().isEmpty())
        return outcome;
    const QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(typedFolder));
    outcome.folder = folder;

    // The whole path is created: on a fresh account even the documents
    // folder of the default may not exist yet.
    const QFileInfo info(folder);
    if (!info.isDir() && (info.exists() || !QDir().mkpath(folder)))
        return outcome;

    ZipArchive archive;
    if (!archive.open(m_paths.archive)) {
        outcome.kind = InstallOutcome::ArchiveFailed;
        outcome.message = QStringLiteral("No se ha podido instalar el Tramvel.\n")
            + archive.errorString();
        return outcome;
    }
    const ZipArchive::ExtractResult extracted = archive.extract(QStringLiteral("*.*"), folder);
    archive.close();
    if (!extracted.ok()) {
        outcome.kind = InstallOutcome::ArchiveFailed;
        outcome.message = QStringLiteral("No se ha podido instalar el Tramvel.\n")
            + extracted.failed.join(QLatin1Char('\n'));
        return outcome;
    }

    outcome.kind = InstallOutcome::Installed;
    for (const QString &name : extracted.skipped)
        outcome.warnings.append(QStringLiteral("Entrada no extraída (fuera de la carpeta): ")
                                + name);

    const QString target = folder + QLatin1Char('/') + guideProgramName();
    for (const QString &linkFolder : {m_paths.desktop, m_paths.programs}) {
        QString error;
        const QString written =
            shortcuts::createShellLink(target, {}, folder, linkName(), linkFolder, &error);
        if (written.isEmpty())
            outcome.warnings.append(QStringLiteral("No se ha podido crear el acceso directo ")
                                    + error);
        else
            outcome.shortcuts.append(written);
    }

    outcome.message = finishedMessage(folder);
    if (!outcome.warnings.isEmpty())
        outcome.message += QLatin1Char('\n') + outcome.warnings.join(QLatin1Char('\n'))
            + QLatin1Char('\n');
    return outcome;
}

} // namespace trint
