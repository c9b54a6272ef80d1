#include "secondary/placeswidgets.h"

#include "platform/textfile.h"
#include "screenkit/regionmapview.h"
#include "screenkit/screenkit.h"
#include "store/datastore.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Centre and heading cells: maroon, white text at (+2, +2); the rest as usual.
class CentreCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString text = index.data().toString();
        if (!text.startsWith(QLatin1Char('-'))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->fillRect(option.rect, QColor(128, 0, 0));
        painter->setPen(Qt::white);
        painter->setFont(option.font);
        const QFontMetrics metrics(option.font);
        painter->drawText(option.rect.left() + 2, option.rect.top() + 2 + metrics.ascent(), text);
        painter->restore();
    }
};

} // namespace

CentresGrid::CentresGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setColumnCount(2);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    setShowGrid(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setFont(screenkit::arial(10));
    setItemDelegate(new CentreCellDelegate(this));
}

void CentresGrid::setRows(const QList<PlaceRow> &rows, int topRow)
{
    m_rows = rows;
    setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // Blank rows stay empty: no elision marks for their blanks.
        setItem(r, 0, new QTableWidgetItem(textfile::trimmedRight(rows.at(r).column1.left(44))));
        setItem(r, 1, new QTableWidgetItem(textfile::trimmedRight(rows.at(r).column2)));
    }
    updateGeometries();   // the scroll range, before the next layout pass
    if (topRow > 0 && topRow < rows.size()) {
        setCurrentCell(topRow, 0);
        verticalScrollBar()->setValue(topRow);
    } else {
        verticalScrollBar()->setValue(0);
    }
}

void CentresGrid::clearRows()
{
    m_rows.clear();
    setRowCount(0);
}

int CentresGrid::topRow() const
{
    return verticalScrollBar()->value();
}

void CentresGrid::doubleClickRow(int row)
{
    if (!m_titlesClickable || row < 0 || row >= m_rows.size())
        return;
    if (const int item = m_rows.at(row).item; item != 0)
        emit titlePicked(item);
}

void CentresGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    doubleClickRow(rowAt(event->position().toPoint().y()));
}

CommunityChoicePanel::CommunityChoicePanel(const QString &label1, const QString &label2, const QString &accept,
                                           QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelImp"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    resize(249, 300);
    const auto label = [this](const QString &name, const QString &text, int top) {
        auto *widget = new QLabel(text, this);
        widget->setObjectName(name);
        widget->setFont(screenkit::arial(9));
        widget->setWordWrap(true);
        widget->setGeometry(8, top, 233, 44);
        return widget;
    };
    LabelSelCom1 = label(QStringLiteral("LabelSelCom1"), label1, 6);
    LabelSelCom2 = label(QStringLiteral("LabelSelCom2"), label2, 52);
    ListImp = new QListWidget(this);
    ListImp->setObjectName(QStringLiteral("ListImp"));
    ListImp->setFont(screenkit::arial(10));
    ListImp->setGeometry(8, 100, 233, 150);
    BotAceptar = new QPushButton(accept, this);
    BotAceptar->setObjectName(QStringLiteral("BotAceptar"));
    BotAceptar->setFont(screenkit::arial(10));
    BotAceptar->setCursor(Qt::PointingHandCursor);
    BotAceptar->setGeometry(80, 258, 89, 33);
    connect(ListImp, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit entryClicked(ListImp->row(item)); });
    connect(BotAceptar, &QPushButton::clicked, this, &CommunityChoicePanel::accepted);
}

void CommunityChoicePanel::showPicks(const QStringList &names)
{
    ListImp->clear();
    ListImp->addItems(names);
}

void CommunityChoicePanel::showChoice(const PlacesEngine &places)
{
    QStringList names;
    for (int c : places.state().PrintCommunities)
        names << places.communityName(c);
    showPicks(names);
    show();
    raise();
}

void CommunityChoicePanel::addComponents(QHash<QString, QWidget *> &components)
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, LabelSelCom1, LabelSelCom2, ListImp, BotAceptar})
        components.insert(w->objectName(), w);
}

namespace placeswidgets {

RegionMapView *addRegionMap(QHash<QString, QWidget *> &components, DataStore &store, const QString &name,
                            regionmap::Map map, QWidget *parent, QPoint at, QWidget *labelHost, int labelOffset)
{
    auto *view = new RegionMapView(store, map, parent);
    view->setObjectName(name);
    view->move(at);
    view->setLabelHost(labelHost);
    view->setLabelOffset(labelOffset);
    view->label()->setPalette(QPalette(colours::Panel));
    view->label()->setFont(screenkit::arial(8, true));
    components.insert(name, view);
    return view;
}

QLabel *addCaptionPanel(QHash<QString, QWidget *> &components, const DataStore &, const QString &name,
                        QWidget *parent, const QRect &rect)
{
    auto *widget = screenkit::makeComponent<QLabel>(components, name, parent);
    widget->setGeometry(rect);
    widget->setFont(screenkit::arial(11, true));
    widget->setFrameShape(QFrame::Panel);
    widget->setFrameShadow(QFrame::Raised);
    widget->setAlignment(Qt::AlignCenter);
    screenkit::setColours(widget, colours::Panel, colours::PanelFont);
    return widget;
}

} // namespace placeswidgets
