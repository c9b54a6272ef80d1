#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

struct LoadContext;

// The state of the LOMCE screen without its widgets: the two text tables, the
// ten steps walked with the arrows, which parts of the diagram are visible,
// the two blinks, and what the explanation panel lists.
namespace lomce {

constexpr int TableCapacity = 600; // lines kept of "informa_l" and "materias_l"
constexpr int LomceLastStep = 9;
constexpr int ButtonCount = 40;
constexpr int CalendarRows = 13;
constexpr int StepBlinkMs = 500;   // TimerPar
constexpr int PromptBlinkMs = 300; // Timerfle

// Each line padded and cut to `width`; at most TableCapacity lines are kept,
// the rest of the file is ignored. A missing file shows "Faltan ficheros",
// sets AbortStart and leaves table and count unchanged.
bool LoadWideTextTable(LoadContext &ctx, const QString &name, QStringList &table, int &count, int width);

// The records of `table` whose columns 1-2 hold `code` right-aligned, as
// their text from column 3 on, in file order.
QStringList linesOfCode(const QStringList &table, int code);

// How a list item is drawn.
enum class ItemStyle { Plain, Red, Bullet };
ItemStyle itemStyle(const QString &item);

// One of the diagram's image buttons: its place and what its click lists.
struct ImageButton
{
    const char *name;
    int left, top, width, height;
    bool subjects; // subjects `first` then `second`; otherwise the info lines of `first`
    int first;
    int second;
};
const std::array<ImageButton, ButtonCount> &imageButtons();

// Names of the diagram parts that step 6, 7 and 8 show at once, and those
// that steps 1..5 blink and finally show.
QStringList immediateReveals(int step);
QStringList blinkedSet(int step);
QStringList blinkFinalSet(int step);

// Every diagram part that can be hidden, with its visibility at creation.
const QHash<QString, bool> &initialVisibility();

class LomceModel
{
public:
    LomceModel();

    // Loads both files (width ListWidth) and takes hints and captions from
    // "informa_l"; then lists the step-0 text.
    void FormCreate(LoadContext &ctx, int listWidth);

    QStringList LomceInfoTable;
    int LomceInfoCount = 0;
    QStringList LomceSubjectTable;
    int LomceSubjectCount = 0;
    std::array<QString, 50> LomceButtonHints;
    QString LomceContinueLine;
    QString LomceSubjectsHeading;
    int LomceStep = 0;
    int LomceBlinkCount = 0;
    int LomcePromptBlinkCount = 0;

    // Positional line 41..53 of "informa_l" from column 4, trimmed.
    QString caption(int line) const;

    // Left strip.
    QStringList explicaItems;      // ListExplica
    bool leftArrowEnabled = false; // BitFleIz
    bool rightArrowEnabled = true; // BitFleDe
    bool promptVisible = true;     // LabelFle
    bool stepTimerOn = true;       // TimerPar
    bool promptTimerOn = true;     // Timerfle
    bool hintsGiven = false;       // image buttons carry LomceButtonHints

    // Explanation panel.
    bool panelVisible = false; // PanelEx
    bool listBitVisible = false;
    bool gridVisible = false;
    QStringList bitItems; // ListBit
    std::array<std::array<QString, 2>, CalendarRows> calendar;

    bool isVisible(const QString &part) const { return m_visible.value(part, false); }
    const QHash<QString, bool> &visibility() const { return m_visible; }

    void ShowLomceStepText(int code);
    void ShowLomceStep(int step);
    void ShowLomceInfoLines(int code);
    void ShowLomceSubjects(int first, int second);

    void BitFleDeClick();
    void BitFleIzClick();
    void imageButtonClick(int k); // k = 1..40
    void BitImplantaClick();
    void BotCerrarClick();
    void FormActivate();

    void TimerParTimer();
    void TimerfleTimer();

private:
    void setArrows();
    void finishBlink();

    QHash<QString, bool> m_visible;
};

// The calendar rows painted in the form colour (the others take the panel colour).
bool calendarRowInFormColour(int row);

} // namespace lomce
