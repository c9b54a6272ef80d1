#pragma once

#include "store/datastore.h"
#include "store/guidesettings.h"
#include "store/messagesink.h"

#include <QDir>
#include <QHash>
#include <QStringList>

#include <functional>

// The tables a screen's creation loads before the screen itself is made;
// null for screens that load nothing.
using ScreenDataLoader = void (*)(DataStore &, MessageSink &, const QDir &, const GuideSettings &);
ScreenDataLoader screenDataLoader(const QString &screen);

// While the font system starts on its worker thread, the GUI thread has
// nothing to do but wait; it loads the first screens' tables meanwhile.
// Only groups whose tables no screen created before their turn reads or
// writes are loaded early, in their order, so the tables end up exactly as
// when they are loaded in turn. Their messages and their AbortStart are held
// back and given at the group's turn, so the user sees the same sequence.
class EarlyLoads
{
public:
    EarlyLoads(DataStore &store, const GuideSettings &settings, const QDir &folder);

    // The screens whose tables may be loaded early, in their order.
    static QStringList screens();

    // Loads the next group while `worthIt` says so. Stops after a group that
    // sets AbortStart: the later ones load in turn, as always. Does nothing
    // once the first screen's turn has come (deliver).
    void loadWhile(const std::function<bool()> &worthIt);

    // At the screen's turn: shows the messages held for its group and sets
    // AbortStart if the group did. False when the group was not loaded
    // early and has to be loaded now.
    bool deliver(const QString &screen, MessageSink &sink);

private:
    struct Group
    {
        QStringList messages;
        bool aborted = false;
    };
    DataStore &m_store;
    const GuideSettings &m_settings;
    QDir m_folder;
    QHash<QString, Group> m_groups;
    int m_next = 0;
    bool m_stopped = false;
};
