#pragma once

#include "platform/filedialogs.h"
#include "itineraries/esoquizmodel.h"
#include "itineraries/itinerariesscreen.h"

#include <QListWidget>
#include <QStringList>

#include <memory>

class QPushButton;
class QTableWidget;

namespace esoquizscreen {

// The results list: rows 20 high in Courier New, the text 24 px in, rows
// that begin with two blanks in maroon, itinerary icons beside some rows and
// a maroon rounded frame round the verdict while the list is at its top.
class ResultsList : public QListWidget
{
public:
    explicit ResultsList(QWidget *parent);
    // Row `row` gets `icon` stretched over x = from..to.
    void setRowIcon(int row, const QImage &icon, int from, int to);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace esoquizscreen

// The questionnaire's side of the itineraries screen: the answer grid, the
// results list, the studies panel and the buttons, made on the first entry.
struct TForm2::Quiz
{
    std::unique_ptr<EsoQuiz> model;
    std::unique_ptr<FileDialogs> ownFiles;
    FileDialogs *files = nullptr;

    QTableWidget *Gcuestio = nullptr;
    esoquizscreen::ResultsList *ListresCues = nullptr;
    QPushButton *BotResCues = nullptr;
    QPushButton *AcabarCues = nullptr;
    QPushButton *ImpResul = nullptr;
    QPushButton *grabar = nullptr;
    QPushButton *BotContinuar = nullptr;
    QListWidget *ListCar = nullptr;
    QPushButton *BotCerrar = nullptr;
    QPushButton *BotImpTit = nullptr;

    QStringList studies;          // the studies panel's lines
    bool showingResults = false;
};
