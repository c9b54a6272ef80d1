#pragma once

#include "store/textsource.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

struct DataStore;

// The explanation chart of the itineraries screen: the covers that hide its
// stages until an arrow takes them away, the note that blinks under it and
// the lines its information pictures list. No widgets.
namespace itinerarychart {

// Which timer an arrow starts: Timergrado lowers covers, TimerGradoDer
// slides them to the right.
enum class Motion { None, Lower, Slide };

struct Cover
{
    QString name; // PanelT0 .. PanelT4D
    QRect rect;   // within PanelExplica
    bool lowering = false;
    int slideStep = 0; // 0 while not sliding
};

// The covers as designed, all in place.
QList<Cover> designCovers();

// The chart as designed, in PanelExplica's coordinates.
struct Label
{
    QString name; // empty for the margin labels
    QPoint at;
    QString caption;
};
struct Picture
{
    enum class Kind { UpArrow, RightArrow, Information };
    QString name; // Image1 .. Image32
    QPoint at;
    Kind kind = Kind::UpArrow;
    QSize size() const;
};
struct Layout
{
    QList<QRect> shapes; // rounded, hatched stage shapes
    QList<Label> labels; // captions of the shapes and the margin labels
    QList<Picture> pictures;
    QPoint noteAt; // LabelNota
};
Layout chartLayout(const TextSource &text);

// The lines an information picture ("Image16", ...) lists; empty for a
// picture without lines.
QStringList infoPictureLines(const DataStore &store, const QString &picture);
// The "informa" lines keyed exactly `code` (columns 3-60).
QStringList infoLinesExact(const DataStore &store, int code);

} // namespace itinerarychart

// The covers' motion. Each cover moves on its own: a second arrow starts
// its covers without disturbing those already moving, and each cover stops
// when it is gone. The screen runs Timergrado while lowering() and
// TimerGradoDer while sliding().
class ChartCovers
{
public:
    ChartCovers();

    // An arrow picture's click; the motion it starts (None for a picture
    // that is no arrow).
    itinerarychart::Motion arrowClick(const QString &picture);
    // Timergrado: every lowering cover 1 pixel lower; false once none moves.
    bool lowerTick();
    // TimerGradoDer: every sliding cover its step to the right; false once
    // none moves.
    bool slideTick();

    bool lowering() const;
    bool sliding() const;
    const QList<itinerarychart::Cover> &covers() const { return m_covers; }
    QRect rect(const QString &cover) const;

private:
    itinerarychart::Cover *find(const QString &name);
    QList<itinerarychart::Cover> m_covers;
};

// LabelNota while ExplainBlink: odd ticks show the note, even ticks hide
// it; after the 16th the note stays and the timer stops.
class NoteBlink
{
public:
    void start()
    {
        m_count = 0;
        m_active = true;
    }
    void stop()
    {
        m_active = false;
        m_count = 0;
    }
    bool active() const { return m_active; }
    // Whether the note shows after this tick; `done` when the timer stops.
    bool tick(bool &done);

private:
    int m_count = 0;
    bool m_active = false;
};
