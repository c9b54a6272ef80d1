#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

struct DataStore;
struct NavigationState;

// The logic behind the region maps (communities, Catalan comarcas, Madrid
// zones): the names the hover label shows, the pulsing stars and the
// blinking of a chosen name. Pure values over the store; the widgets in
// regionmapview.h draw them and own the timers.
namespace regionmap {

// The three maps, with their number of valid region codes (1..count).
enum class Map { Communities, Catalonia, Madrid };
int regionCount(Map map);

// A community's name: columns 3..lastColumn of its "comunida" line,
// right-trimmed (lastColumn 60 on the degrees screen, the star map and the
// higher-training screen; 47 on the intermediate and initial screens).
// Empty outside 1..19.
QString communityName(const DataStore &store, int code, int lastColumn = 60);
// A comarca's name (1..41); empty outside.
QString comarcaName(const DataStore &store, int code);
// The names of a zone's lines (1..3 of them) joined by " - "; empty outside 1..28.
QString zoneName(const DataStore &store, int code);
// The name shown for a valid code of `map`, community names to column 60.
QString regionName(const DataStore &store, Map map, int code);

// One star ring drawn on the map picture.
struct StarEllipse
{
    QRect rect; // (X - rx, Y - ry) to (X + rx, Y + ry), both corners inside
    QColor pen;
    QColor brush;
};

// The pulsing stars on the starred communities. The radii are shared by
// every map (NavigationState::StarRadiusX/Y); the pen and brush belong to the
// picture drawn on: each tick draws with the colours the previous tick set,
// so in steady state radius 1 is maroon, 2 yellow and 3 navy.
class StarModel
{
public:
    StarModel(const DataStore &store, NavigationState &flags)
        : m_store(store)
        , m_flags(flags)
    {
    }

    // Grows the radii, gives the rings to draw for every starred community
    // (StarPointX/Y), then sets the colours of the next tick.
    QList<StarEllipse> tick();

    QColor pen() const { return m_pen; }
    QColor brush() const { return m_brush; }

private:
    const DataStore &m_store;
    NavigationState &m_flags;
    QColor m_pen = Qt::black; // a fresh picture's pen and brush
    QColor m_brush = Qt::white;
};

// A chosen name that flashes: shown on odd ticks, empty on even ones; after
// `lastTick` ticks (9 for captions, 17 for the chart note) it stops, shown.
// The tick count is the shared BlinkCount of the navigation flags.
class BlinkModel
{
public:
    explicit BlinkModel(NavigationState &flags, int lastTick = 9)
        : m_flags(flags)
        , m_lastTick(lastTick)
    {
    }

    // Begins flashing `name` (right-trimmed) from tick 1.
    void start(const QString &name);
    // The text to show after this tick; running() turns false on the last.
    QString tick();
    bool running() const { return m_running; }
    QString name() const { return m_name; }

private:
    NavigationState &m_flags;
    int m_lastTick;
    QString m_name;
    bool m_running = false;
};

} // namespace regionmap
