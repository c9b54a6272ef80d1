#pragma once

#include "screenkit/printingscreen.h"
#include "screenkit/screencontext.h"
#include "university/artsmodel.h"
#include "university/degreepagesmodel.h"
#include "university/degreesmodel.h"
#include "university/otherstudiesmodel.h"

#include <memory>
#include <optional>

class GlassPanel;
class DegreeAnimationPanel;
class ImageStrip;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QTreeWidget;
class RegionMapView;
class RichTextBox;
class ScreenRequests;
class ShadowLabel;

// The small pictures of the degree lists (ImageList1): 0 heading node,
// 1 degree node, 2 selected node, 3 the bullet before list rows, which other
// screens' lists borrow.
const ImageStrip &degreesImageList1();
// The six 40x40 branch icons (ImageListRamas).
const ImageStrip &degreesBranchIcons();

// The degrees screen (TForm1): the menu of the university section, the
// degrees by branch or in a grouping tree, and for a degree where it is
// taught (with the star map), its double degrees and its requirements.
// DegreesModel holds the state and the handlers; this widget builds the
// components on first show, forwards input and shows the model. The star
// map ("Form7") and the university-access window ("Form6") are reached
// through screen requests.
class TForm1 : public PrintingScreen
{
    Q_OBJECT
public:
    // Prepares the degrees screen's shared tables (run once, at start).
    explicit TForm1(ScreenContext &context, ScreenRequests *requests = nullptr, PrintService *print = nullptr,
        QWidget *parent = nullptr);
    ~TForm1() override;

    DegreesModel &model() { return *m_model; }
    // The design tops of PanelSel, PanelSelTit and PanelCarSel.
    static constexpr int SavedPanelTops[3] = {86, 58, 27};
    // The top of the centre's name; it goes down as far as the panels do.
    static constexpr int CentreNameTop = 600;

public slots:
    // Entry from the main menu, the maze game and the assistant.
    void botinformacionClick();
    void FormActivate();
    void menunuevo1Click();
    void menui5Click();
    void BotRetrocederClick();
    void ButtonRetroNClick();
    void ListramasClick(int row);
    void listgradosClick(int row);
    void ComboAgruChange(int index);
    void TreeClick(int node);
    void TreeDblClick(int node);
    void BotUniClick();
    void BotDoblesCarMouseUp();
    void BotReqClick();
    void BotCorteMouseUp();
    void BotPondeMouseUp();
    void botinfo2Click();
    void botinfo3Click();
    // A click on community 1..19 of the star map.
    void MapaEstrellasClick(int community);
    void mapaClick(int community);

    // Views that later work fills in; they do nothing yet.
    void menuCarUni3Click();
    void BotDoblesClick();
    void BotMasterClick();
    void botinfo1Click();
    void BotArtesPlasClick();
    void BotMusicaClick();
    void BotDanzaClick();
    void BotDramaticoClick();
    void menui6Click();
    void BotSalClick();
    void BotImprimirNClick();
    void BotImprimirClick();
    void BotIntUniClick();
    void ListComunidadClick(int row);
    void LabelMaster2Click();

    // ---- Universities by map, double degrees, profile and masters pages,
    // printing (degreepagesscreen.cpp) ----
public slots:
    void GridNotasDblClick(int row);

private:
    // The list and grid rows and the link of these views (at the end of buildWidgets).
    void buildPagesWidgets();
    RichTextBox *listSel2() const;
    void fillListComunidad(const degreepages::ListRows &rows);
    void showUniversityGrid(int row);
    void degreeRowClick(int row);
    void showDoubleDegreesOf(int row, bool print);
    void showProfilePage();
    void placeRichSalidas(int top);
    void printUniversityGrid(int row);
    // Rows of ListComunidad with the university, block or degree each stands for.
    degreepages::ListRows m_communityRows;
    // The grid of the university shown, with the degree each row opens.
    QList<degreepages::GridRow> m_universityGrid;
    int m_selectedUniversity = 0;
    // ---- end of the pages' block ----

    // ---- Arts studies, other studies and the degree-structure diagram
    // (artsscreen.cpp) ----
public slots:
    void BotArtesTitClick();
    void BotArtesEspClick();
    void BotArtesLugClick();
    void ListSelDblClick(int row);

private:
    void connectArtsAndOtherStudies();
    void openArts(arts::Kind kind);
    void showArtsLines(const QStringList &lines, degrees::ListCursor cursor);
    bool plasticArtsMapClick(int community);
    bool plasticArtsSpecialityClick(int row);
    bool ListSelHintShown() const;
    void printArtsFile();
    void otherStudyClick(int row);
    void ShowOtherStudyBlock(bool print);
    void printOtherStudy();
    QDir programFolder() const;

    std::optional<arts::ArtsFile> m_artsFile; // the open arts file
    int m_artsSpeciality = -1;                // the plastic-arts speciality chosen
    std::optional<otherstudies::OtherStudiesModel> m_otherStudies;
    DegreeAnimationPanel *PanelGradosT = nullptr; // built on its first opening
    // ---- end of arts studies, other studies and the diagram ----

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildWidgets() override;
    void buildFloorAndCentre();
    void buildMenuPanels();
    void buildSelectionPanel();
    void buildMarksGrid(); // GridNotas and the masters' labels on PanelSel
    void buildSelectionButtons();
    void buildMapPanel();
    void buildTreePanel();
    void buildDegreeLists();
    // Mouse moves and entries over `widget` reach eventFilter.
    void watchHover(QWidget *widget);
    // A button of one of the screen's tables: named, placed, captioned from
    // the catalogue and, when `click` is set, connected to it.
    struct ButtonRow
    {
        const char *name;
        QRect rect;
        int caption;
        void (TForm1::*click)();
    };
    QPushButton *tableButton(QWidget *parent, const ButtonRow &row);
    void render();
    void requestAccessPage(const DegreesModel::AccessRequest &request);

    ScreenRequests *m_requests;
    std::unique_ptr<ScreenRequests> m_ownRequests;
    std::unique_ptr<DegreesModel> m_model;

    GlassPanel *PanelMenu = nullptr;
    QWidget *PanelMenu2 = nullptr;
    QWidget *PanelMenu4 = nullptr;
    QWidget *PanelCarSel = nullptr;
    QLabel *PanelSelTit = nullptr;
    GlassPanel *PanelSel = nullptr;
    QListWidget *ListSel = nullptr;
    RichTextBox *RichSalidas = nullptr;
    QTableWidget *GridNotas = nullptr;
    QLabel *LabelMaster = nullptr;
    QWidget *PanelTree = nullptr;
    QComboBox *ComboAgru = nullptr;
    QLabel *Labelgrados = nullptr;
    QTreeWidget *Tree = nullptr;
    QListWidget *listgrados = nullptr;
    QListWidget *Listramas = nullptr;
    RegionMapView *mapa = nullptr;
    ShadowLabel *labelCentro = nullptr;

    // What the lists show now, so that they are refilled only on a change.
    QStringList m_shownBranches;
    QList<degrees::ListRow> m_shownDegreeRows;
    QList<degrees::TreeNode> m_shownTree;
    int m_selectedTreeNode = -1; // the node showing the selected image
    QStringList m_shownListLines;
    degrees::Grid m_shownGrid;
    QStringList m_shownComboItems;
};
