#pragma once

#include "careers/professionsdata.h"
#include "print/printjob.h"
#include "store/textsource.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct DataStore;

// The professions questionnaire's logic: the yes/no pass over the long
// phrases, the short phrases dealt into pages, the final pick, the scoring
// of the professional activities and the result lists, the print report and
// the slide and reveal animations. The widget Tprofe shows this state and
// forwards input; it owns the timers and calls the ticks.
class ProfessionsModel
{
public:
    static constexpr int MaxPages = 4;
    static constexpr int MaxCodes = 12;
    static constexpr int MaxStudyLines = 30;
    static constexpr int ProfessionNameWidth = 62;

    struct RankedActivity
    {
        int activity = 0;
        QString name;
        double score = 0;
    };
    struct ResultProfession
    {
        int profession = 0;
        QString name;
    };
    struct StudyLine
    {
        QString text;
        bool heading = false;
    };

    // The yes/no panel PanelFrase.
    struct Panel
    {
        bool visible = false;
        int fullTop = 0;
        int fullHeight = 217;
        int top = 0;
        int height = 217;
        QString caption; // LabelFrase0
        QString phrase;  // LabelFrase
        bool noVisible = true;
        bool timerOn = false; // TimerFrase
    };

    ProfessionsModel(const DataStore &store, const ProfessionsData &data, int panelTop = 0, int panelHeight = 217);

    const ProfessionsData &data() const { return m_data; }

    // --- Stage 1: long phrases ---------------------------------------------
    void BotCuestioClick();            // start again from the intro panel
    void ShowNextLongPhrase(bool yes); // botSiClick / BotNoClick
    bool panelTick();                  // TimerFrase; false once it switched off

    int position() const { return m_position; }
    int longPhraseCount() const { return m_data.LongPhraseCount; }
    QStringList longPhraseTexts() const;
    const Panel &panel() const { return m_panel; }
    bool listCuesVisible() const { return m_listCuesVisible; }
    bool listCuesEnabled() const { return m_listCuesEnabled; }
    bool isLongPhraseSelected(int row) const { return m_longSelected.value(row); } // 0-based
    void setLongPhraseSelected(int row, bool selected);
    void toggleLongPhrase(int row); // a click on the enabled list
    int selectedLongPhraseCount() const;
    static int iconOfLongPhraseRow(int row); // 0-based row; -1 = no icon

    // --- Stage 2 and 3: pages of short phrases and the final list ----------
    void BotFraSigClick();      // next arrow
    void BotFraRetClick();      // back arrow
    void ListSelClick(int row); // 0-based row of ListSel

    bool nextEnabled() const { return m_nextEnabled; }
    bool nextVisible() const { return m_nextVisible; }
    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    int pageSize() const { return m_pageSize; }
    QList<int> pagePhrases(int page) const; // short-phrase numbers, up to the first empty slot
    QList<int> pagePicks(int page) const { return m_picks.value(page); }
    const QList<int> &collected() const { return m_collected; }
    const QStringList &chosenCodes() const { return m_codes; }
    const QList<int> &finalList() const { return m_finalList; }
    bool finalPickMode() const { return m_finalPickMode; }

    bool listSelVisible() const { return m_listSelVisible; }
    const QList<int> &listSelPhrases() const { return m_listSel; }
    QStringList listSelTexts() const;
    bool isSelSelected(int row) const { return m_selSelected.contains(row); }
    QList<int> selectedSelRows() const; // ascending

    QString headingText() const { return m_headingText; } // LabelTit0
    int headingLeft() const { return m_headingLeft; }
    void setHeadingPanelWidth(int width) { m_headingPanelWidth = width; }
    bool headingTick(); // TimerAyu0; false once it switched off
    bool headingTimerOn() const { return m_headingTimer; }

    // --- Results ------------------------------------------------------------
    void ScoreActivities();
    double scoreOf(int activity) const { return m_scores.at(activity); }
    const QList<RankedActivity> &rankedActivities() const { return m_ranked; }
    const QList<ResultProfession> &resultProfessions() const { return m_resultProfessions; }
    bool resultVisible() const { return m_resultVisible; }          // PanelResul and BotImp
    QStringList activityRows() const { return m_activityRows; }     // ListResulAct
    QStringList professionRows() const { return m_professionRows; } // ListResulProf

    // Studies of the result profession shown in `row` (row 1 = header).
    QList<StudyLine> studiesOfProfession(int row) const;
    // Names of the professions of the ranked activity in `row`, header first.
    QStringList professionsOfActivity(int row) const;

