#include "vocational/vocationalscreen.h"

#include "platform/navigationstate.h"
#include "screenkit/regionmapview.h"
#include "store/datastore.h"
#include "vocational/placeswidgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>

VocationalScreen::VocationalScreen(ScreenContext &context, PrintService *print, QWidget *parent)
    : PrintingScreen(context, print, parent)
    , m_placesState(context.places)
{
    // The chosen title flashes in its caption.
    m_blinker = new Blinker(
        *m_flags,
        [this](const QString &name) {
            if (PanelCarSel)
                PanelCarSel->setText(name);
        },
        9, this);
    TimerParpadeo = m_blinker->timer();
}

void VocationalScreen::ListSelLugFPClick(int row)
{
    showPlaceListing(placesEngine().provinceListClick(row));
}

void VocationalScreen::showProvinceList()
{
    ListSelLugFP->clear();
    ListSelLugFP->addItems(placeswidgets::trimmedRows(m_placesState.ProvinceListLines));
    ListSelLugFP->show();
}

void VocationalScreen::showCommunityListing(const CommunityListing &listing)
{
    switch (listing.next) {
    case CommunityListing::Next::CataloniaMap:
        if (QWidget *map = component(QStringLiteral("mapac")))
            map->show();
        return;
    case CommunityListing::Next::MadridMap:
        if (QWidget *map = component(QStringLiteral("mapam")))
            map->show();
        return;
    case CommunityListing::Next::OnlyProvince:
        ListSelLugFPClick(-1);
        return;
    case CommunityListing::Next::Provinces:
        ListSelLugFP->clear();
        ListSelLugFP->addItems(placeswidgets::trimmedRows(listing.provinceLines));
        ListSelLugFP->show();
        return;
    }
}

void VocationalScreen::showTitleListing(const TitleListing &listing, QWidget *panel, QWidget *covered)
{
    const QList<PlaceRow> rows = listing.found() ? listing.rows : QList<PlaceRow>{{text(292), QString(), 0}};
    placeswidgets::showCentreRows(panel, reja, covered, rows, 0, !m_flags->FromAssistant);
}

void VocationalScreen::toggleAllTitles()
{
    reja->clearRows();
    showPlaceListing(placesEngine().toggleAllFp(ListSelLugFP->currentRow()));
}

PlacesEngine &FamilyTitlesScreen::placesEngine()
{
    return titlesModel().places();
}

QListWidget *FamilyTitlesScreen::selectionList(const QString &name, QWidget *parent, const QRect &rect, int points)
{
    QListWidget *widget = list(name, parent, rect, points);
    widget->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    return widget;
}

void FamilyTitlesScreen::buildTitleLists(int width, int rowHeight, int previewRows)
{
    ListTitFP = selectionList(QStringLiteral("ListTitFP"), this, QRect(95, 150, width, rowHeight + 4));
    ListTitFP->setUniformItemSizes(true);
    ListTitFP->setMouseTracking(true);
    ListTitFP->viewport()->installEventFilter(this);
    ListTitFP->setCursor(Qt::PointingHandCursor);
    ListFPExpli =
        selectionList(QStringLiteral("ListFPExpli"), this, QRect(95, 190, width, previewRows * rowHeight + 4));
    ListFPExpli->setSelectionMode(QAbstractItemView::NoSelection);
}

bool FamilyTitlesScreen::chooseClickedTitle(int row)
{
    ensureBuilt();
    FamilyTitlesModel &model = titlesModel();
    const bool chosen =
        m_flags->TitleFromGrid ? model.chooseTitleFromGrid(m_flags->GridPickedItem) : model.chooseTitle(row);
    m_flags->TitleFromGrid = false;
    return chosen;
}

bool FamilyTitlesScreen::hoverTitleRow(int row)
{
    if (!titlesModel().hoverTitle(row))
        return false;
    ListTitFP->setCurrentRow(row - 1);
    return true;
}

void FamilyTitlesScreen::mapacClick(int code)
{
    if (placeswidgets::pickComarca(m_placesState, *m_barcelona, {mapa, mapac, mapam}, code))
        ListSelLugFPClick(-1);
}

void FamilyTitlesScreen::mapamClick(int code)
{
    if (placeswidgets::pickZone(m_placesState, {mapa, mapac, mapam}, code))
        ListSelLugFPClick(-1);
}

void FamilyTitlesScreen::listBarcelonaClick(int row)
{
    m_barcelona->chooseRow(row);
}

void FamilyTitlesScreen::BotCerrarClick()
{
    m_barcelona->hide();
}

void FamilyTitlesScreen::ListImpClick(int row)
{
    if (m_placesState.unpickRow(row))
        PanelImp->showChoice(placesEngine());
}

bool FamilyTitlesScreen::pickPrintCommunity(int code)
{
    if (!m_placesState.PrintSelectionMode)
        return false;
    if (m_placesState.pickCommunity(code))
        PanelImp->showChoice(placesEngine());
    return true;
}

void FamilyTitlesScreen::showStars(const std::array<bool, 20> &starred)
{
    m_starred = starred;
    for (int c = 1; c <= 19; ++c)
        m_flags->StarredCommunities.slot(c)->Starred = m_starred[size_t(c)];
    mapa->resetPicture();
    mapa->setStarsRunning(true);
}

void FamilyTitlesScreen::hideMapLabels()
{
    placeswidgets::hideLabels({mapa, mapac, mapam});
}

void FamilyTitlesScreen::cancelChoice()
{
    m_placesState.cancelChoice();
    if (PanelImp) {
        PanelImp->showPicks({});
        PanelImp->hide();
    }
}

void FamilyTitlesScreen::closeEvent(QCloseEvent *event)
{
    placeswidgets::askToLeave(m_context, event);
}

bool FamilyTitlesScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched &&
        (watched == m_floor || (reja && watched == reja->viewport()))) {
        hideMapLabels();
    } else if (placeswidgets::routeListMouse(
                   {ListPreFam, ListTitFP, [this](int row, int y) { ListPreFamMouseDown(row, y); },
                       [this](int row) { ListTitFPMouseMove(row); }, [this](int row) { ListTitFPClick(row); }},
                   watched, event)) {
        return true;
    }
    return PrintingScreen::eventFilter(watched, event);
}
