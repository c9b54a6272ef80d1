#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows code page 1252, one byte to one character and back.
//
// Every byte decodes to exactly one QChar, so column positions in the data
// files survive decoding. 0x00-0x7F and 0xA0-0xFF are Latin-1; 0x80-0x9F use
// the code page's table, and the five bytes it leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the code point of the same value.
namespace cp1252 {

QString decode(const QByteArray &bytes);
QChar decodeByte(unsigned char byte);

// Encodes one character; returns false when the character has no byte in
// the code page (the byte is then '?').
bool encodeChar(QChar ch, char *byte);

// Encodes a whole string. Characters outside the code page become '?' and,
// when `ok` is given, set it to false.
QByteArray encode(QStringView text, bool *ok = nullptr);

// True when every character of the text has a byte in the code page.
bool canEncode(QStringView text);

} // namespace cp1252
