#pragma once

#include "home/menumodel.h"
#include "store/guidesettings.h"
#include "store/textsource.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct DataStore;

// A part of the assistant screen that the animation moves, shows or hides:
// its place in its parent and whether it is visible.
struct AssistantPiece
{
    int left = 0;
    int top = 0;
    bool visible = false;
};

// The assistant's six timers. The screen runs a QTimer for each one that is
// on and calls the matching tick.
enum class AssistantTimer {
    Intro,       // TimerMueTexBotBACHI, 70 ms
    Start,       // TimerComienzo, 50 ms
    EsoSteps,    // TimerMueTexFleESO, 100 ms
    BachiSteps,  // TimerMueTexFleBACHI, 100 ms
    EsoFlight,   // TimerVuela, 100 ms
    BachiFlight, // TimerVuela2, 100 ms
};
constexpr int AssistantTimerCount = 6;
int assistantTimerInterval(AssistantTimer timer);

// The assistant's state and its animations: the looping introduction, the
// start of a panel's steps, the step texts scrolling through the yellow box
// while the step's arrow blinks, the helicopter flight after an arrow click
// and the option buttons it reveals. Every animation advances by one tick
// per call; the screen owns the timers and renders the pieces.
class AssistantModel
{
public:
    enum Side { Eso = 0, Bachi = 1 };

    static constexpr int ScrollStep = 2;    // pixels per tick of every scrolling text
    static constexpr int FlightTicks = 26;  // moves of one flight
    static constexpr int StepRestTicks = 5; // ticks each step text rests before it scrolls

    // Design geometry of the step boards (`p4`, `Pb`).
    static constexpr int BoardLeft = 16, BoardTop = 128, BoardWidth = 409, BoardHeight = 345;

    // The pieces of one panel. Index 0..2 of `captions` and `arrows` is step 1..3.
    struct SidePieces
    {
        AssistantPiece panel; // PanelEso / PanelBachi
        AssistantPiece board; // p4 / Pb
        AssistantPiece box;   // Panel1 / Panel5, the yellow box
        AssistantPiece text;  // texto4 / TextoBa, inside the box
        QString textCaption;
        std::array<AssistantPiece, 3> captions; // LabelT1..3 / LabelT5..7
        std::array<AssistantPiece, 3> arrows;   // Image4,3,2 / Image8,7,6
        AssistantPiece heli;                    // he / HeB
    };

    // `textBoxLeft` and `textBoxHeight` are the design Left and Height of the
    // ESO text box, read when the screen is created.
    explicit AssistantModel(int textBoxLeft = 360, int textBoxHeight = 57);

    // --- State, named as the screen names it -------------------------------
    std::array<QString, 21> AssistantTexts; // slots 1..20 used
    int AssistantStep = 1;
    int AssistantStage = 0;
    bool StartPanelPending = true;
    bool EsoStartPending = false;
    bool BachiStartPending = false;
    int TextTickCount = 0;
    int FlightTickCount = 0;
    int FlightDx = 0;
    int FlightDy = 0;
    int TextBoxLeft;
    int TextBoxHeight;

    AssistantPiece PInicio;
    AssistantPiece Textoinicio;
    int IntroLabelHeight = 0; // the introduction label's height as laid out
    QString IntroCaption;
    std::array<SidePieces, 2> sides;
    AssistantPiece PanelDiversifi;
    AssistantPiece PanelFP2;
    QStringList shownOptions; // option buttons made visible, in order of reveal

    // Hints set at activation, by component name.
    QHash<QString, QString> hints;

    // --- Timers --------------------------------------------------------------
    bool isRunning(AssistantTimer timer) const { return m_running[int(timer)]; }
    // Switches every timer off. A pending start is dropped with them, so no
    // step timer can start behind a later choice or a click.
    void StopAssistantTimers();

    // --- Events --------------------------------------------------------------
    // Each activation of the screen: texts and hints rebuilt from the text
    // catalogue, drop-down lists hidden; the introduction starts while no
    // choice has been made yet.
    void activate(const TextSource &text);
    // ESO (`L41Click`) or Bachillerato (`Lb1Click`) chosen.
    void choose(Side side);
    // A click on arrow `Image<number>` (2, 3, 4 on the ESO panel, 6, 7, 8 on
    // the Bachillerato panel). Returns false for any other number.
    bool clickArrow(int number);

    // --- Ticks ---------------------------------------------------------------
    void tickIntro();
    void tickStart();
    void tickSteps(Side side);
    void tickFlight(Side side);
    // The tick of whichever animation `timer` drives.
    void tick(AssistantTimer timer);

    // --- Tables --------------------------------------------------------------
    // The option buttons that stage `stage` reveals; empty outside the table.
    static QStringList optionsOfStage(int stage);
    // Captions and hints set once at creation, by component name. The few
    // captions that are not in the catalogue follow `language`.
    static QHash<QString, QString> creationCaptions(const TextSource &text, Language language = Language::Spanish);
    static QHash<QString, QString> creationHints(const TextSource &text);

private:
    void start(AssistantTimer timer) { m_running[int(timer)] = true; }
    void stop(AssistantTimer timer) { m_running[int(timer)] = false; }
    void ScrollIntroText();
    void ScrollStepText(SidePieces &side, AssistantPiece &arrow, int last);
    void RevealAssistantOptions();

    std::array<bool, AssistantTimerCount> m_running{};
};

// Lines joined by a carriage return, as the assistant's texts and hints are
// kept; an empty string between two lines makes an empty line.
QString joinAssistantLines(const QStringList &lines);

// The drop-down information lists, each line cut to a list table's width and
// no more lines than its slots.
// The "34" lines of the information table (`BotDiversi`).
QStringList buildDiversityList(const DataStore &store);
// Text lines 711..715 (`BotFP`).
QStringList buildGsPathList(const DataStore &store);
// Text lines 480, 481, 482, an empty line, 483, then the "19" lines of the
// information table (`BotFP2`); the list ends at the work list's last slot.
QStringList buildGmToGsList(const DataStore &store);

// What an option button that opens a screen does after the assistant's
// timers are stopped, in order (empty for a button that opens none).
// `FromAssistant` stays as it is, so the target's back returns here.
QList<menu::OpeningStep> assistantOption(const QString &button);
// The assistant's own back button: `FromAssistant` cleared, the assistant
// hidden, home shown (the maze game in animation mode, else the main menu).
QList<menu::OpeningStep> assistantBack(bool animationMode);
