#pragma once

#include "print/printjob.h"
#include "store/textsource.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct DataStore;
class Dialogs;
class FileDialogs;
class ItineraryItemLists;
class PrintService;

// The ESO questionnaire of the itineraries screen: questions read from
// "cuestion", the answers, the short verdict after the academic part and
// the full report with the itineraries ranked by score and by interests.
namespace esoquiz {

constexpr int MaxQuestions = 1100;
constexpr int AcademicQuestions = 35;
constexpr int Itineraries = 13;
constexpr int FirstArea = 14;
constexpr int LastArea = 19;
constexpr int Entries = 20;
constexpr int NameColumns = 45;
constexpr int ReportWidth = 60;
constexpr int LabelWidth = 12;
constexpr int PupilNameWidth = 45;
constexpr int Course = 4;

// Points a question of this kind can give at most.
int QuestionMaxPoints(int kind);
// Points of an answer value on a question of this kind and answer type.
int AnswerPoints(int value, int kind, int type);
// The next value of an answer of this type (a click on its row).
int CycleAnswer(int value, int type);
// The label (text catalogue, at most 12 characters) and the stars of an
// answer value for an answer type; empty where the type has no such value.
QString AnswerLabel(int type, int value, const TextSource &text);
QString AnswerStars(int type, int value);

// A score in 4 columns with one decimal and the decimal comma (" 6,5").
QString scoreText(double score);

// Sorts the lines by their scores, highest first; equal scores keep their
// order. `order`, when given, receives the positions they came from (1-based).
void SortResultLinesByScore(QStringList &lines, QList<double> &scores, QList<int> *order = nullptr);

// The icon of the menu's icon list that stands for an itinerary (1..13).
int ItineraryIconIndex(int itinerary);

// The pupil line of the printed and saved report: the name, "  -  " and
// the course, cut to 45 characters.
QString pupilLine(const QString &name);

} // namespace esoquiz

class EsoQuiz
{
public:
    // What the entry of a short or full questionnaire and "continue" ask.
    enum class Restart { NotAsked, Yes, No };

    struct Verdict
    {
        QStringList lines; // the 13 lines of the short result
        bool passed = false;
    };

    // `routeNames` are RouteName1..7 ([1..7]); `reportTexts` the "itinerar"
    // lines from 30 on.
    EsoQuiz(const DataStore &store, std::array<QString, 8> routeNames, QMap<int, QString> reportTexts, TextSource text);

    // --- the grid ----------------------------------------------------------
    // Starts the full or the short questionnaire.
    void start(bool shortMode);
    // True when showing the grid now asks whether to start again.
    bool asksRestart() const { return m_askRestart && m_gridFilled; }
    // Fills the grid rows that need it; `answer` is the pupil's reply to the
    // start-again question (text line 329, when asked): yes empties the
    // answers (the screen then empties PupilName), no shows the whole
    // questionnaire with the answers kept. Returns the grid's top row.
    int FillQuestionGrid(Restart answer = Restart::NotAsked);
    // A click or Enter on the row of question i.
    void answer(int question);

    int questionCount() const { return m_questionCount; }
    int gridCount() const { return m_gridCount; }
    int shortCount() const { return m_shortCount; }
    bool shortMode() const { return m_shortMode; }
    bool passedShort() const { return m_passedShort; }
    bool active() const { return m_active; }
    int answerValue(int q) const { return valid(q) ? m_answers[size_t(q)] : 1; }
    int answerType(int q) const { return valid(q) ? m_types[size_t(q)] : 0; }
    int questionKind(int q) const { return valid(q) ? m_kinds[size_t(q)] : 0; }
    QString questionText(int q) const { return valid(q) ? m_texts[size_t(q)] : QString(); }
    bool rowFilled(int q) const { return valid(q) && m_filled[size_t(q)]; }
    // True once the row was clicked since it was filled: its answer cells show.
    bool answered(int q) const { return valid(q) && m_clicked[size_t(q)]; }
    QString answerLabel(int q) const;
    QString answerStars(int q) const;
    // The help balloon's case for the grid (30 after a passed short part).
    int gridHelpCase() const { return m_passedShort ? 30 : 31; }

