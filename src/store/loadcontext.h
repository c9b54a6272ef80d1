#pragma once

#include "store/datastore.h"
#include "store/messagesink.h"

#include <QDir>
#include <QString>

// What every loader needs besides its table: the store (for AbortStart and
// the tables that other tables refer to), where to show messages, and the
// guide's folder that file names are relative to.
struct LoadContext
{
    DataStore &store;
    MessageSink &sink;
    QDir folder;
};

// "Faltan ficheros (" + name + "). Vuelva a instalar el programa".
QString missingFileMessage(const QString &name);

// Shows missingFileMessage(name) for a required file that is missing or
// cannot be read; also sets AbortStart.
void reportMissingFile(LoadContext &ctx, const QString &name);
