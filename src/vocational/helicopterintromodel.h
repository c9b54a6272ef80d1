#pragma once

#include "store/textsource.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

struct GuideSettings;

// The helicopter intro of the intermediate-training start menu and the
// flying help label. Pure state: the screen calls the ticks from its timers
// and paints what these report. No widgets.
namespace helicopter {

constexpr int HeliIntervalMs = 15;   // one flight step
constexpr int PilotIntervalMs = 200; // one pilot frame
constexpr int HelpIntervalMs = 100;  // one step of the flying help
constexpr int FlightTicks = 36;
constexpr int PilotFrames = 8;
constexpr QSize HeliSize{105, 33};
constexpr QSize PilotFrameSize{56, 168};
constexpr int SpeechChars = 25;

struct SpeechBox
{
    QRect rect;        // 118 x 53
    QStringList lines; // three lines, each at most 25 characters
    QList<QPoint> linePositions;
    int pointSize = 11;
};

struct Pilot
{
    int frame = 0; // 0..7
    QPoint position;
};

} // namespace helicopter

class HelicopterIntro
{
public:
    // `titles`, `places`, `back`: the design positions of botTit2, botLug2
    // and botSalir. The speech boxes' text size follows `settings`.
    HelicopterIntro(TextSource text, const GuideSettings &settings, QPoint titles, QPoint places, QPoint back);

    // Activation: tick 0, phase 1, row offset 0; nothing painted is kept.
    void reset();
    // An opener starts the flight: no button has been carried in yet.
    void start()
    {
        m_heliRunning = true;
        m_titlesShown = m_placesShown = m_backShown = false;
    }

    void heliTick();
    void pilotTick();

    bool heliRunning() const { return m_heliRunning; }
    bool pilotRunning() const { return m_pilotRunning; }
    int phase() const { return m_phase; }
    bool finished() const { return m_phase >= 3; }

    // The carried buttons and the helicopter.
    QPoint titlesPos() const { return m_titles; }
    QPoint placesPos() const { return m_places; }
    QPoint backPos() const { return m_back; }
    bool titlesShown() const { return m_titlesShown; }
    bool placesShown() const { return m_placesShown; }
    bool backShown() const { return m_backShown; }
    QRect heliRect() const { return QRect(m_heli, helicopter::HeliSize); }
    bool heliShown() const { return m_heliShown; }

    // What is painted over the form: the pilot (if any) and the speech boxes.
    const std::optional<helicopter::Pilot> &pilot() const { return m_pilot; }
    const QList<helicopter::SpeechBox> &speechBoxes() const { return m_boxes; }
    bool speechShown() const { return m_speechShown; }

    // The titles or places button: stop everything and clear the overlay.
    void stopForChoice();
    // The back button: stop both timers.
    void stopForBack();
    // A title choice, back one level, the arrows: remove the box and pilot.
    void removeSpeech();

private:
    void showSpeech(int text, int x, int y);

    TextSource m_text;
    const GuideSettings &m_settings;
    int m_tick = 0;
    int m_phase = 1;
    int m_rowOffset = 0;
    bool m_heliRunning = false;
    bool m_pilotRunning = false;
    bool m_resume = false;
    QPoint m_heli;
    bool m_heliShown = false;
    QPoint m_pilotStart;
    int m_frame = 0;
    int m_speechIndex = 0;
    bool m_speechShown = false;
    std::optional<helicopter::Pilot> m_pilot;
    QList<helicopter::SpeechBox> m_boxes;

    QPoint m_titles, m_places, m_back;
    bool m_titlesShown = false;
    bool m_placesShown = false;
    bool m_backShown = false;
};

// The one-line help pulled in from the right by the small helicopter.
class FlyingHelp
{
public:
    explicit FlyingHelp(TextSource text)
        : m_text(text)
    {
    }

    static constexpr int Step = 40;
    static constexpr int RightMargin = 80;
    static constexpr int HeliGap = 85;
    static constexpr int StopLeft = 300;

    // Titles mode opened after the intro: text lines 440, 442, 443.
    void startForTitles(int formWidth);
    // Questionnaire entry: text line 163.
    void startForQuestionnaire(int formWidth);
    // Interests done (164 + 165) and activities done (189): only while shown.
    void startForInterestsDone(int formWidth);
    void startForActivitiesDone(int formWidth);
    // Whoever hides the help stops it.
    void hide();

    // One step left. The helicopter never flies over what stands left of
    // `clearOf` at its height (the centre's name): the help stops short of it.
    void tick(int formWidth, int clearOf = 0);

    bool running() const { return m_running; }
    bool visible() const { return m_visible; }
    QString text() const { return m_caption; }
    QRect labelRect() const { return QRect(m_left, m_labelTop, m_width, 20); }
    QPoint heliPos() const { return QPoint(m_heliLeft, m_heliTop); }

private:
    void start(const QString &text, int left);

    TextSource m_text;
    QString m_caption;
    int m_left = 0;
    int m_width = 0;
    int m_labelTop = 80;
    int m_heliLeft = 0;
    int m_heliTop = 68;
    bool m_visible = false;
    bool m_running = false;
};
