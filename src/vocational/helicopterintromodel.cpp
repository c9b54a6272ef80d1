#include "vocational/helicopterintromodel.h"

#include "store/guidesettings.h"

using namespace helicopter;

HelicopterIntro::HelicopterIntro(
    TextSource text, const GuideSettings &settings, QPoint titles, QPoint places, QPoint back)
    : m_text(text)
    , m_settings(settings)
    , m_titles(titles)
    , m_places(places)
    , m_back(back)
{
}

void HelicopterIntro::reset()
{
    m_tick = 0;
    m_phase = 1;
    m_rowOffset = 0;
    m_frame = 0;
    m_pilot.reset();
    m_boxes.clear();
    m_speechShown = false;
}

void HelicopterIntro::heliTick()
{
    if (m_phase >= 3) {
        // The intro is over: the helicopter goes and stays gone.
        m_heliRunning = false;
        m_heliShown = false;
        return;
    }
    ++m_tick;
    m_resume = true;
    const int x = 15 * m_tick;
    const int y = 150 + 6 * m_rowOffset;
    if (m_phase == 1) {
        m_titles = QPoint(x - 300, y);
        m_titlesShown = true;
    } else {
        m_pilot.reset();
        m_places = QPoint(x - 300, y);
        m_placesShown = true;
    }
    m_heli = QPoint(x, y);
    m_heliShown = true;
    if (m_tick < FlightTicks)
        return;

    if (m_phase == 1) {
        m_titles.ry() -= 20;
    } else {
        m_places.ry() -= 20;
        m_back = QPoint(m_places.x(), m_places.y() + 120);
        m_backShown = true;
    }
    m_heliRunning = false;
    m_pilotStart = QPoint(m_heli.x() + HeliSize.width() / 2, m_heli.y());
    m_speechIndex = m_phase;
    m_frame = 0;
    m_pilotRunning = true;
    m_rowOffset += 20;
    m_tick = 0;
    ++m_phase;
}

void HelicopterIntro::pilotTick()
{
    if (!m_pilotRunning)
        return;
    const QPoint at(m_pilotStart.x() + 10 * m_frame, m_pilotStart.y());
    m_pilot = Pilot{m_frame, at};
    if (m_frame < PilotFrames - 1) {
        ++m_frame;
        return;
    }
    m_frame = 0;
    m_pilotRunning = false;
    if (m_resume) {
        m_heliRunning = true;
        m_resume = false;
    } else {
        m_heliShown = false;
    }
    showSpeech(m_speechIndex, m_pilotStart.x(), m_pilotStart.y() + 12);
}

void HelicopterIntro::showSpeech(int text, int x, int y)
{
    SpeechBox box;
    box.rect = QRect(x - 34, y - 66, 118, 53);
    const int first = text == 1 ? 154 : 157;
    for (int k = 0; k < 3; ++k) {
        box.lines.append(m_text(first + k).left(SpeechChars));
        box.linePositions.append(QPoint(x - 26, y - 63 + 15 * k));
    }
    box.pointSize = 11 + m_settings.FontSizeOffset;
    m_boxes.append(box);
    m_speechShown = true;
}

void HelicopterIntro::removeSpeech()
{
    m_heliShown = false;
    m_pilot.reset();
    m_boxes.clear();
    m_speechShown = false;
}

void HelicopterIntro::stopForChoice()
{
    removeSpeech();
    m_pilotRunning = false;
    m_heliRunning = false;
    m_resume = false;
}

void HelicopterIntro::stopForBack()
{
    m_pilotRunning = false;
    m_heliRunning = false;
}

void FlyingHelp::start(const QString &text, int left)
{
    m_caption = text;
    m_left = left;
    m_running = true;
}

void FlyingHelp::startForTitles(int formWidth)
{
    QString text = (m_text(440) + QStringLiteral(". ")).left(32) + m_text(442);
    text = (text.left(62) + QStringLiteral(" ")).left(63) + m_text(443);
    m_labelTop = 80;
    m_heliTop = 68;
    start(text.left(93), formWidth);
}

void FlyingHelp::startForQuestionnaire(int formWidth)
{
    m_labelTop = 95;
    m_heliTop = 83;
    start(m_text(163), formWidth - 30);
}

void FlyingHelp::startForInterestsDone(int formWidth)
{
    if (!m_visible)
        return;
    start(((m_text(164) + QStringLiteral(" ")).left(46) + m_text(165)).left(91), formWidth);
}

void FlyingHelp::startForActivitiesDone(int formWidth)
{
    if (!m_visible)
        return;
    start(m_text(189), formWidth);
}

void FlyingHelp::hide()
{
    m_visible = false;
    m_running = false;
}

void FlyingHelp::tick(int formWidth, int clearOf)
{
    if (!m_running)
        return;
    if (m_visible && m_left - Step - HeliGap < clearOf) {
        // Stopped short: the help line takes the room up to its margin.
        m_width = formWidth - m_left - RightMargin;
        m_running = false;
        return;
    }
    m_width = formWidth - m_left - RightMargin;
    m_left -= Step;
    m_heliLeft = m_left - HeliGap;
    m_visible = true;
    if (m_left < StopLeft)
        m_running = false;
}
