#include "platform/textfile.h"

#include "platform/cp1252.h"

#include <QFile>

namespace textfile {

QList<QByteArray> splitLines(const QByteArray &contents)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = contents.size();
    while (start < n) {
        qsizetype end = contents.indexOf('\n', start);
        const bool lastWithoutNewline = end < 0;
        if (lastWithoutNewline)
            end = n;
        qsizetype stop = end;
        if (!lastWithoutNewline && stop > start && contents[stop - 1] == '\r')
            --stop;
        lines.append(contents.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
}

bool readLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> raw = splitLines(file.readAll());
    lines->reserve(raw.size());
    for (const QByteArray &line : raw)
        lines->append(cp1252::decode(line));
    return true;
}

QString columns(QStringView line, int first, int last)
{
    if (first < 1)
        first = 1;
    if (last < first || first > line.size())
        return QString();
    const qsizetype from = first - 1;
    const qsizetype len = qMin<qsizetype>(last - first + 1, line.size() - from);
    return line.mid(from, len).toString();
}

} // namespace textfile
