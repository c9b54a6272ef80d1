#include "platform/textfile.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace textfile {

namespace {

// Calls `line(from, length)` for every line of the characters: split on LF,
// one CR before it dropped, no extra line after a final LF.
template <typename Char, typename LineFn> void forEachLine(const Char *data, qsizetype n, LineFn line)
{
    qsizetype start = 0;
    while (start < n) {
        const Char *found = std::char_traits<Char>::find(data + start, size_t(n - start), Char('\n'));
        const bool lastWithoutNewline = found == nullptr;
        const qsizetype end = lastWithoutNewline ? n : found - data;
        qsizetype stop = end;
        if (!lastWithoutNewline && stop > start && data[stop - 1] == Char('\r'))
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

// Opens a regular file for reading: a FIFO or a device could block or
// never end.
bool openRegular(QFile &file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

// The whole file; false when it cannot be opened or is too big.
bool readBytes(const QString &path, QByteArray *contents)
{
    QFile file(path);
    if (!openRegular(file) || file.size() > MaxWholeFileBytes)
        return false;
    // As many bytes as the file holds: a read of the largest size allowed
    // would reserve that much for a file of a few bytes.
    *contents = file.read(file.size());
    return true;
}

// Decodes `length` bytes from `from` into `out`, one character a byte.
void decode(const QByteArray &contents, qsizetype from, qsizetype length, QString &out)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(contents.constData()) + from;
    const std::array<char16_t, 256> &characters = byteCharacters();
    out = QString(length, Qt::Uninitialized);
    auto *chars = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < length; ++i)
        chars[i] = characters[bytes[i]];
}

} // namespace

QList<QByteArray> splitLines(const QByteArray &contents)
{
    QList<QByteArray> lines;
    forEachLine(contents.constData(), contents.size(),
        [&](qsizetype from, qsizetype length) { lines.append(contents.mid(from, length)); });
    return lines;
}

bool readLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QByteArray contents;
    if (!readBytes(path, &contents))
        return false;
    lines->reserve(contents.count('\n') + 1);
    // Each line is decoded straight into its own string.
    forEachLine(contents.constData(), contents.size(), [&](qsizetype from, qsizetype length) {
        QString line;
        decode(contents, from, length, line);
        lines->append(std::move(line));
    });
    return true;
}

bool readText(const QString &path, QString *text)
{
    text->clear();
    QByteArray contents;
    if (!readBytes(path, &contents))
        return false;
    decode(contents, 0, contents.size(), *text);
    return true;
}

bool readTextUpTo(const QString &path, TextLimits limits, QString *text)
{
    text->clear();
    QFile file(path);
    if (!openRegular(file))
        return false;
    QByteArray kept;
    qsizetype lines = 0;
    qsizetype lineLength = 0; // bytes of the current line seen so far
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 scanned = 0;
    while (lines < limits.lines && scanned < MaxScannedBytes) {
        const qint64 n = file.read(chunk.data(), qMin<qint64>(chunk.size(), MaxScannedBytes - scanned));
        scanned += qMax<qint64>(n, 0);
        if (n <= 0)
            break;
        const char *p = chunk.constData();
        const char *end = p + n;
        while (p < end && lines < limits.lines) {
            const char *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            const char *stop = newline ? newline : end;
            const qsizetype room = qMax<qsizetype>(0, limits.lineLength - lineLength);
            const qsizetype take = qMin<qsizetype>(room, stop - p);
            kept.append(p, take);
            lineLength += stop - p;
            if (!newline)
                break;
            kept.append('\n');
            ++lines;
            lineLength = 0;
            p = newline + 1;
        }
    }
    decode(kept, 0, kept.size(), *text);
    return true;
}

QList<QStringView> lineViews(QStringView text)
{
    QList<QStringView> lines;
    forEachLine(
        text.utf16(), text.size(), [&](qsizetype from, qsizetype length) { lines.append(text.mid(from, length)); });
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
