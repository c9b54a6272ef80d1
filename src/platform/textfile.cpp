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
    // One byte is one character, so the whole file is decoded once and cut
    // into lines the way splitLines cuts the bytes.
    const QString text = cp1252::decode(file.readAll());
    const QStringView all(text);
    lines->reserve(all.count(QLatin1Char('\n')) + 1);
    qsizetype start = 0;
    const qsizetype n = all.size();
    while (start < n) {
        qsizetype end = all.indexOf(QLatin1Char('\n'), start);
        const bool lastWithoutNewline = end < 0;
        if (lastWithoutNewline)
            end = n;
        qsizetype stop = end;
        if (!lastWithoutNewline && stop > start && all[stop - 1] == QLatin1Char('\r'))
            --stop;
        lines->append(all.mid(start, stop - start).toString());
        start = end + 1;
    }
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
