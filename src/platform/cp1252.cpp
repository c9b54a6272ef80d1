/*
 * Converts between Windows-1252 bytes and UTF-16 characters, one to one. decodeByte maps
 * 0x80..0x9F through kHigh and every other byte to the code point of the same value. encodeChar
 * reverses this with a linear search of kHigh. encode and canEncode apply encodeChar character by
 * character.
 */
#include "platform/cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Code points of bytes 0x80..0x9F. Unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

} // namespace

QChar decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString decode(const QByteArray &bytes)
{
    // The output is exactly as long as the input, because each byte becomes one QChar.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = decodeByte(static_cast<unsigned char>(bytes[i]));
    return out;
}

bool encodeChar(QChar ch, char *byte)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        *byte = static_cast<char>(u);
        return true;
    }
    // kHigh has 32 entries, one for each byte 0x80..0x9F, so entry i stands for byte 0x80 + i.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u) {
            *byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    *byte = '?';
    return false;
}

QByteArray encode(QStringView text, bool *ok)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char b;
        if (!encodeChar(text[i], &b))
            all = false;
        // An unencodable character still writes '?', so character i and byte i stay at the same
        // position.
        out[i] = b;
    }
    if (ok)
        *ok = all;
    return out;
}

bool canEncode(QStringView text)
{
    char b;
    for (QChar ch : text)
        if (!encodeChar(ch, &b))
            return false;
    return true;
}

} // namespace cp1252
