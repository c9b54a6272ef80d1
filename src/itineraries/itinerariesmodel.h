#pragma once

#include "itineraries/itinerarychartmodel.h"
#include "itineraries/itinerarydiagrammodel.h"
#include "itineraries/itinerarypopupmodel.h"
#include "store/textsource.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct DataStore;
struct GuideSettings;
struct NavigationState;
class Dialogs;
class Navigator;
class PrintService;
class ScreenRequests;
class SoundPlayer;

// The itineraries screen (TForm2) apart from its diagram: what its creation
// adds to the store's tables, the centre-name label and the help balloon.
namespace itineraries {

constexpr int RouteNameWidth = 35;
constexpr int ReportTextWidth = 80;
constexpr int FirstReportLine = 30;

// What the creation keeps of "itinerar" beyond its 20 counted lines.
struct ExtraTexts
{
    // RouteName1..RouteName7: lines 21..27 cut to 35 characters (blanks
    // kept); empty past the end of the file.
    std::array<QString, 8> RouteName; // [1..7]
    // ReportText[k] for k = 30 .. the file's last line, cut to 80 characters.
    QMap<int, QString> ReportText;
};

// Reads the extra texts from "itinerar" as loaded (`lineCount` lines),
// before the table's count is cut to 20.
ExtraTexts readExtraTexts(const DataStore &store, int lineCount);

// The point size of LabelNom for the centre's name (trailing blanks removed).
int nameLabelPoints(const QString &centreName);

// The eight lines of help case `helpCase`; false for a case that has none
// (the balloon then keeps its lines).
bool SetItineraryHelpText(int helpCase, const TextSource &text, std::array<QString, 8> &lines);

} // namespace itineraries

// The help balloon `payuda`: a case fills eight lines, then each tick of
// TimerAyuda types one of them beside a new frame of the guide figure. It
// keeps its own line counter, so a new case always starts at line 1.
class ItineraryHelpBalloon
{
public:
    static constexpr int LineWidth = 26;
    static constexpr int Lines = 8;

    struct Tick
    {
        bool stop = false; // the timer goes off; nothing else changes
        int line = 0;      // 1..8: the label that gets `text`
        QString text;
        bool click = false; // a key click for a non-empty line
        int frame = 0;      // the guide frame shown beside it (0..7)
    };

    explicit ItineraryHelpBalloon(TextSource text);

    // ShowItineraryHelp: every label empty, the case's lines (the old ones
    // for an unknown case), typing from line 1; the balloon shows.
    void show(int helpCase);
    Tick tick();

    bool typing() const { return m_typing; }
    bool visible() const { return m_visible; }
    void hide()
    {
        m_visible = false;
        m_typing = false;
    }
    const std::array<QString, 8> &lines() const { return m_lines; }
    // What label n (1..8) shows now.
    QString shown(int line) const;

private:
    TextSource m_text;
    std::array<QString, 8> m_lines;
    int m_step = 0;
    bool m_typing = false;
    bool m_visible = false;
};

// The seams the itineraries screen reaches the rest of the guide through.
struct ItinerariesSeams
{
    Navigator *navigator = nullptr;
    ScreenRequests *requests = nullptr;
    Dialogs *dialogs = nullptr;
    SoundPlayer *sounds = nullptr;
    PrintService *print = nullptr;
    std::function<QString()> homeScreen; // "form9" or "form0"
    std::function<void()> exitProgram;
};

