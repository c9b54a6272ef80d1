#pragma once

#include "store/loadcontext.h"

// Number of lines of the text catalogue that carry a text value.
constexpr int TextLineCount = 749;

// Maximum length of text line n; 0 for the lines that are not used and for
// lines outside 1..749.
int textMaxLength(int line);

// Number of used lines (those with a maximum length).
int usedTextLineCount();

// Loads "textos" into TextCatalogue: slot 0 := name, slot n := line n without
// trailing blanks, cut to 75. A missing file shows the missing-files message
// and sets AbortStart.
bool LoadTextCatalogue(LoadContext &ctx, const QString &name);

// Text value n := catalogue slot n cut to the maximum length of line n, for
// every used line; the other values stay empty.
void DistributeTexts(DataStore &store);
