#pragma once

#include "home/mazemodel.h"
#include "platform/dxgfile.h"
#include "screenkit/screencontext.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class ScreenRequests;
struct NavigationState;

// The drawing surface of the maze game: shows the front buffer that the
// frame loop flips to, and forwards the mouse.
class MazeSurface : public QWidget
{
    Q_OBJECT
public:
    explicit MazeSurface(QWidget *parent = nullptr);
    // Shows the new frame; only `changed` is repainted (all when empty).
    void flip(const QImage &backBuffer, const QRect &changed = QRect());
    const QImage &frontBuffer() const { return m_front; }

signals:
    void clicked(QPoint position);
    void doubleClicked(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QImage m_front;
    bool m_doubleClickPending = false;
};

// The maze game, the home screen in animation mode.
class Tform9 : public QWidget
{
    Q_OBJECT
public:
    // `flags` and `requests` default to the guide's shared navigation flags
    // and the live screens, as for the main menu.
    explicit Tform9(ScreenContext &context, NavigationState *flags = nullptr,
                    ScreenRequests *requests = nullptr, QWidget *parent = nullptr);
    ~Tform9() override;

    bool isPlayable() const { return m_playable; }
    MazeGame *game() const { return m_game.get(); }
    MazeSurface *DXDraw = nullptr;
    QWidget *Panel1 = nullptr;          // the LOMCE corner
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *RxGIFAnimator1 = nullptr;

    bool frameTimerActive() const { return m_timer.isActive(); }
    bool transitionRunning() const { return m_zoomTimer.isActive(); }
    // Where the mouse is, in the surface's own coordinates; tests replace it.
    void setMouseSource(std::function<QPoint()> source) { m_mouseSource = std::move(source); }

public slots:
    // One frame of the game (the 33 ms timer's event).
    void frame();
    // One step of the zoom-out transition.
    void zoomStep();
    void LeaveGame();
    void RxGIFAnimator1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void surfaceClick(QPoint position);
    void surfaceDoubleClick(QPoint position);
    void initialiseSurface();
    void finaliseSurface();
    void askExitQuestion();
    void ZoomOutTransition();
    void openDoor(const maze::DoorInfo &door);
    void LabelDejarClick();
    void stopAndHide();
    QPoint mousePosition() const;
    QString text(int line) const { return m_context.text(line); }

    ScreenContext &m_context;
    NavigationState *m_flags;
    ScreenRequests *m_requests;
    std::unique_ptr<ScreenRequests> m_ownRequests;
    PictureCollection ImageList;
    PictureCollection ImageList2;
    std::unique_ptr<MazeGame> m_game;
    QImage m_backBuffer;
    QImage m_spareBuffer;         // the back buffer's partner (see frame())
    QImage m_spriteLayer;         // the sprites of the last drawn frame, without the texts
    size_t m_spritesKey = 0;
    size_t m_textsKey = 0;
    bool m_unshown = false;       // a frame was drawn that the surface does not show yet
    QImage m_transitionPicture;   // DXDIB1: the tile "parte" over the whole surface
    QImage m_transitionSurface;   // made from it while the surface is initialised
    bool m_playable = false;
    bool m_surfaceReady = false;
    QTimer m_timer;               // DXTimer
    QTimer m_zoomTimer;
    QTimer m_lomceTimer;
    QList<QRect> m_zoomSteps;
    int m_zoomIndex = 0;
    int m_lomceFrame = 1;
    std::function<QPoint()> m_mouseSource;
};
