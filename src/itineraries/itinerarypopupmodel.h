#pragma once

#include "print/printjob.h"
#include "store/textsource.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

struct DataStore;
struct GuideSettings;
struct NavigationState;

// The node popups of the itinerary diagram and the route sheets that seven
// of its nodes print: pure builders over the store's "informa", "materias",
// "fps" and degree tables, the node table, the popup's geometry, the strip
// that offers more information and its blinking.
namespace itinerarypopup {

constexpr int PopupWidth = 300;
constexpr int RouteSheetLines = 1100;

// A popup's rows and how it is laid out.
struct NodeList
{
    QStringList lines;    // rows 1..n
    bool wide = false;    // 225 high instead of 150
    bool hasMore = false; // an information list: the strip may offer more
};

// The "informa" lines keyed `code` (columns 3-60), in file order; lines
// keyed "20" also count under 21..29. Code 99 adds line 580, an empty line
// and lines 562-568 of the text catalogue.
QStringList ListInfoByCode(const DataStore &store, int code);
NodeList infoPopup(const DataStore &store, int code);

// The "materias" lines of a digit code: course and up to two categories,
// then (codes of more than three digits) course and up to three categories.
// Codes of more than three digits start with the heading and 32 blanks.
QStringList ListSubjectsByCode(const DataStore &store, const QString &heading, int code);
NodeList subjectPopup(const DataStore &store, int node, const QString &heading, int code);

// The degrees of a knowledge branch (1..5; 0 is the general list, which
// takes branch 1) and the "fps" titles of that branch's column. Row 0 is
// the list's title; in a route sheet the heading row holds four blanks.
QStringList ListDegreesByBranch(const DataStore &store, const QString &heading, int branch, bool routeSheet = false);

// What a node button does.
struct NodeAction
{
    enum class Kind { None, RouteSheet, Info, Subjects };
    Kind kind = Kind::None;
    int value = 0;   // route-sheet kind, information code or subject code
    QString heading; // subjects only
};
NodeAction nodeAction(int node, const DataStore &store);

// The route sheet of a kind (1, 3-8) as a print job: columns layout,
// proportional font, no bold lines; the centre's name heads it. An unknown
// kind gives an empty job.
PrintJob PrintRouteSheet(const DataStore &store, const QString &centreName, int kind);
// The sheet's lines 1..count, before they become a print job.
QStringList routeSheetLines(const DataStore &store, const QString &centreName, int kind);

// Where the popup, its close button and the strip go.
struct PopupGeometry
{
    QRect list;
    QPoint closeButton;
    std::optional<QRect> strip;
};
constexpr int StripHeight = 24;
bool nodeHasStrip(int node);
PopupGeometry popupGeometry(
    QPoint nodeAt, int node, bool wide, bool hasMore, bool fromAssistant, QSize form = QSize(1024, 768));

// What the strip of the current node opens.
struct StripAction
{
    enum class Kind { None, Degrees, Screen };
    Kind kind = Kind::None;
    int headingLine = 0; // Degrees: the heading's text line ...
    int branch = 0;      // ... and the branch (0 = general)
    QString screen;      // Screen: "Certifica", "FIniPro" or "Form3"
};
StripAction stripAction(int node);

// TimerParpadeo for the strip: odd ticks show the caption, even ticks an
// empty one; after the ninth tick the caption stays and the timer stops.
class StripBlink
{
public:
    void start() { m_count = 0; }
    // Whether the caption shows after this tick; `stop` is set when done.
    bool tick(bool &stop);

private:
    int m_count = 0;
};

} // namespace itinerarypopup

// Which popup is open and what a node click does. Nodes work only once the
// diagram is complete; while a popup is open the first node click only
// closes it.
class ItineraryPopups
{
public:
    struct Result
    {
        enum class Kind { Nothing, ClosedPopup, Popup, RouteSheet };
        Kind kind = Kind::Nothing;
        itinerarypopup::NodeList list; // Popup
        PrintJob job;                  // RouteSheet
    };

    ItineraryPopups(DataStore &store, const GuideSettings &settings, NavigationState &flags);

    // TForm2.b48Click for node 2..51.
    Result nodeClick(int node, bool diagramComplete);
    // The popup and its strip are hidden (close button, Esc, a form click).
    void close() { m_popupClosed = true; }
    // The strip's click: a degree list shows in place of the popup, or
    // another screen opens over this one (OpenedFromDiagram set for those
    // only).
    struct StripResult
    {
        itinerarypopup::StripAction action;
        itinerarypopup::NodeList list; // Degrees
    };
    StripResult stripClick();

    bool popupClosed() const { return m_popupClosed; }
    int currentNode() const { return m_currentNode; }
    bool popupHasMore() const { return m_popupHasMore; }

private:
    DataStore &m_store;
    TextSource m_text; // the texts of the store
    const GuideSettings &m_settings;
    NavigationState &m_flags;
    bool m_popupClosed = true;
    int m_currentNode = 0;
    bool m_popupHasMore = false;
};
