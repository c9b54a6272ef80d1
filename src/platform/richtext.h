#pragma once

#include <QColor>
#include <QList>
#include <QString>

// One paragraph of a rich-text page as a model builds it and RichTextBox
// shows it: plain or bulleted, in one colour, bold or regular.
struct RichParagraph
{
    QString text;
    bool bulleted = false;
    QColor colour = Qt::black;
    bool bold = false;

    bool operator==(const RichParagraph &) const = default;
};

using RichPage = QList<RichParagraph>;
