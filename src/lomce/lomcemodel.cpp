/*
 * Loads two text tables whose records begin with a right-aligned two-column code, and drives
 * LomceModel's walk through steps 0..9 with the arrows. Each step lists the info lines of code
 * 50+step. Steps 6-8 reveal diagram parts at once, steps 1-5 let TimerPar blink a set of parts,
 * and step 9 shows every part. Image buttons and BitImplanta fill the explanation panel from info
 * or subject codes. The visibility hash, copied from initialVisibility, is the state that steps,
 * blinks and the close button all edit.
 */
#include "lomce/lomcemodel.h"

#include "platform/datafiles.h"
#include "platform/textfile.h"
#include "store/loadcontext.h"
#include "store/stringhelpers.h"

namespace lomce {

namespace {

// Pads with a space to two columns, so 5 gives " 5" and 21 gives "21". A code of three or more
// digits gives a longer key that never equals a record's two-column prefix.
QString codeKey(int code)
{
    return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char(' '));
}

// Records are cut to this many characters after padding to `width`, so a width above 100 still
// stores 100.
constexpr int RecordWidth = 100;

} // namespace

bool LoadWideTextTable(LoadContext &ctx, const QString &name, QStringList &table, int &count, int width)
{
    QString text;
    // No more than the table keeps: TableCapacity records of RecordWidth.
    if (!datafiles::readTextUpTo(ctx.folder, name, {TableCapacity, RecordWidth}, &text)) {
        reportMissingFile(ctx, name);
        return false;
    }
    const QList<QStringView> lines = textfile::lineViews(text);
    // A file of 700 lines keeps its first 600; `count` is the number kept, not the file's length.
    const int kept = int(qMin<qsizetype>(lines.size(), TableCapacity));
    table.clear();
    table.reserve(kept);
    for (int n = 0; n < kept; ++n)
        table.append(padAndCut(lines[n], width).left(RecordWidth));
    count = kept;
    return true;
}

// For code 7 the record " 7Texto" yields "Texto". Records shorter than two characters never match.
QStringList linesOfCode(const QStringList &table, int code)
{
    const QString key = codeKey(code);
    QStringList out;
    for (const QString &record : table)
        if (QStringView(record).left(2) == key)
            out.append(record.mid(2));
    return out;
}

// The two-space test comes first, so "  -x" is Red, not Bullet.
ItemStyle itemStyle(const QString &item)
{
    if (item.startsWith(QLatin1String("  ")))
        return ItemStyle::Red;
    if (item.startsWith(QLatin1Char('-')))
        return ItemStyle::Bullet;
    return ItemStyle::Plain;
}

