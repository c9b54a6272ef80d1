#pragma once

#include "vocational/higherfpmodel.h"
#include "vocational/vocationalscreen.h"

#include <QList>
#include <QRect>

#include <initializer_list>
#include <memory>

class GlassPanel;
class ScreenRequests;
class ShadowLabel;

// The higher vocational training screen "Form8": the FP menu, the family
// groups, the families with their icons, the titles of a family with a
// preview of their jobs, a title's menu (where it is taught, requirements,
// studies, access, statistics, print, another title) and the centres by
// place. HigherFpModel and the places engine hold the logic; this widget
// shows them and owns the timers.
class TForm8 : public FamilyTitlesScreen
{
    Q_OBJECT
public:
    // What tests and the tour may put in place of the guide's own.
    struct Seams
    {
        PrintService *print = nullptr;      // the print dialog
        ScreenRequests *requests = nullptr; // calls into the statistics window
        bool tablesPrepared = false;        // the sub-maps' place tables are ready already
    };

    explicit TForm8(ScreenContext &context, QWidget *parent = nullptr);
    TForm8(ScreenContext &context, const Seams &seams, QWidget *parent = nullptr);
    ~TForm8() override;

    HigherFpModel &model() { return *m_model; }
    // The painting of the selection list's rows.
    const QList<higherfp::SelectionRow> &selectionRows() const { return m_selectionRows; }

public slots:
    // The FP menu.
    void MenuFP1Click();
    void MenuFP2Click();
    void menuFP3Click();
    void ListPreFamMouseDown(int row, int y) override;
    void ListTitFPClick(int row) override;
    // The title menu.
    void MenuFpTit1Click();
    void MenuFpTit2Click();
    void MenuFpTit3Click();
    void MenuFpTit4Click();
    void MenuFpTit5Click();
    void MenuFpTit6Click();
    void MenuFPTitEstClick();
    void ButtonEstad1Click();
    void ButtonEstad2Click();
    void ButtonEstad3Click();
    // Maps and places.
    void mapaClick(int code);
    void rejaDblClick(int title);
    void botTodaFPMouseUp();
    void BotInternetCMouseUp();
    void BotImprimirClick();
    void BotAceptarClick();
    void BotRetrocederFPClick();

private:
    void buildWidgets() override;
    void buildHeadings();
    void buildFpMenu();
    void buildSelectionPanel();
    void buildTitleList();
    void buildTitleMenu();
    void buildMaps();
    void buildPlaceButtons();
    void applyFonts();
    void hideAtStart();

    // Components the kit has no factory for.
    ShadowLabel *heading(const QString &name, const QRect &rect, const QString &caption, int points);

    void highlightMenuButton(QPushButton *button);
    void showInfoList(higherfp::InfoKind kind);
    void showSelectionRows(const QStringList &lines, int bulletStart);
    void showTitleCentres(int community);
    FamilyTitlesModel &titlesModel() override;
    void showPlaceListing(const PlaceListing &listing) override;
    void showStatistics(int button);
    void stopStars();
    void backFromTitleSide(bool starsShown);
    void backFromPlacesMap();
    void backToPlacesMap();

    ScreenRequests *m_requests = nullptr;
    std::unique_ptr<ScreenRequests> m_ownRequests;
    std::unique_ptr<HigherFpModel> m_model;
    QList<higherfp::SelectionRow> m_selectionRows;
    int m_selectionListHeight = 0;

public:
    // Components, by their names.
    QLabel *degradeini = nullptr;
    ShadowLabel *LabelFP1 = nullptr;
    ShadowLabel *labelCentro = nullptr;
    QFrame *PanelFP = nullptr;
    QPushButton *MenuFP1 = nullptr;
    QPushButton *MenuFP2 = nullptr;
    QPushButton *menuFP3 = nullptr;
    GlassPanel *PanelSel = nullptr;
    QLabel *Labeltitulo2 = nullptr;
    QFrame *PanelFpTit = nullptr;
    QPushButton *MenuFpTit1 = nullptr;
    QPushButton *MenuFpTit2 = nullptr;
    QPushButton *MenuFpTit3 = nullptr;
    QPushButton *MenuFpTit4 = nullptr;
    QPushButton *MenuFPTitEst = nullptr;
    QPushButton *MenuFpTit5 = nullptr;
    QPushButton *MenuFpTit6 = nullptr;
    QFrame *PanelEstadistica = nullptr;
    QPushButton *ButtonEstad1 = nullptr;
    QPushButton *ButtonEstad2 = nullptr;
    QPushButton *ButtonEstad3 = nullptr;
    QPushButton *botTodaFP = nullptr;
    QPushButton *BotInternetC = nullptr;

private:
};
