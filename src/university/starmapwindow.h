#pragma once

#include "screenkit/deferredwindow.h"
#include "screenkit/screencontext.h"

#include <memory>

class RegionMapView;
class ScreenRequests;

// The star map (TForm7): a small window that stays on top at the top right
// of a 1024-wide screen and shows the map of the communities with pulsing
// stars where the degree on show is offered. A click on a community is
// passed to the degrees screen ("Form1".MapaEstrellasClick(community)); the
// degrees screen shows and hides this window through ShowStars and HideStars.
class TForm7 : public DeferredWindow
{
    Q_OBJECT
public:
    // `requests` defaults to the application's screens.
    explicit TForm7(ScreenContext &context, ScreenRequests *requests = nullptr, QWidget *parent = nullptr);
    ~TForm7() override;

    RegionMapView *map() const;

public slots:
    // Shown with the map drawn again (the last view's stars wiped) and the
    // star timer on.
    void ShowStars();
    // Hidden, and the star timer off.
    void HideStars();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWidgets() override;

    ScreenContext &m_context;
    ScreenRequests *m_requests;
    std::unique_ptr<ScreenRequests> m_ownRequests;
    RegionMapView *MapaEstrellas = nullptr;
};
