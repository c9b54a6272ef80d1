#include "platform/arialfont.h"

#include <algorithm>

QFont arial(int points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(std::max(1, points));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont arialPixels(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    return font;
}
