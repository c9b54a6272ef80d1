#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The lines of a readable content file under data/ (TRAMVEL_SOURCE_DATA), the
// empty line after the last newline left out; none when it cannot be read.
inline QStringList sourceLines(const QString &relative)
{
    QFile f(QStringLiteral(TRAMVEL_SOURCE_DATA "/") + relative);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
