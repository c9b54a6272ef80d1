#pragma once

#include <QList>
#include <QString>

class QWidget;

// A text that does not fit the place it is shown in.
struct TextOverflow
{
    QString component;   // object name path below the window, "PanelEso/BtGM"
    QString text;
    int needed = 0;      // pixels the text needs (width, or height when wrapped)
    int available = 0;   // pixels the component gives it
    bool height = false; // a word-wrapped text measured against the height

    QString describe() const;
};

// Every visible label, button, list row and table cell of `window` whose
// text is wider than its contents rectangle (word-wrapped labels: taller
// than it), as the component's font measures it. A component partly outside
// its parents is measured by the part its parents show.
QList<TextOverflow> findTextOverflows(QWidget *window);
