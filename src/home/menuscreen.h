#pragma once

#include "home/menumodel.h"
#include "platform/imagestrip.h"
#include "screenkit/helppanel.h"
#include "screenkit/screencontext.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <memory>

class CanvasOverlay;
class PictureBox;
class QFrame;
class QLabel;
class ScreenRequests;
class ShadowLabel;
struct DataStore;
struct NavigationState;

// The main menu: ten doors and the LOMCE sign on the tiled background, the
// sign for leaving school, the walking guide with its speech bubbles, the
// door animation and zoom, and, after the maze game, the help panel and the
// way back to the game.
class Tform0 : public QWidget
{
    Q_OBJECT
public:
    // `requests` reaches into the screens a door opens; null: the top-level
    // widgets of the application.
    explicit Tform0(ScreenContext &context, ScreenRequests *requests = nullptr, QWidget *parent = nullptr);
    ~Tform0() override;

    const menu::MenuAnimation &animation() const { return m_anim; }
    const CanvasOverlay &canvas() const { return *m_overlay; }
    QLabel *doorLabel(int door) const;
    QList<QLabel *> hoverLabels() const;
    QTimer *timer(menu::Timer which) const;

    // Components.
    PictureBox *mosaico = nullptr;
    QLabel *LabelCarreras = nullptr;
    QLabel *LabelCat = nullptr;
    QLabel *LabelFpS = nullptr;
    QLabel *LabelIti = nullptr;
    QLabel *LabelFPM = nullptr;
    QLabel *LabelFPip = nullptr;
    QLabel *LabelProfe = nullptr;
    QLabel *LabelCuesB = nullptr;
    QLabel *LabelCuesE = nullptr;
    QLabel *LabelLOMCE = nullptr;
    QLabel *LabelAsistente = nullptr;
    PictureBox *Image1 = nullptr;
    PictureBox *ImageDejar = nullptr;
    QLabel *LabelDejar = nullptr;
    PictureBox *Imagefaraon = nullptr;
    PictureBox *Image2 = nullptr;
    ShadowLabel *LabelCentro = nullptr;
    ShadowLabel *LabelAno = nullptr;
    PictureBox *Bocadillo1 = nullptr;
    QLabel *LabelBocadillo1 = nullptr;
    QLabel *labelBocadillo2 = nullptr;
    QFrame *PanelAyuda = nullptr;
    std::unique_ptr<HelpPanel> m_help; // the guide figure and LabelAyu1..5 on PanelAyuda
    QPushButton *BotRetroce = nullptr;
    PictureBox *ImageTodo = nullptr;

    QTimer piloto;
    QTimer TimerTexto;
    QTimer TimerPuerta;
    QTimer TimerZoom;
    QTimer TimerAyuda;

    // Rendered when first drawn: the walking guide at the walk's first step,
    // the door when one opens; the icons serve other screens.
    const LazyImageStrip ImageList1;
    const LazyImageStrip ImageListPuerta;
    const LazyImageStrip ImageListIconos;

public slots:
    void pilotoTimer();
    void TimerTextoTimer();
    void TimerPuertaTimer();
    void TimerZoomTimer();
    void TimerAyudaTimer();

    // Door clicks (door 1..9, 11).
    void doorClick(int door);
    void LabelLOMCEClick();
    void LabelDejarClick();
    void BotRetroceClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createComponents();
    void createPictures();
    void createDoorLabels();
    void createLomcePicture();
    void createLeaveSign();
    void createCentreLabels();
    void createBubbles();
    void createOverlay();
    void createHelpPanel();
    void createBackButton();
    void createTimers();
    void setCaptions();
    void loadPictures();
    void syncTimers();
    void carryOut(const QList<menu::CanvasOp> &ops);
    void showBubbles(const menu::MenuAnimation::Tick &tick);
    void openTarget();
    void setHint(QLabel *label, bool on);
    void setFontColour(QWidget *widget, const QColor &colour);
    QString text(int line) const { return m_context.text(line); }

    ScreenContext &m_context;
    DataStore &m_store;
    NavigationState &m_flags;
    ScreenRequests *m_requests;
    std::unique_ptr<ScreenRequests> m_ownRequests;
    // What the guide figure and the doors cover while they are drawn over
    // the canvas, put back when they move on.
    QImage DoorBackground;
    QImage SavedBackground;
    menu::MenuAnimation m_anim;
    HelpSequence m_helpSequence;
    CanvasOverlay *m_overlay = nullptr;
    QHash<QLabel *, QString> m_hints;
    QObject *m_pressed = nullptr;
};
