#pragma once

// Shared by the fuzzing harnesses: a scratch folder for the file each input
// becomes, and the checks every harness makes after the call.

#include "store/datastore.h"
#include "store/messagesink.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// One scratch folder for the whole run (and the harness's process).
inline const QDir &scratch()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tramvel-fuzz-XXXXXX"));
    static const QDir folder(dir.path());
    return folder;
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void writeFile(const QString &name, const QByteArray &contents)
{
    QFile file(scratch().filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(contents);
}

// Stops the run with the reason; libFuzzer keeps the input that did it.
[[noreturn]] inline void broken(const char *what)
{
    std::fprintf(stdout, "invariant broken: %s\n", what);
    std::fflush(stdout);
    std::abort();
}

inline void require(bool ok, const char *what)
{
    if (!ok)
        broken(what);
}

// Every message must be one the loaders document.
inline void requireKnownMessages(const QStringList &messages)
{
    static const QRegularExpression known(
        QStringLiteral("^(Faltan ficheros|Faltan ficheros \\(.+\\)\\. Vuelva a instalar el programa"
                       "|ERROR en fichero de dobles(: \\d+ líneas rechazadas)?|mal \\d+)$"));
    for (const QString &m : messages) {
        if (!known.match(m).hasMatch()) {
            std::fprintf(stdout, "unknown message: %s\n", m.toLocal8Bit().constData());
            std::fflush(stdout);
            std::abort();
        }
    }
}

} // namespace fuzz
