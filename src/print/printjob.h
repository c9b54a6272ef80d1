#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

// How a job is laid out: one portrait column (PrintList) or three landscape
// columns, short lists falling back to one column (PrintListColumns).
enum class PrintLayout { List, Columns };

// One printout as a screen hands it over: a title and its lines. Each job
// carries its own bold lines, so nothing of one print reaches the next.
struct PrintJob
{
    // A print buffer holds this many lines of this many characters.
    static constexpr int MaxLines = 1500;
    static constexpr int LineWidth = 65;

    QString title;
    QStringList lines;     // line 1 is lines[0]
    QSet<int> boldLines;   // 1-based numbers of the lines printed in bold
    bool fixedFont = true; // "Courier New"; otherwise "Arial"
    int size = 10;         // point size of the lines (one-column layout)
    PrintLayout layout = PrintLayout::List;

    // Lines to print: at most MaxLines.
    int count() const { return int(qMin<qsizetype>(lines.size(), MaxLines)); }
    // Line n (1-based) cut to LineWidth; empty outside 1..count().
    QString line(int n) const
    {
        if (n < 1 || n > count())
            return QString();
        return lines.at(n - 1).left(LineWidth);
    }
    bool isBold(int n) const { return boldLines.contains(n); }
    // The title as the header prints it: a buffer line, so cut to LineWidth.
    QString headerTitle() const { return title.left(LineWidth); }
};

// What the boxed header shows besides the title: the girl picture, text line
// 175 of the catalogue and the centre's name.
struct PrintHeaderInfo
{
    QImage girl;
    QString textLine175;
    QString centreName;
};