// TForm2's state: which of its parts show, the diagram, the balloon, the
// popups and the chart, and where its buttons lead. The widget keeps the
// visibility of the four parts the openers set (botCuestio, BotItinerarios,
// BotExplica, degradeIti) in `view` before it calls a handler, then shows
// `view`.
class ItinerariesModel
{
public:
    struct View
    {
        bool TilArr = true;
        bool PanelItinerWide = true; // client-aligned; else only the menu's strip
        bool degradeIti = true;
        bool LabelAviso = false;
        bool PanelMenu = true;
        bool PanelMenu2 = false;
        bool botCuestio = false;
        bool botCuestioEnabled = true;
        bool BitAcabarLogse = true;
        bool BotItinerarios = true;
        bool BotItinerariosEnabled = true;
        bool BotExplica = true;
        bool PanelExplica = false;
        // The node popup and its strip.
        bool popup = false;
        QRect popupRect;
        QStringList popupLines;
        QPoint closeButtonAt;
        bool strip = false;
        QRect stripRect;
        bool stripCaption = true; // the blinking caption is showing
        bool stripHover = false;  // maroon under the pointer, navy off it
        // The chart's information panel and note.
        bool PanelEx = false;
        QStringList panelExLines;
        bool noteCaption = true;
    };

    ItinerariesModel(DataStore &store, const GuideSettings &settings, NavigationState &flags, ItinerariesSeams seams);

    View view;

    // --- Handlers -------------------------------------------------------------
    void FormActivate();
    void botCuestioMouseMove() { view.PanelMenu2 = true; }
    void BotItinerariosMouseMove() { view.PanelMenu2 = false; }
    void BitAcabarLogseMouseMove() { view.PanelMenu2 = false; }
    void degradeItiMouseMove() { view.LabelAviso = false; }
    void BotItinerariosClick();
    void BotExplicaClick();
    void BitAcabarLogseClick();
    // The close box: true when the pupil confirmed leaving the program.
    bool FormCloseQuery();
    // A click on the bare form, on PanelMenu or on the balloon.
    void FormClick();
    void panelClick();
    void FormKeyDown(int key, bool escape);
    // The questionnaire's entries (the diagram stops building, the menu
    // makes room) and its close.
    void questionnaireEntry();
    void questionnaireClosed();

    void nodeClick(int node);
    void BotCerrarVMouseUp() { closePopup(); }
    void botContextualMouseUp();
    void stripHover(bool over) { view.stripHover = over; }

    void pictureClick(const QString &picture);
    void BotCerrarExClick() { view.PanelEx = false; }

    // --- Timers ----------------------------------------------------------------
    ItineraryHelpBalloon::Tick TimerAyudaTimer();
    void TimerParpadeoTimer();
    void TimergradoTimer() { m_covers.lowerTick(); }
    void TimerGradoDerTimer() { m_covers.slideTick(); }
    bool TimerAyudaOn() const { return m_balloon.typing(); }
    bool TimerParpadeoOn() const { return m_blinkOn; }
    bool TimergradoOn() const { return m_covers.lowering(); }
    bool TimerGradoDerOn() const { return m_covers.sliding(); }

    // --- State ------------------------------------------------------------------
    const ItineraryDiagram &diagram() const { return m_diagram; }
    const ItineraryHelpBalloon &balloon() const { return m_balloon; }
    const ItineraryPopups &popups() const { return m_popups; }
    const ChartCovers &covers() const { return m_covers; }
    const diagram::NodeTable &nodes() const { return m_nodes; }
    const itineraries::ExtraTexts &extraTexts() const { return m_extra; }
    bool ExplainBlink() const { return m_note.active(); }
    bool QuestionnaireActive() const { return m_questionnaireActive; }

    void ShowItineraryHelp(int helpCase) { m_balloon.show(helpCase); }

private:
    void applyStep(const ItineraryDiagram::Step &step);
    void showPopup(const itinerarypopup::NodeList &list, int node);
    void closePopup();
    void advance();
    void ResetDiagram();

    DataStore &m_store;
    TextSource m_text; // the texts of the store
    NavigationState &m_flags;
    ItinerariesSeams m_seams;
    itineraries::ExtraTexts m_extra;
    ItineraryDiagram m_diagram;
    ItineraryHelpBalloon m_balloon;
    ItineraryPopups m_popups;
    ChartCovers m_covers;
    NoteBlink m_note;
    itinerarypopup::StripBlink m_stripBlink;
    diagram::NodeTable m_nodes;
    bool m_blinkOn = false;
    bool m_questionnaireActive = false;
};
