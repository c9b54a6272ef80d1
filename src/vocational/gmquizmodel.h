#pragma once

#include "print/printjob.h"
#include "store/textsource.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DataStore;

// The GM interests questionnaire of the intermediate-training screen: the
// eleven interests, the activities of the picked interests, the titles the
// chosen activities point to (grouped by family) and the pupil's report.
// No widgets.
namespace gmquiz {

constexpr int InterestRows = 11;
constexpr int PlacesInterest = 11; // the last interest leads to places mode
constexpr int MaxActivities = 100;
constexpr int FamilySlots = 30;
constexpr int TitleFlags = 10; // titles a family can have ticked
constexpr int NoInterest = -1; // an interest column that matches nothing

// The interest of an activity column: a digit 0..9 ("0" is interest 10 in
// the first column and "none" in the second); anything else is NoInterest.
int interestValue(QChar c);

enum class TitleChoice { None, All, FirstTwo, One };
struct ActivityCode
{
    int family = 0; // 1..30; 0 for a bad code
    TitleChoice titles = TitleChoice::None;
    int title = 0; // the n-th title for TitleChoice::One
};
// "1".."9" and "A".."U" name families 1..30; then "T" (all titles), "Z" (the
// first two) or a digit (that title). A bad character gives no choice.
ActivityCode decodeActivityCode(const QString &code);

struct ResultRow
{
    QString text;
    int item = 0; // 0: a family row; else the title's "fp2" line
};

} // namespace gmquiz

class GmQuiz
{
public:
    explicit GmQuiz(const DataStore &store);

    enum class Step { Interests, Activities, Results };
    Step step() const;
    bool titleChosen() const { return m_titleChosen; }

    // The eleven interest rows.
    QStringList interestRows() const;
    // Interests picked, in list order (interest 10 as 0).
    const QList<int> &pickedInterests() const { return m_picked; }
    // Rows of the interest list to select again when going back (0-based).
    QList<int> pickedRows() const;

    // The forward arrow with the rows (0-based) selected in the list shown.
    enum class Forward { Beep, Places, Activities, Results };
    Forward forward(const QList<int> &selectedRows);

    // The backward arrow: one step back.
    enum class Backward { Nothing, ToResults, ToActivities, ToInterests };
    Backward backward();

    // Activities of the picked interests.
    const QStringList &activityRows() const { return m_activityRows; }
    const QStringList &activityCodes() const { return m_activityCodes; }
    const QList<int> &selectedActivities() const { return m_selectedActivities; }

    // The results: family rows, then their ticked titles.
    const QList<gmquiz::ResultRow> &results() const { return m_results; }
    QStringList resultTexts() const;
    // A click on result row `row` (0-based): true when it names a title,
    // which becomes the chosen one. Rows out of range (a click below the
    // last row, or none) and family rows do nothing.
    bool chooseTitle(int row);
    int chosenTitle() const { return m_chosenTitle; }
    QString chosenTitleName() const;

    // The report: its lines (line 1 is [0]) and bold lines.
    const QStringList &report() const { return m_report; }
    QList<int> boldLines() const { return {m_bold1, m_bold2, m_bold3}; }
    int titleSectionLine() const { return m_bold3; }
    // The centres listed for the chosen title in one community: the title
    // section is rewritten with one line per row (name, then column 2).
    // False, and nothing changes, when there are no rows.
    struct CentreRow
    {
        QString name;
        QString column2;
    };
    bool writeTitleSection(const QList<CentreRow> &rows);
    bool printable() const { return m_titleSectionWritten; }
    // The report under the pupil's name.
    PrintJob printJob(const QString &pupilName) const;

    // Entry: back at the interests; the chosen title and the report stay.
    void enter();

private:
    Forward interestsStep(const QList<int> &rows);
    Forward activitiesStep(const QList<int> &rows);
    int familyTitleCount(int family) const;

    const DataStore &m_store;
    TextSource m_text; // the texts of the store
    bool m_interestsDone = false;
    bool m_activitiesDone = false;
    bool m_titleChosen = false;
    QList<int> m_picked;
    QStringList m_activityRows;
    QStringList m_activityCodes;
    QList<int> m_selectedActivities;
    QList<gmquiz::ResultRow> m_results;
    int m_chosenTitle = 0;
    QStringList m_report;
    int m_bold1 = 0;
    int m_bold2 = 0;
    int m_bold3 = 0;
    bool m_titleSectionWritten = false;
};