    void ShowStudiesForProfession(int row);
    void ShowProfessionsForActivity(int row);
    // Mouse moves over the two result lists (row 1-based, as the list counts).
    void hoverProfessionRow(int row);
    void hoverActivityRow(int row);
    // Mouse up on a result list at `row` (1-based): the hover freezes or thaws,
    // and the clicked row is the one selected.
    void resultListMouseUp(bool professions, int row);
    void panelResulMouseMove() { m_hoverFrozen = false; }
    void backgroundMouseMove();

    bool hoverStarted() const { return m_hoverStarted; }
    bool hoverFrozen() const { return m_hoverFrozen; }
    int hoveredProfessionRow() const { return m_lastProfRow; }
    int hoveredActivityRow() const { return m_lastActRow; }
    // The rows shown selected in the two result lists (1-based).
    int selectedProfessionRow() const { return m_selectedProfRow; }
    int selectedActivityRow() const { return m_selectedActRow; }
    QString studiesTitle() const { return m_studiesTitle; }             // LabelTit3
    const QList<StudyLine> &studiesBox() const { return m_studiesBox; } // ListTit
    bool studiesBoxVisible() const { return m_studiesBoxVisible; }
    const QStringList &activityProfessionsBox() const { return m_activityBox; } // ListResProf
    bool activityProfessionsBoxVisible() const { return m_activityBoxVisible; }

    // The label slide of the result panel (TimerAyu): the labels come to
    // rest at this left or just short of it.
    static constexpr int LabelActiRestLeft = 20;
    void setResultPanelWidth(int width) { m_resultPanelWidth = width; }
    bool resultTick();
    bool resultTimerOn() const { return m_resultTimer; }
    int labelTit1Left() const { return m_labelTit1Left; }
    int labelActiLeft() const { return m_labelActiLeft; }

    // The report with the pupil's name as title, lines cut to 65 characters.
    PrintJob report(const QString &pupilName, const QString &title, const QString &professionsHeading) const;

    // --- Leaving --------------------------------------------------------------
    void setStudiesBoxExit(bool on) { m_studiesBoxExit = on; }
    bool studiesBoxExit() const { return m_studiesBoxExit; }
    // After a yes to the leave question: the lists and the result go away.
    void leave();

private:
    void shrinkPanel();
    void BuildPhrasePages();
    void NextPhrasePage(int page);
    void showPage(int page);
    QString shortText(int phrase) const;
    QString activityCode(int activity) const;
    QString activityName(int activity) const;
    QString studyName(int kind, int number) const;

    const DataStore &m_store;
    TextSource m_text; // the texts of the store
    const ProfessionsData &m_data;

    int m_position = -2;
    Panel m_panel;
    bool m_listCuesVisible = false;
    bool m_listCuesEnabled = false;
    QList<bool> m_longSelected;
    bool m_nextEnabled = false;
    bool m_nextVisible = false;

    QList<int> m_chosenLong;
    QStringList m_codes;
    QList<int> m_collected;
    QList<QList<int>> m_pages; // MaxPages pages of m_pageSize slots (0 = empty)
    int m_pageSize = 4;
    int m_pageCount = 1;
    QList<QList<int>> m_picks; // index 1..MaxPages: item numbers (1-based)
    int m_currentPage = 0;
    QList<int> m_finalList;
    bool m_finalPickMode = false;
    bool m_listSelVisible = false;
    QList<int> m_listSel;
    QSet<int> m_selSelected; // 0-based rows
    QString m_headingText;
    int m_headingLeft = 0;
    int m_headingPanelWidth = 400;
    bool m_headingTimer = false;

    FixedArray<double, 1, 30> m_scores;
    QList<RankedActivity> m_ranked;
    QList<ResultProfession> m_resultProfessions;
    bool m_resultVisible = false;
    QStringList m_activityRows;
    QStringList m_professionRows;
    bool m_hoverStarted = false;
    bool m_hoverFrozen = false;
    int m_lastProfRow = 1;
    int m_lastActRow = 1;
    int m_selectedProfRow = 2;
    int m_selectedActRow = 2;
    QString m_studiesTitle;
    QList<StudyLine> m_studiesBox;
    bool m_studiesBoxVisible = false;
    QStringList m_activityBox;
    bool m_activityBoxVisible = false;
    int m_resultPanelWidth = 450;
    bool m_resultTimer = false;
    int m_resultTicks = 0;
    int m_labelTit1Left = 0;
    int m_labelActiLeft = 0;
    bool m_studiesBoxExit = false;
};
