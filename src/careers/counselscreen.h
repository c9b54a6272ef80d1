#pragma once

#include "careers/counselmodel.h"
#include "screenkit/helppanel.h"
#include "screenkit/printingscreen.h"
#include "screenkit/screencontext.h"

#include <QHash>
#include <QWidget>

#include <memory>

class FileDialogs;
class PictureBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;
class ShadowLabel;

// The counsel screen: two tick lists (qualities and interests), the
// itineraries ranked against each and against their average, the studies of
// an itinerary and the report, printed or saved. CounselModel holds the
// logic; this widget owns the help timer and shows the model.
class TFormCon : public PrintingScreen
{
    Q_OBJECT
public:
    // `print` and `files` default to the print dialog and the save dialog.
    explicit TFormCon(
        ScreenContext &context, PrintService *print = nullptr, FileDialogs *files = nullptr, QWidget *parent = nullptr);
    ~TFormCon() override;

    CounselModel &model() { return *m_model; }
    QTimer *helpTimer() const { return TimerAyuda; }

public slots:
    void FormShow();
    void MenucuaClick();
    void MenuGusClick();
    void MenuMediaClick();
    void MenuRetroConClick();
    void VerResulClick();
    void revisaClick();
    void acabarCuaClick();
    void ImpResulClick();
    void grabarClick();
    void ListCarrerasClick();
    void listClick(int row);
    void listEnter();
    void ListResulDoubleClick(int row);
    void TimerAyudaTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildWidgets() override;
    void buildFrameAndCentre();
    void buildButtons();
    void buildWorkArea();
    void buildResultGrid();
    void buildStudiesAndHint();
    void buildHelpPanel();
    void render();
    QListWidget *currentList() const;

    std::unique_ptr<FileDialogs> m_ownFiles;
    FileDialogs *m_files;
    std::unique_ptr<CounselModel> m_model;
    int m_helpSeen = 0;
    bool m_ready = false;
    QList<CounselModel::Row> m_shownRows;

    ShadowLabel *labelCentro = nullptr;
    QFrame *PanelMenuCon = nullptr;
    QPushButton *Menucua = nullptr;
    QPushButton *MenuGus = nullptr;
    QPushButton *MenuMedia = nullptr;
    QPushButton *MenuRetroCon = nullptr;
    QPushButton *VerResul = nullptr;
    QPushButton *revisa = nullptr;
    QPushButton *acabarCua = nullptr;
    QPushButton *ImpResul = nullptr;
    QPushButton *grabar = nullptr;
    QFrame *PanelListCon = nullptr;
    QLabel *PanelResCon = nullptr;
    QListWidget *ListCua = nullptr;
    QListWidget *Listint = nullptr;
    QTableWidget *ListResul = nullptr;
    QListWidget *ListCarreras = nullptr;
    QLabel *LabelAviso = nullptr;
    QLabel *degradecon = nullptr;
    QFrame *payuda = nullptr;
    std::unique_ptr<HelpPanel> m_help; // the guide figure and LabelAyu1..8 on payuda
    QTimer *TimerAyuda = nullptr;
};
