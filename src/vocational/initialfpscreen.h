#pragma once

#include "vocational/initialfpmodel.h"
#include "vocational/vocationalscreen.h"

#include <QList>
#include <QRect>

#include <memory>

class HelpPanel;
class PictureBox;

// The initial vocational programmes screen "FIniPro": the nine programme
// groups with the help panel, the programmes of a group with a preview of
// their modules, a programme's requirements, studies and jobs with its
// centres in a community, the centres by place, and the prints.
// InitialFpModel and the places engine hold the logic; this widget shows
// them and owns the timers.
class TFIniPro : public VocationalScreen
{
    Q_OBJECT
public:
    // Prepares the screen's tables of the store (run once, at start).
    explicit TFIniPro(ScreenContext &context, PrintService *print = nullptr, QWidget *parent = nullptr);
    ~TFIniPro() override;

    InitialFpModel &model() { return *m_model; }

public slots:
    void FormActivate();
    void TimerAyudaTimer();
    void TimerAyuTimer();
    // The pointer over row `row` (1-based) of the groups; a click on row
    // `row` (0-based) at list height `y`.
    void ListSelFpMouseMove(int row);
    void ListSelFpMouseUp(int row, int y);
    // The pointer over row `row` (1-based) of the programmes; a click on
    // row `row` (0-based).
    void ListTitFPMouseMove(int row);
    void ListTitFPMouseUp(int row);
    void BotRequisitosClick();
    void botAsigClick();
    void BotTraClick();
    void BotLugClick();
    void BotImprimirClick();
    void BotRetrocederFPClick();
    // A click on community `code` of the map.
    void mapaClick(int code);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets() override;
    void buildGroupWidgets();
    void buildProgrammeWidgets();
    void buildPlaceWidgets();
    void buildHelpPanel();

    QListWidget *trackedList(const QString &name, const QRect &rect, int itemHeight);
    void showInfo(initialfp::Info info);
    void showProgrammeCentres(int community);
    PlacesEngine &placesEngine() override;
    void showPlaceListing(const PlaceListing &listing) override;
    void showPreview(const PrintJob &job);
    void leave();

    std::unique_ptr<InitialFpModel> m_model;
    std::unique_ptr<HelpPanel> m_help; // the guide figure and LabelAyu1..7 on PanelAyuda

public:
    // Components, by their names.
    QLabel *degradeMapa2 = nullptr;
    QLabel *LabelFPIp1 = nullptr;
    QLabel *LabelAno = nullptr;
    QFrame *PanelSelTit0 = nullptr;
    QLabel *LabelAyu0 = nullptr;
    QListWidget *ListSelFp = nullptr;
    QFrame *PanelAyuda = nullptr;
    PictureBox *chica = nullptr;
    QList<QLabel *> LabelAyu; // LabelAyu1..LabelAyu7
    QPushButton *BotLug = nullptr;
    QPushButton *BotRequisitos = nullptr;
    QPushButton *BotAsig = nullptr;
    QPushButton *BotTra = nullptr;
    QListWidget *Listsel = nullptr;
    QTimer *TimerAyuda = nullptr;
    QTimer *TimerAyu = nullptr;
};
