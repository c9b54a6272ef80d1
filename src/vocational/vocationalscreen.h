#pragma once

#include "screenkit/printingscreen.h"
#include "vocational/familylistmodel.h"
#include "vocational/placesmodel.h"

#include <array>

class BarcelonaAreaList;
class Blinker;
class CentresGrid;
class CommunityChoicePanel;
class RegionMapView;
class QCloseEvent;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRect;
class QTimer;

// The base of the three vocational-training screens (intermediate, higher
// and initial): the places state they share, the caption where the chosen
// title flashes, the map of communities with its provinces list and the
// centres grid, and the slots that work the same on all three.
class VocationalScreen : public PrintingScreen
{
    Q_OBJECT
public:
    Blinker *blinker() const { return m_blinker; }

public slots:
    // A click on row `row` of the provinces or localities; -1 lists the
    // place chosen on a map.
    void ListSelLugFPClick(int row);

protected:
    VocationalScreen(ScreenContext &context, PrintService *print, QWidget *parent);

    // The screen's places engine and how it shows one of its listings.
    virtual PlacesEngine &placesEngine() = 0;
    virtual void showPlaceListing(const PlaceListing &listing) = 0;

    // The provinces of the community chosen in ListSelLugFP.
    void showProvinceList();
    // Where a community click in places mode leads: its sub-map, straight
    // on to its one province, or its province list.
    void showCommunityListing(const CommunityListing &listing);
    // The centres of a title (or "no centres") in `reja`, rolled in over
    // `panel`; `covered` goes once the roll has kept its picture.
    void showTitleListing(const TitleListing &listing, QWidget *panel, QWidget *covered);
    // The places button: one level or every title, from the place chosen.
    void toggleAllTitles();

    PlacesState &m_placesState;
    Blinker *m_blinker = nullptr;

public:
    // Components, by their names: the captions of the chosen title (where it
    // flashes) and of what the lists show; the titles with the preview of the
    // one under the pointer; the centres grid; the map of Spain with its hover
    // label and the provinces or localities; back one level and print.
    QLabel *PanelCarSel = nullptr, *PanelSelTit = nullptr;
    QTimer *TimerParpadeo = nullptr;
    QListWidget *ListTitFP = nullptr, *ListFPExpli = nullptr;
    CentresGrid *reja = nullptr;
    RegionMapView *mapa = nullptr;
    QLabel *PanelMapa = nullptr;
    QListWidget *ListSelLugFP = nullptr;
    QPushButton *BotRetrocederFP = nullptr, *BotImprimir = nullptr;
};

// The intermediate and higher screens: the family list with the titles of a
// family beside it, the details list, the stars on the communities that
// teach the chosen title, the maps of Catalonia and Madrid with the
// Barcelona areas, and the choice of communities for a long title print.
class FamilyTitlesScreen : public VocationalScreen
{
    Q_OBJECT
public:
    const std::array<bool, 20> &starredCommunities() const { return m_starred; }

public slots:
    // A press on row `row` of ListPreFam at list height `y`.
    virtual void ListPreFamMouseDown(int row, int y) = 0;
    // The pointer over row `row` (1-based) of ListTitFP: that title's
    // preview. A click on row `row` (0-based; -1: the title picked in the
    // centres grid).
    void ListTitFPMouseMove(int row);
    virtual void ListTitFPClick(int row) = 0;
    // A click on a region of the map of Catalonia or Madrid.
    void mapacClick(int code);
    void mapamClick(int code);
    void listBarcelonaClick(int row);
    void BotCerrarClick();
    // A click on the picked community `row` of the print choice.
    void ListImpClick(int row);

protected:
    using VocationalScreen::VocationalScreen;

    // The screen's model and its places engine.
    virtual FamilyTitlesModel &titlesModel() = 0;
    PlacesEngine &placesEngine() override;

    // A list of the selection panel, the titles or the places, in `points`.
    QListWidget *selectionList(const QString &name, QWidget *parent, const QRect &rect, int points = 10);
    // How the title lists differ between the screens; set where they are built.
    struct TitleListLook
    {
        QWidget *selectionPanel = nullptr; // the titles open left of it
        QLabel *previewHeading = nullptr;  // the heading over ListFPExpli
        int headingIndent = 0;             // Labeltitulo right of the titles' left edge
        int headingRise = 25;              // the headings above their lists
        bool sizedRows = false;            // title and preview rows sized to the list
        bool trimmedFamilies = false;      // family rows without their trailing blanks
    };

    // ListTitFP and ListFPExpli (`previewRows` rows), `width` wide, at their
    // first places left of the selection panel.
    void buildTitleLists(int width, int rowHeight, int previewRows);
    void fillFamilyList();
    // The groups again, the titles and their headings gone.
    void showFamilyGroups();
    void hideTitleLists();
    // A press on row `row` of ListPreFam at list height `y`: a group's
    // families, back to the groups, or the titles of a family beside it.
    FamilyTitlesModel::ListClick pressFamilyRow(int row, int y);
    // After a title is chosen: the family and title lists go and the
    // selection list and its caption are emptied for the title's details.
    void closeTitleLists();
    // The chosen title flashes in its caption.
    void blinkChosenTitle();
    // ListTitFPClick: the title of row `row`, or the one picked in the
    // centres grid; false when there is none.
    bool chooseClickedTitle(int row);
    // The pointer over title row `row` (1-based): true when it is another
    // title, now the current row.
    bool hoverTitleRow(int row);

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    void hideMapLabels();
    void cancelChoice();
    // While communities are picked for a print, a click on community `code`
    // picks or drops it; true when the click is used up so.
    bool pickPrintCommunity(int code);
    // Stars on the communities that teach the chosen title, on the plain map.
    void showStars(const std::array<bool, 20> &starred);

    TitleListLook m_titleLook;
    QLabel *m_floor = nullptr; // the pointer over it takes the maps' hover labels away
    BarcelonaAreaList *m_barcelona = nullptr;
    std::array<bool, 20> m_starred{};

private:
    void addTitleRows(QListWidget *list, const QStringList &rows);
    void showTitles(int row, int y);
    void showPreview(int title);

    int m_titleWidth = 0;
    int m_titleRowHeight = 0;

public:
    // Components, by their names: the groups and families, a title's details
    // and the heading over the titles; the map's panel with its stars, the
    // sub-maps and the Barcelona areas; the choice of communities for a long
    // title print.
    QListWidget *ListPreFam = nullptr, *listSelFP = nullptr;
    QLabel *Labeltitulo = nullptr;
    QFrame *PanelEstrellas = nullptr;
    QTimer *TimerEstrellas = nullptr;
    RegionMapView *mapac = nullptr, *mapam = nullptr;
    QListWidget *listBarcelona = nullptr;
    QPushButton *BotCerrar = nullptr;
    CommunityChoicePanel *PanelImp = nullptr;
};
