#pragma once

#include "screenkit/regionmap.h"
#include "secondary/placesmodel.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QTableWidget>

struct DataStore;
class RegionMapView;
class QLabel;
class QListWidget;
class QPushButton;

// Widgets the three vocational-training screens share around the centres
// machinery of placesmodel.h.

// The centres grid `reja`: two columns (the row's text, the centre's
// 9-character field). A cell whose text begins with "-" (a centre, a
// province heading) is filled maroon with its text in white at (+2, +2).
// While titles are clickable, a double-click on a title row emits its title.
class CentresGrid : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 18;

    explicit CentresGrid(QWidget *parent = nullptr);

    // The rows, scrolled so that `topRow` is the first one shown.
    void setRows(const QList<PlaceRow> &rows, int topRow = 0);
    // No rows, first cells empty.
    void clearRows();
    const QList<PlaceRow> &rows() const { return m_rows; }
    int topRow() const;

    void setTitlesClickable(bool on) { m_titlesClickable = on; }
    bool titlesClickable() const { return m_titlesClickable; }
    // The double-click on a row, as the mouse does it.
    void doubleClickRow(int row);

signals:
    void titlePicked(int item);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QList<PlaceRow> m_rows;
    bool m_titlesClickable = false;
};

// The choice of communities for a long title print, `PanelImp`: two
// explaining labels, the picked communities (`ListImp`) and `BotAceptar`.
class CommunityChoicePanel : public QFrame
{
    Q_OBJECT
public:
    // `label1`, `label2` and `accept` are the captions.
    CommunityChoicePanel(const QString &label1, const QString &label2, const QString &accept,
                         QWidget *parent = nullptr);

    // Shows the picked communities by name.
    void showPicks(const QStringList &names);
    // Shows the panel over the others with the communities picked so far.
    void showChoice(const PlacesEngine &places);
    // The panel and its parts, by name.
    void addComponents(QHash<QString, QWidget *> &components);

    QLabel *LabelSelCom1 = nullptr;
    QLabel *LabelSelCom2 = nullptr;
    QListWidget *ListImp = nullptr;
    QPushButton *BotAceptar = nullptr;

signals:
    // A click on the picked entry `row` (0-based).
    void entryClicked(int row);
    void accepted();
};

// Components of the vocational screens made the same way on each, kept in
// the screen's `components` by `name`.
namespace placeswidgets {

// A region map at `at` of `parent`; its hover label (in the panel colour,
// Arial 8 bold) lives on `labelHost`, `labelOffset` below the pointer.
RegionMapView *addRegionMap(QHash<QString, QWidget *> &components, DataStore &store, const QString &name,
                            regionmap::Map map, QWidget *parent, QPoint at, QWidget *labelHost, int labelOffset);
// A raised caption panel: Arial 11 bold, centred, on the panel colour.
QLabel *addCaptionPanel(QHash<QString, QWidget *> &components, const DataStore &store, const QString &name,
                        QWidget *parent, const QRect &rect);

} // namespace placeswidgets
