#pragma once

#include <QString>
#include <QStringView>

// `text` without the spaces at its end (other blanks stay).
QString TrimRightSpaces(QStringView text);

// `text` in a column of `width` characters: `text` itself when it is not
// wider; else its first `width` characters with the word the edge would cut
// (and the blanks and comma before it) turned into blanks, so that no word
// is shown in part. A single word wider than the column is cut at its edge.
QString CutAtWord(QStringView text, qsizetype width);