const std::array<ImageButton, ButtonCount> &imageButtons()
{
    // Button k is entry k-1, so the order must match the numbering used by imageButtonClick and
    // the hints. Several buttons share codes; for example, BitSal1, BitCie1 and BitIng1 all list
    // subjects 14 then 10. A `second` of 0 lists only `first`.
    static const std::array<ImageButton, ButtonCount> table = {{
        {"BitESO1", 148, 645, 28, 28, true, 1, 0},
        {"BitESO2", 148, 586, 28, 28, true, 2, 0},
        {"BitESO3", 100, 520, 28, 28, true, 3, 30},
        {"BitESO4", 344, 521, 28, 28, true, 4, 30},
        {"BitMej1", 440, 648, 28, 28, false, 5, 0},
        {"BitMej2", 368, 584, 28, 28, false, 6, 0},
        {"BitBas1", 632, 617, 28, 28, false, 7, 0},
        {"BitBas2", 530, 553, 29, 28, false, 8, 0},
        {"BitBas3", 588, 584, 28, 28, false, 9, 0},
        {"BitBas4", 588, 520, 28, 28, false, 10, 0},
        {"BitBas5", 584, 481, 28, 28, false, 11, 0},
        {"BitFleESO1", 248, 473, 28, 28, false, 12, 0},
        {"BitFleESO2", 472, 473, 28, 28, false, 13, 0},
        {"BitFleDejar", 701, 473, 28, 28, false, 14, 0},
        {"BitGM1", 524, 408, 28, 28, false, 15, 0},
        {"BitGM2", 524, 328, 28, 28, false, 16, 0},
        {"BitFleFP", 400, 240, 25, 29, false, 17, 0},
        {"BitFleGM", 520, 233, 28, 28, false, 18, 0},
        {"BitEva1", 76, 493, 28, 28, false, 19, 0},
        {"BitEva2", 90, 247, 28, 28, false, 20, 0},
        {"BitFleSel", 200, 217, 28, 28, false, 21, 0},
        {"BitSal1", 316, 391, 28, 28, true, 14, 10},
        {"BitCie1", 356, 392, 28, 28, true, 14, 10},
        {"BitSoc1", 204, 389, 28, 28, true, 13, 10},
        {"BitArt1", 76, 392, 28, 28, true, 11, 10},
        {"BitIng1", 276, 392, 28, 28, true, 14, 10},
        {"BitHu1", 144, 391, 28, 28, true, 12, 10},
        {"BitArt2", 76, 304, 28, 28, true, 21, 20},
        {"BitHu2", 144, 305, 28, 28, true, 22, 20},
        {"BitSoc2", 204, 301, 28, 28, true, 23, 20},
        {"BitIng2", 276, 304, 28, 28, true, 24, 20},
        {"BitSal2", 316, 304, 28, 28, true, 24, 20},
        {"BitCie2", 356, 304, 28, 28, true, 24, 20},
        {"BitGS", 516, 128, 28, 28, false, 34, 0},
        {"BitArt3", 76, 120, 28, 28, false, 41, 0},
        {"BitHu3", 144, 119, 28, 28, false, 42, 0},
        {"BitSoc3", 204, 117, 28, 28, false, 43, 0},
        {"BitIng3", 275, 120, 28, 28, false, 44, 0},
        {"BitSal3", 316, 119, 28, 28, false, 45, 0},
        {"BitCie3", 356, 119, 28, 28, false, 46, 0},
    }};
    return table;
}

// Only steps 6, 7 and 8 reveal anything at once; any other step gives an empty list.
QStringList immediateReveals(int step)
{
    switch (step) {
    case 6:
        return {QStringLiteral("LabelBach1"), QStringLiteral("LabelBach2"), QStringLiteral("LabelBach3"),
            QStringLiteral("Shape1"), QStringLiteral("Shape2"), QStringLiteral("Shape3"), QStringLiteral("Shape4"),
            QStringLiteral("Shape5"), QStringLiteral("Shape6")};
    case 7:
        return {QStringLiteral("LabelEva2"), QStringLiteral("ImageMuro2"), QStringLiteral("BitFleFP"),
            QStringLiteral("BitFleSel")};
    case 8:
        return {QStringLiteral("LabelIti1"), QStringLiteral("LabelIti2"), QStringLiteral("LabelIti3"),
            QStringLiteral("LabelIti4"), QStringLiteral("LabelIti5"), QStringLiteral("LabelIti6")};
    default:
        return {};
    }
}

// Only steps 1..5 have a set; TimerParTimer toggles each of these parts on every tick.
QStringList blinkedSet(int step)
{
    switch (step) {
    case 1:
        return {QStringLiteral("LabelEnsAca"), QStringLiteral("LabelEnsApli"), QStringLiteral("BitESO3"),
            QStringLiteral("BitESO4"), QStringLiteral("BitESO2")};
    case 2:
        return {QStringLiteral("LabelMej1"), QStringLiteral("LabelMej2"), QStringLiteral("BitESO1"),
            QStringLiteral("BitMej1"), QStringLiteral("BitMej2")};
    case 3:
        return {QStringLiteral("LabelFPB1"), QStringLiteral("LabelFPB2"), QStringLiteral("BitBas2"),
            QStringLiteral("BitBas3"), QStringLiteral("BitBas4"), QStringLiteral("BitBas5")};
    case 4:
        return {QStringLiteral("LabelEva1"), QStringLiteral("ImageMuro1"), QStringLiteral("BitFleESO1"),
            QStringLiteral("BitFleESO2")};
    case 5:
        return {QStringLiteral("Shape7"), QStringLiteral("Shape8"), QStringLiteral("BitGM1"), QStringLiteral("BitGM2")};
    default:
        return {};
    }
}

