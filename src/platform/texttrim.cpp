#include "platform/texttrim.h"

QString TrimRightSpaces(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end).toString();
}

QString CutAtWord(QStringView text, qsizetype width)
{
    if (text.size() <= width)
        return text.toString();
    if (width <= 0)
        return QString();
    qsizetype end = width;
    if (!text.at(width).isSpace()) {
        while (end > 0 && !text.at(end - 1).isSpace())
            --end;
        if (end == 0)
            return text.left(width).toString();
    }
    while (end > 0 && (text.at(end - 1).isSpace() || text.at(end - 1) == QLatin1Char(',')))
        --end;
    return text.left(end).toString().leftJustified(width, QLatin1Char(' '));
}
