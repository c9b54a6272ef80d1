#include "startup/earlyloads.h"

#include "screenkit/screennames.h"
#include "store/storeloader.h"

ScreenDataLoader screenDataLoader(const QString &screen)
{
    static const QHash<QString, ScreenDataLoader> loaders = {
        {screens::Degrees, &loadDegreesScreenData},
        {screens::HigherTraining, &loadHigherTrainingScreenData},
        {screens::Counsel, &loadCounselScreenData},
        {screens::Itineraries, &loadItinerariesScreenData},
        {screens::InitialTraining, &loadInitialTrainingScreenData},
        {screens::Certificates, &loadCertificatesScreenData},
    };
    return loaders.value(screen);
}

EarlyLoads::EarlyLoads(DataStore &store, const GuideSettings &settings, const QDir &folder)
    : m_store(store)
    , m_settings(settings)
    , m_folder(folder)
{
}

QStringList EarlyLoads::screens()
{
    // The degrees tables come after the home screens, the placeholder Form6
    // and the statistics screen, which read none of them at creation; the
    // comarca lists after the degrees preparation and the counsel lists after
    // the higher-training one, which touch neither. The itineraries group is
    // left to its turn: it loads "itinerar" again into ItineraryTexts, whose
    // first slot the degrees preparation writes. The initial-training group
    // writes PlaceCentreCount2, which the higher-training preparation reads,
    // but from the same "lu2" the degrees group counted, so with the same
    // value; its other tables and the certificates' are read by nothing
    // created before their turn.
    return {
        screens::Degrees, screens::HigherTraining, screens::Counsel, screens::InitialTraining, screens::Certificates};
}

void EarlyLoads::loadWhile(const std::function<bool()> &worthIt)
{
    if (m_stopped || m_store.AbortStart)
        return;
    const QStringList groups = screens();
    while (m_next < groups.size()) {
        if (!worthIt())
            return;
        const QString &screen = groups.at(m_next++);
        RecordingMessageSink held;
        screenDataLoader(screen)(m_store, held, m_folder, m_settings);
        const bool aborted = m_store.AbortStart;
        m_groups.insert(screen, {held.messages, aborted});
        m_store.AbortStart = false;
        if (aborted) {
            m_stopped = true;
            return;
        }
    }
}

bool EarlyLoads::deliver(const QString &screen, MessageSink &sink)
{
    // Once the screens' turns have begun, loading ahead could overtake a
    // screen that reads the tables.
    m_stopped = true;
    const auto it = m_groups.constFind(screen);
    if (it == m_groups.cend())
        return false;
    for (const QString &text : it->messages)
        sink.showMessage(text); // already on standard error
    if (it->aborted)
        m_store.AbortStart = true;
    m_groups.erase(it);
    return true;
}