// For step 1, the two ESO arrows are only shown once the blink ends; they are not blinked with the
// rest.
QStringList blinkFinalSet(int step)
{
    QStringList set = blinkedSet(step);
    if (step == 1)
        set << QStringLiteral("BitFleESO1") << QStringLiteral("BitFleESO2");
    return set;
}

const QHash<QString, bool> &initialVisibility()
{
    // Built once on first use. Shapes, step labels, itinerary labels and every image button start
    // hidden, while the wall images, the fixed labels and BitImplanta start shown.
    static const QHash<QString, bool> parts = [] {
        QHash<QString, bool> h;
        for (int i = 1; i <= 8; ++i)
            h.insert(QStringLiteral("Shape%1").arg(i), false);
        for (const char *name :
            {"ImageMuro1", "ImageMuro2", "Label5", "Label6", "Label7", "Label25", "Label26", "Label8", "Label9",
                "Label10", "Label29", "Label30", "LabelFPGM", "LabelFPGS", "LabelEva1", "LabelEva2", "BitImplanta"})
            h.insert(QLatin1String(name), true);
        for (const char *name : {"LabelEnsAca", "LabelEnsApli", "LabelMej1", "LabelMej2", "LabelFPB1", "LabelFPB2",
                 "LabelBach1", "LabelBach2", "LabelBach3"})
            h.insert(QLatin1String(name), false);
        for (int i = 1; i <= 6; ++i)
            h.insert(QStringLiteral("LabelIti%1").arg(i), false);
        for (const ImageButton &button : imageButtons())
            h.insert(QLatin1String(button.name), false);
        return h;
    }();
    return parts;
}

