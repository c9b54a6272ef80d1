#include "startup/installsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <climits>

InstallationSettings readInstallationSettings(const QString &folder)
{
    InstallationSettings result;
    const QString path = QDir(folder).filePath(QStringLiteral("tramvel.ini"));
    if (!QFileInfo::exists(path))
        return result;

    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("installation"));
    result.centreName = ini.value(QStringLiteral("CentreName")).toString();

    bool ok = false;
    const int language = ini.value(QStringLiteral("Language")).toString().trimmed().toInt(&ok);
    result.language = (ok && language >= 0 && language <= 3) ? language : 0;

    result.mazeWanted = ini.value(QStringLiteral("Maze")).toString().trimmed() == QLatin1String("S");

    if (ini.contains(QStringLiteral("DirectX"))) {
        const int version = ini.value(QStringLiteral("DirectX")).toString().trimmed().toInt(&ok);
        // A value that is not a digit counts as version 0.
        result.directXLimit = (ok && version >= 0 && version <= 9) ? version : 0;
    }
    ini.endGroup();
    return result;
}

QString languageFolderFor(int language)
{
    switch (language) {
    case 1: return QStringLiteral("catVal\\");
    case 2: return QStringLiteral("galego\\");
    case 3: return QStringLiteral("euskera\\");
    default: return QString();
    }
}

StartOptions optionsFromSettings(const InstallationSettings &settings)
{
    StartOptions options;
    options.languageFolder = languageFolderFor(settings.language);
    options.languageSet = !options.languageFolder.isEmpty();
    options.animationMode = settings.mazeWanted;
    return options;
}

void applyCommandLine(const QStringList &args, StartOptions &options)
{
    if (args.isEmpty() || args.at(0).isEmpty())
        return;

    const QString maze = args.value(1);
    if (maze == QLatin1String("S"))
        options.animationMode = true;
    else if (maze == QLatin1String("N"))
        options.animationMode = false;

    const QString language = args.value(2);
    if (language == QLatin1String("1") || language == QLatin1String("2") || language == QLatin1String("3"))
        options.languageFolder = languageFolderFor(language.toInt());

    // Missing, empty or not a whole number (including out of range) counts as 0.
    bool ok = false;
    qlonglong number = language.toLongLong(&ok);
    if (!ok || number < INT_MIN || number > INT_MAX)
        number = 0;
    if (number > 0) {
        options.languageSet = true;
    } else {
        options.languageSet = false;
        options.languageFolder.clear();
    }
}

int DirectXMajorVersion(const InstallationSettings &settings)
{
    constexpr int drawingLayerVersion = 9;
    if (settings.directXLimit >= 0)
        return qMin(settings.directXLimit, drawingLayerVersion);
    return drawingLayerVersion;
}

int MeasureCpuMHz()
{
    return 2000;
}
