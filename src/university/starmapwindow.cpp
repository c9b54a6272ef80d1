#include "university/starmapwindow.h"

#include "screenkit/regionmapview.h"
#include "screenkit/screenkit.h"
#include "screenkit/screennames.h"
#include "screenkit/widgetrequests.h"
#include "store/datastore.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

TForm7::TForm7(ScreenContext &context, ScreenRequests *requests, QWidget *parent)
    : DeferredWindow(parent,
          Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_requests(requests)
{
    if (!m_requests) {
        m_ownRequests = std::make_unique<WidgetScreenRequests>();
        m_requests = m_ownRequests.get();
    }
    setObjectName(screens::StarMap);
    setWindowTitle(QStringLiteral(" "));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The whole map in the client area, at the top right of a 1024-wide
    // screen, placed once.
    setFixedSize(281, 196);
    const QScreen *display = QGuiApplication::primaryScreen();
    const QPoint origin = display ? display->geometry().topLeft() : QPoint();
    move(origin + QPoint(1024 - 281, 0));
}

TForm7::~TForm7() = default;

RegionMapView *TForm7::map() const
{
    const_cast<TForm7 *>(this)->ensureBuilt();
    return MapaEstrellas;
}

void TForm7::buildWidgets()
{
    MapaEstrellas = new RegionMapView(m_context.store, m_context.flags, RegionMapView::Map::Communities, this);
    MapaEstrellas->setObjectName(QStringLiteral("MapaEstrellas"));
    m_components.insert(QStringLiteral("MapaEstrellas"), MapaEstrellas);
    m_components.insert(QStringLiteral("PanelMapa"), MapaEstrellas->label());
    MapaEstrellas->move(0, 0);
    // The hand over the whole map, sea and borders too.
    MapaEstrellas->setHandCursor(false);
    MapaEstrellas->setCursor(Qt::PointingHandCursor);
    MapaEstrellas->setLabelOffset(0);
    MapaEstrellas->label()->setFont(screenkit::arial(8, true));
    connect(MapaEstrellas, &RegionMapView::clicked, this, [this](int community) {
        m_requests->callWith(screens::Degrees, QStringLiteral("MapaEstrellasClick"), community);
    });
}

void TForm7::ShowStars()
{
    ensureBuilt();
    show();
    raise();
    MapaEstrellas->resetPicture();
    MapaEstrellas->setStarsRunning(true);
}

void TForm7::HideStars()
{
    if (MapaEstrellas)
        MapaEstrellas->setStarsRunning(false);
    hide();
}

void TForm7::closeEvent(QCloseEvent *event)
{
    // The close box only hides the window; its stars stop with it.
    event->ignore();
    HideStars();
}