bool calendarRowInFormColour(int row)
{
    switch (row) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

// Each model gets its own copy of the map, so its edits never reach the shared table.
LomceModel::LomceModel()
    : m_visible(initialVisibility())
{
}

void LomceModel::FormCreate(LoadContext &ctx, int listWidth)
{
    // The tables must load before any caption is read. If a file is missing, the table stays empty
    // and every caption and hint comes out empty.
    LomceStep = 0;
    LomceBlinkCount = 0;
    setArrows();
    LoadWideTextTable(ctx, QStringLiteral("informa_l"), LomceInfoTable, LomceInfoCount, listWidth);
    LoadWideTextTable(ctx, QStringLiteral("materias_l"), LomceSubjectTable, LomceSubjectCount, listWidth);
    for (int i = 0; i < ButtonCount; ++i)
        LomceButtonHints[i] = caption(i + 1);
    LomceContinueLine = caption(44);
    LomceSubjectsHeading = caption(45);
    ShowLomceStepText(50);
}

QString LomceModel::caption(int line) const
{
    // Lines are 1-based; an out-of-range line gives an empty string. mid(3) drops the code columns
    // and the column after them.
    if (line < 1 || line > LomceInfoTable.size())
        return QString();
    return LomceInfoTable.at(line - 1).mid(3).trimmed();
}

void LomceModel::ShowLomceStepText(int code)
{
    explicaItems = linesOfCode(LomceInfoTable, code);
    explicaItems.append(QString());
    // The last step has no step after it, so it omits the indented prompt to continue.
    if (LomceStep != LomceLastStep)
        explicaItems.append(QStringLiteral("       ") + LomceContinueLine);
}

void LomceModel::ShowLomceStep(int step)
{
    ShowLomceStepText(50 + step);
    // The last step shows every part in the map and stops the prompt from hiding.
    if (step == LomceLastStep) {
        for (auto it = m_visible.begin(); it != m_visible.end(); ++it)
            it.value() = true;
        promptVisible = true;
        hintsGiven = true;
    } else {
        for (const QString &part : immediateReveals(step))
            m_visible[part] = true;
    }
    // The blink restarts on every step, but TimerParTimer only toggles parts on steps 1..5.
    LomceBlinkCount = 0;
    stepTimerOn = true;
}

void LomceModel::ShowLomceInfoLines(int code)
{
    bitItems = linesOfCode(LomceInfoTable, code);
}

void LomceModel::ShowLomceSubjects(int first, int second)
{
    QStringList gathered = linesOfCode(LomceSubjectTable, first);
    // With codes 21 and 20 the list reads: heading, the lines of 21, a blank row, then the lines
    // of 20. A `second` of 0 adds no separator.
    if (second > 0) {
        gathered.append(QString());
        gathered += linesOfCode(LomceSubjectTable, second);
    }
    bitItems = QStringList{QStringLiteral(" ") + LomceSubjectsHeading} + gathered;
}

void LomceModel::setArrows()
{
    leftArrowEnabled = LomceStep != 0;
    rightArrowEnabled = LomceStep != LomceLastStep;
}

// A step left while its parts still blink would leave them hidden whenever the
// blink stood at an even tick: what a step has revealed stays revealed.
void LomceModel::finishBlink()
{
    // A count above 5 means TimerParTimer has already shown the final set. On steps with no blink,
    // blinkFinalSet is empty, so nothing changes.
    if (!stepTimerOn || LomceBlinkCount > 5)
        return;
    for (const QString &part : blinkFinalSet(LomceStep))
        m_visible[part] = true;
}

void LomceModel::BitFleDeClick()
{
    finishBlink();
    if (LomceStep < LomceLastStep)
        ++LomceStep;
    // Any move to the right stops the prompt's blink and leaves LabelFle showing.
    promptTimerOn = false;
    promptVisible = true;
    setArrows();
    ShowLomceStep(LomceStep);
}

void LomceModel::BitFleIzClick()
{
    finishBlink();
    if (LomceStep > 0)
        --LomceStep;
    setArrows();
    ShowLomceStep(LomceStep);
}

void LomceModel::imageButtonClick(int k)
{
    // Numbers outside 1..40 are ignored; a valid click shows the list and hides the calendar grid.
    if (k < 1 || k > ButtonCount)
        return;
    const ImageButton &button = imageButtons()[k - 1];
    panelVisible = true;
    listBitVisible = true;
    gridVisible = false;
    if (button.subjects)
        ShowLomceSubjects(button.first, button.second);
    else
        ShowLomceInfoLines(button.first);
}

void LomceModel::BitImplantaClick()
{
    panelVisible = true;
    gridVisible = true;
    listBitVisible = false;
    // The 26 codes 70..95 fill 13 rows of two cells: 70 goes to [0][0], 71 to [0][1], and 95 to
    // [12][1]. Each cell takes the last line of its code, and a code with no lines leaves its cell
    // as it was.
    for (int code = 70; code <= 95; ++code) {
        const QStringList lines = linesOfCode(LomceInfoTable, code);
        if (!lines.isEmpty())
            calendar[(code - 70) / 2][(code - 70) % 2] = lines.last();
    }
}

void LomceModel::BotCerrarClick()
{
    panelVisible = false;
    m_visible[QStringLiteral("BitImplanta")] = false;
    stepTimerOn = false;
    ShowLomceStep(LomceLastStep);
}

void LomceModel::FormActivate()
{
    ShowLomceStepText(50);
}

void LomceModel::TimerParTimer()
{
    if (!stepTimerOn)
        return;
    // Trace: ticks with counts 0..5 each toggle the set. At count 5 the final set is forced
    // visible and the timer stops, leaving the count at 6. The count also rises while the timer
    // runs on steps with no blink.
    if (LomceStep >= 1 && LomceStep <= 5) {
        for (const QString &part : blinkedSet(LomceStep))
            m_visible[part] = !m_visible.value(part);
        if (LomceBlinkCount > 4) {
            for (const QString &part : blinkFinalSet(LomceStep))
                m_visible[part] = true;
            stepTimerOn = false;
        }
    }
    ++LomceBlinkCount;
}

void LomceModel::TimerfleTimer()
{
    if (!promptTimerOn)
        return;
    // The count rises before the test, so LabelFle toggles on 21 ticks and then stays visible.
    ++LomcePromptBlinkCount;
    promptVisible = !promptVisible;
    if (LomcePromptBlinkCount > 20) {
        promptTimerOn = false;
        promptVisible = true;
    }
}

} // namespace lomce
