#include "store/stringhelpers.h"

#include <algorithm>
#include <limits>

QString RepeatChar(int n, QChar ch)
{
    if (n <= 1)
        return QString();
    return QString(qMin(n - 1, 80), ch);
}

bool IsBlank(QStringView text)
{
    for (QChar ch : text) {
        if (ch != QLatin1Char(' '))
            return false;
    }
    return true;
}

QString padAndCut(QStringView line, int width)
{
    if (width <= 0)
        return QString();
    // line + RepeatChar(width, ' '), cut to width, built in one piece.
    const qsizetype blanks = qMin(width - 1, 80);
    const qsizetype size = qMin<qsizetype>(width, line.size() + blanks);
    const qsizetype kept = qMin(size, line.size());
    QString out(size, Qt::Uninitialized);
    QChar *dst = out.data();
    std::copy_n(line.data(), kept, dst);
    std::fill(dst + kept, dst + size, QLatin1Char(' '));
    return out;
}

bool parseNumber(QStringView text, int *value)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size())
        return false;
    qint64 result = 0;
    for (; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
        result = result * 10 + (ch.unicode() - '0');
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    *value = int(result);
    return true;
}
