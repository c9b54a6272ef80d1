#pragma once

#include "store/textsource.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

// The itinerary diagram of the itineraries screen: the grid, the painters
// that turn each stage into a display list, the stage-by-stage build-up and
// the 50 node buttons laid on it once it is complete. No widgets: the screen
// paints the display list and places the buttons.
namespace diagram {

// Grid cells to form pixels.
constexpr int GridToX(int col)
{
    return col * 10 + 40;
}
constexpr int GridToY(int row)
{
    return row * 15 - 15;
}
// A point of the lines' own units to form pixels.
QPoint linePoint(int x, int y);

constexpr int FirstNode = 2; // node 1 has no button
constexpr int LastNode = 51;
constexpr int NodeButtonSize = 28;
constexpr int HintPartWidth = 25;
constexpr int LastStage = 7; // stages 0..7 are built one by one
constexpr int WholeDiagram = 8;

// One thing to paint, in form coordinates.
struct Item
{
    enum class Kind { Rect, Line, Text };
    Kind kind = Kind::Rect;
    // Rect: the corners as given (right and bottom are the first pixels
    // outside); Line: from `rect.topLeft()` to `rect.bottomRight()`.
    QRect rect;
    QColor pen;
    int penWidth = 1;
    QColor brush;   // Rect: its fill; Text: the background behind it
    QString text;   // Text: drawn with its top-left corner at rect.topLeft()
    int points = 0; // Text: Arial bold at this size
    QColor colour;  // Text: its colour

    QPoint from() const { return rect.topLeft(); }
    QPoint to() const { return rect.bottomRight(); }
};
using DisplayList = QList<Item>;

// The five painters on one pen, which carries from one call to the next.
class Painter
{
public:
    // `fontOffset` is added to every text size; `background` is the boxes'
    // and texts' brush.
    Painter(int fontOffset, QColor background);

    void DrawDiagramBox(int row1, int col1, int row2, int col2, bool red);
    void DrawDiagramLine(int x1, int y1, int x2, int y2);
    void DrawDiagramText(int row, int col, int dy, int dx, const QString &text);
    void DrawDiagramLabel(int row, int col, int dy, int dx, const QString &text);
    void DrawDiagramNote(int row, int col, int dy, int dx, const QString &text);

    void setPen(QColor colour, int width);
    QColor penColour() const { return m_pen; }
    int penWidth() const { return m_penWidth; }

    const DisplayList &items() const { return m_items; }

private:
    void rect(int left, int top, int right, int bottom, QColor pen, QColor brush);
    void text(int row, int col, int dy, int dx, const QString &text, int points, QColor colour);

    int m_fontOffset;
    QColor m_background;
    QColor m_pen = Qt::black;
    int m_penWidth = 1;
    DisplayList m_items;
};

// The help case that stage n (0..7) shows, 0 for none.
int stageHelpCase(int n);

// Draws stage n (0..7, or 8 for the whole diagram) with `painter`; returns
// the help case the stage shows, 0 for none.
int DrawDiagramStage(Painter &painter, int n, const TextSource &text);

struct Node
{
    int row = 0;
    int col = 0;
    QString hint; // three parts of at most 25 characters joined by blanks
    QPoint position() const { return {GridToX(col), GridToY(row)}; }
};
using NodeTable = std::array<Node, LastNode + 1>; // [2..51] used

NodeTable FillNodeTable(const TextSource &text);

} // namespace diagram

// The build-up of the diagram: which stage is drawn, whether the pupil is
// still building it, and what each step asks the screen to do.
class ItineraryDiagram
{
public:
    // What one step did, for the screen to show.
    struct Step
    {
        QList<int> helpCases;    // help balloon cases, in order
        bool drew = false;       // a new stage was drawn
        bool nodesShown = false; // the diagram is complete: nodes, help 22
        bool restarted = false;  // the build began again: nodes and popup hidden
    };

    // The itineraries button: starts (or finishes again) the build-up.
    Step start();
    // A click on the form, the menu panel or the balloon, or a key: the next
    // stage while the build-up runs in the itineraries face.
    Step advance(bool questionnaireFace);
    Step NextDiagramStage();
    // Back to idle (the back button after the build began).
    void ResetDiagram();
    // Leaving the diagram for the chart or the questionnaire.
    void stopRunning() { m_running = false; }
    // The questionnaire takes the screen: the diagram stops and counts as unfinished.
    void questionnaireOpened()
    {
        m_running = false;
        m_complete = false;
    }
    void chartOpened();

    int stage() const { return m_stage; }
    bool running() const { return m_running; }
    bool complete() const { return m_complete; }
    bool nodesVisible() const { return m_nodesVisible; }

    // What a repaint paints: every stage built so far, or the whole diagram
    // once the build-up is over.
    diagram::DisplayList paintList(int fontOffset, QColor background, const TextSource &text) const;

private:
    int m_stage = -1;
    bool m_running = false;
    bool m_complete = false;
    bool m_restart = true;
    bool m_nodesVisible = false;
};
