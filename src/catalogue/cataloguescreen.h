#pragma once

#include "catalogue/cataloguemodel.h"
#include "screenkit/printingscreen.h"
#include "screenkit/screencontext.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTimer;

// The catalogue of titles by professional family: the family list, five lists
// (degrees, GS and GM titles, PCPI programmes, certificates) and a detail pane
// for one entry. CatalogueModel holds the logic; this widget shows it.
class TFormCat : public PrintingScreen
{
    Q_OBJECT
public:
    // `print` defaults to the print dialog.
    explicit TFormCat(ScreenContext &context, PrintService *print = nullptr, QWidget *parent = nullptr);
    ~TFormCat() override;

    CatalogueModel &model() { return m_model; }
    QTimer *timer() const { return TimerAyu; }
    void runTick();

public slots:
    void FormActivate();
    void ListFamClick(int row);
    void listCatClick(int list, int row);
    void botcerrarClick();
    void BotImprimirMouseUp();
    void BotRetrocederMouseUp();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildWidgets() override;

    CatalogueModel m_model;

    QLabel *degradeMapa2 = nullptr;
    QListWidget *ListFam = nullptr;
    std::array<QListWidget *, catalogue::ListCount> ListCat{};
    std::array<QLabel *, catalogue::ListCount> Label{};
    QTextEdit *ListSel = nullptr;
    QPushButton *botcerrar = nullptr;
    QLabel *LabelAyu0 = nullptr;
    QPushButton *BotImprimir = nullptr;
    QPushButton *BotRetroceder = nullptr;
    QTimer *TimerAyu = nullptr;
};
