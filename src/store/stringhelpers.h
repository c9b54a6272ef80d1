#pragma once

#include "platform/texttrim.h"

#include <QChar>
#include <QString>
#include <QStringView>

// n - 1 copies of ch, at most 80; empty for n of 1 or less.
QString RepeatChar(int n, QChar ch);

// True for an empty text or one of blanks only.
bool IsBlank(QStringView text);

// A line padded with RepeatChar(width, ' ') and cut to its first `width`
// characters: a non-empty line becomes exactly `width` characters, an empty
// one width - 1 blanks.
QString padAndCut(QStringView line, int width);

// A whole number as the data files write it: leading blanks, an optional
// sign, then digits only. False for anything else (blank, trailing blanks,
// letters, overflow).
bool parseNumber(QStringView text, int *value);
