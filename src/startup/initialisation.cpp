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

void initialiseGuide(DataStore &store, const InstallationSettings &settings,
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
}
