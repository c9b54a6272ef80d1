#include "platform/textfile.h"

#include "platform/cp1252.h"

#include <QFile>

#include <array>
#include <cstring>
#include <utility>

namespace textfile {

namespace {

// Calls `line(from, length)` for every line of the bytes: split on LF, one
// CR before it dropped, no extra line after a final LF.
template <typename LineFn>
void forEachLine(const QByteArray &contents, LineFn line)
{
    const char *data = contents.constData();
    const qsizetype n = contents.size();
    qsizetype start = 0;
    while (start < n) {
        const void *found = std::memchr(data + start, '\n', size_t(n - start));
        const bool lastWithoutNewline = found == nullptr;
        const qsizetype end = lastWithoutNewline ? n : static_cast<const char *>(found) - data;
        qsizetype stop = end;
        if (!lastWithoutNewline && stop > start && data[stop - 1] == '\r')
            --stop;
        line(start, stop - start);
        start = end + 1;
    }
}

// The codec's character for every byte, asked once.
const std::array<char16_t, 256> &byteCharacters()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = cp1252::decodeByte(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    return table;
}

} // namespace

QList<QByteArray> splitLines(const QByteArray &contents)
{
    QList<QByteArray> lines;
    forEachLine(contents, [&](qsizetype from, qsizetype length) {
        lines.append(contents.mid(from, length));
    });
    return lines;
}

bool readLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = file.readAll();
    const auto *bytes = reinterpret_cast<const unsigned char *>(contents.constData());
    const std::array<char16_t, 256> &characters = byteCharacters();
    lines->reserve(contents.count('\n') + 1);
    // Each line is decoded straight into its own string.
    forEachLine(contents, [&](qsizetype from, qsizetype length) {
        QString line(length, Qt::Uninitialized);
        auto *out = reinterpret_cast<char16_t *>(line.data());
        for (qsizetype i = 0; i < length; ++i)
            out[i] = characters[bytes[from + i]];
        lines->append(std::move(line));
    });
    return true;
}

bool readText(const QString &path, QString *text)
{
    text->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = file.readAll();
    const auto *bytes = reinterpret_cast<const unsigned char *>(contents.constData());
    const std::array<char16_t, 256> &characters = byteCharacters();
    QString decoded(contents.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(decoded.data());
    for (qsizetype i = 0; i < contents.size(); ++i)
        out[i] = characters[bytes[i]];
    *text = std::move(decoded);
    return true;
}

QList<QStringView> lineViews(QStringView text)
{
    QList<QStringView> lines;
    const QChar *data = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && data[end] != QLatin1Char('\n'))
            ++end;
        const bool lastWithoutNewline = end == n;
        qsizetype stop = end;
        if (!lastWithoutNewline && stop > start && data[stop - 1] == QLatin1Char('\r'))
            --stop;
        lines.append(text.mid(start, stop - start));
        start = end + 1;
    }
    return lines;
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

QString trimmedRight(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end).toString();
}

} // namespace textfile
