#include "startup/initialisation.h"

#include "platform/datafiles.h"
#include "store/datastore.h"
#include "store/messagesink.h"
#include "store/storeloader.h"

bool mazeGamePossible(const QDir &folder, int directXVersion)
{
    return datafiles::exists(folder, QStringLiteral("segdxg1.DXG"))
        && datafiles::exists(folder, QStringLiteral("biblio.DXG"))
        && directXVersion >= 7;
}

// Bitmaps whose absence ends the start without a message box.
static QStringList silentFailures(const DataStore &store, const QDir &folder)
{
    QStringList lines;
    if (!datafiles::exists(folder, store.languageName(QStringLiteral("textos"))))
        return lines;   // the start stopped before the bitmaps
    const struct { const QImage *image; QString name; } silent[] = {
        {&store.GirlBitmap, QStringLiteral("chica.bmp")},
        {&store.MenuTileBitmap, store.MenuTileFile},
        {&store.HeliBitmap, QStringLiteral("heli.bmp")},
        {&store.FloorBitmap, store.FloorFile},
        {&store.RightFrameBitmap, store.RightFrameFile},
        {&store.LeftFrameBitmap, store.LeftFrameFile},
        {&store.TopFrameBitmap, store.TopFrameFile},
    };
    for (const auto &bitmap : silent) {
        if (!bitmap.image->isNull())
            continue;
        lines.append((datafiles::exists(folder, bitmap.name) ? QStringLiteral("no se puede leer ")
                                                             : QStringLiteral("falta el fichero "))
                     + bitmap.name);
    }
    return lines;
}

QStringList initialiseGuide(DataStore &store, const InstallationSettings &settings,
                            const QStringList &arguments, MessageSink &sink, const QDir &folder)
{
    StartOptions start = optionsFromSettings(settings);
    applyCommandLine(arguments, start);

    store.AbortStart = false;
    store.CentreName = settings.centreName;
    store.InfoHost = settings.infoHost;
    store.LanguageFolder = start.languageFolder;
    store.LanguageSet = start.languageSet;
    store.RegisterHost = settings.registerHost;
    store.PortalHost = settings.portalHost;
    store.AnimationMode = start.animationMode && mazeGamePossible(folder, DirectXMajorVersion(settings));

    initialiseStore(store, sink, folder);
    return silentFailures(store, folder);
}
