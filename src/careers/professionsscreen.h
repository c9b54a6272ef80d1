#pragma once

#include "careers/professionsdata.h"
#include "careers/professionsmodel.h"
#include "screenkit/printingscreen.h"
#include "screenkit/screencontext.h"

#include <QHash>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

// The professions questionnaire: long phrases answered yes or no, short
// phrases of professions picked on pages, one final pick, then the
// professional activities that fit best, the professions of the pick and the
// studies that lead to each. ProfessionsModel holds the logic; this widget
// owns the timers and shows the model.
class Tprofe : public PrintingScreen
{
    Q_OBJECT
public:
    enum class Timer { Frase, Ayu, Ayu0 };

    // Loads the questionnaire's files and builds the professions' study
    // index (once, at start). `print` defaults to the print
    // dialog.
    explicit Tprofe(ScreenContext &context, PrintService *print = nullptr, QWidget *parent = nullptr);
    ~Tprofe() override;

    ProfessionsModel &model() { return *m_model; }
    QTimer *timer(Timer which) const;
    void runTick(Timer which);

public slots:
    void BotCuestioClick();
    void botSiClick();
    void BotNoClick();
    void BotFraSigClick();
    void BotFraRetClick();
    void BotImpClick();
    void BotAcabarClick();
    void ListSelClick(int row);
    void ListCuesClick(int row);
    void ListTitMouseDown();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildWidgets() override;
    void buildPhrasePanel(); // stage 1: the long phrases and the yes/no panel
    void buildPhrasePages(); // stages 2 and 3: pages of short phrases, the final list
    void buildResultsPanel();
    // A panel whose own text is bold.
    QFrame *boldPanel(const QString &name, QWidget *parent, const QRect &rect);
    // A list that selects many rows and follows the mouse.
    QListWidget *choiceList(const QString &name, QWidget *parent, const QRect &rect);
    void render();
    void syncTimers();
    // The leave question; true when the screen was left.
    bool leave();

    ProfessionsData m_data;
    std::unique_ptr<ProfessionsModel> m_model;
    int m_itemHeight = 18;
    bool m_ready = false;

    QLabel *degradeMapa2 = nullptr;
    QListWidget *ListCues = nullptr;
    QFrame *PanelFrase = nullptr;
    QLabel *LabelFrase0 = nullptr;
    QLabel *LabelFrase = nullptr;
    QPushButton *BotSi = nullptr;
    QPushButton *BotNo = nullptr;
    QFrame *PanelSelTit0 = nullptr;
    QLabel *LabelTit0 = nullptr;
    QListWidget *ListSel = nullptr;
    QPushButton *BotFraRet = nullptr;
    QPushButton *BotFraSig = nullptr;
    QFrame *PanelResul = nullptr;
    QLabel *LabelTitulo = nullptr;
    QLabel *LabelActi = nullptr;
    QListWidget *ListResulAct = nullptr;
    QLabel *LabelTit1 = nullptr;
    QLabel *Labeltit2 = nullptr;
    QListWidget *ListResulProf = nullptr;
    QLabel *LabelTit3 = nullptr;
    QTextEdit *ListTit = nullptr;
    QLabel *LabelTitExpli = nullptr;
    QListWidget *ListResProf = nullptr;
    QPushButton *BotImp = nullptr;
    QPushButton *BotAcabar = nullptr;
    QTimer *TimerFrase = nullptr;
    QTimer *TimerAyu = nullptr;
    QTimer *TimerAyu0 = nullptr;

    QStringList m_shownCues;
    QStringList m_shownSel;
    QStringList m_shownAct;
    QStringList m_shownProf;
    QStringList m_shownResProf;
    QStringList m_shownStudies;
};