    // --- results -----------------------------------------------------------
    // The short verdict of the current answers (updates FirstFail and
    // PassedShort).
    Verdict shortResults();
    // The full report of the current answers.
    QStringList fullResults();
    // The academic score of questions 1..35 of the last results.
    double academicScore() const { return m_academicScore; }
    // Itinerary per rank by score (1..13), the interest ranking, the routes.
    const QList<int> &sortIndex() const { return m_sortIndex; }
    const QList<int> &interestIndex() const { return m_interestIndex; }
    int firstRouteItinerary() const { return m_firstRoute; }
    int secondRouteItinerary() const { return m_secondRoute; }
    // The itinerary whose icon stands on report line 25.
    int interestIconItinerary() const { return m_interestTop; }
    QString RecommendedRouteText(int which, int itinerary);
    // The report's rows that get bold when printed (buffer positions).
    static QList<int> boldReportLines() { return {2, 11, 15, 30}; }
    const QStringList &report() const { return m_report; }

    // Continuing after the short verdict: true when the interest questions
    // follow (the grid is refilled), false when the GM questionnaire does.
    bool continueAfterShort();
    // Closing the questionnaire.
    void close();

    // --- studies and printing ----------------------------------------------
    QStringList studyLines(int itinerary) const;
    PrintJob studiesPrintJob(const QStringList &studies) const;
    // The report's print job under the pupil line; built from the current
    // report every time.
    PrintJob reportPrintJob(const QString &pupil) const;
    // The lines a saved report holds: the pupil line, an empty line, the report.
    QStringList reportFileLines(const QString &pupil) const;

    // Printing and saving the report under the pupil line `pupil` (the
    // store's PupilName), asked first when it is empty. Saved means the help
    // balloon may say so (case 20); a failed write is reported instead.
    enum class Outcome { Cancelled, Printed, Saved, Failed };
    bool askName(Dialogs &dialogs, QString &pupil) const;
    Outcome printReport(Dialogs &dialogs, PrintService &print, QString &pupil) const;
    Outcome saveReport(Dialogs &dialogs, FileDialogs &files, QString &pupil, QString *error = nullptr) const;
    Outcome printStudies(PrintService &print, const QStringList &studies) const;

    QList<double> scores() const { return m_score; } // [1..20]
    QList<double> interestScores() const { return m_interest; }

private:
    bool valid(int q) const { return q >= 1 && q <= esoquiz::MaxQuestions; }
    QString text(int line) const { return m_text(line); }
    QString itineraryName(int t) const;
    QString reportText(int k) const { return m_reportTexts.value(k); }
    QString routeName(int k) const { return k >= 1 && k <= 7 ? m_routes[size_t(k)] : QString(); }
    void fillRow(int q);
    QList<int> points() const;
    void computeAcademic(const QList<int> &pts);

    const DataStore &m_store;
    std::array<QString, 8> m_routes;
    QMap<int, QString> m_reportTexts;
    TextSource m_text;

    std::array<int, esoquiz::MaxQuestions + 1> m_answers{};
    std::array<int, esoquiz::MaxQuestions + 1> m_types{};
    std::array<int, esoquiz::MaxQuestions + 1> m_kinds{};
    std::array<bool, esoquiz::MaxQuestions + 1> m_filled{};
    std::array<bool, esoquiz::MaxQuestions + 1> m_clicked{};
    std::array<QString, esoquiz::MaxQuestions + 1> m_texts;

    int m_questionCount = 0;
    int m_gridCount = 0;
    int m_shortCount = esoquiz::AcademicQuestions;
    bool m_shortMode = false;
    bool m_passedShort = false;
    bool m_gridFilled = false;
    bool m_askRestart = false;
    bool m_firstFail = true;
    bool m_active = false;

    double m_academicScore = 0;
    QList<double> m_score;    // [0..20], 0 unused
    QList<double> m_interest; // [0..20]
    QList<int> m_sortIndex;
    QList<int> m_interestIndex;
    int m_firstRoute = 0;
    int m_secondRoute = 0;
    int m_interestTop = 0;
    QString m_firstRouteText;
    QStringList m_report;
};
