#include "statistics/statisticsscreen.h"

#include "platform/barchart.h"
#include "platform/chartloader.h"
#include "platform/dialogs.h"
#include "platform/navigation.h"
#include "platform/screenhelpers.h"
#include "screenkit/screenkit.h"
#include "screenkit/screennames.h"
#include "store/datastore.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {

using screenkit::arialPixels;
using screenkit::setColours;

// A label of the chart panels: word-wrapped from its top left, in the
// label colour.
QLabel *chartLabel(
    QHash<QString, QWidget *> &components, const QString &name, QWidget *parent, const QRect &rect, int points)
{
    QLabel *label = screenkit::makeComponent<QLabel>(components, name, parent);
    label->setGeometry(rect);
    label->setFont(arialPixels(points));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setColours(label, QColor(), colours::LabelFont);
    return label;
}

// A chart's look: numbers written the Spanish way, the axes and the values
// beside the bars in the chart font.
BarChartLook chartLook(qreal barWidth, const QList<BarSetLook> &sets, std::function<QString(double)> valueText)
{
    BarChartLook look;
    look.font = arialPixels(8);
    look.locale = QLocale(QLocale::Spanish, QLocale::Spain);
    look.barWidth = barWidth;
    look.sets = sets;
    look.valueText = std::move(valueText);
    return look;
}

// Ticks of a bottom axis from 0 to `maximum` at a round interval (1, 2 or 5
// times a power of ten), about five of them.
void setRoundTicks(BarChart *chart, double maximum, const QString &suffix)
{
    if (!chart)
        return;
    const double rough = std::max(maximum, 1e-6) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double interval = 10 * power;
    for (double factor : {1.0, 2.0, 5.0})
        if (rough <= factor * power) {
            interval = factor * power;
            break;
        }
    chart->setValueAxis(maximum, interval, (interval >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.1f")) + suffix);
}

// Category labels must differ; a repeated name gets invisible padding.
QStringList distinct(const QStringList &labels)
{
    QStringList out;
    for (QString label : labels) {
        while (out.contains(label))
            label += QChar(0x200B);
        out.append(label);
    }
    return out;
}

} // namespace

TEstadisticas::TEstadisticas(ScreenContext &context, QWidget *parent)
    : SectionScreen(context, parent)
{
    FormCreate();
}

TEstadisticas::~TEstadisticas() = default;

void TEstadisticas::FormCreate()
{
    setUpScreen(this, screens::Statistics);
    setWindowTitle(centreName());

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &TEstadisticas::Timer1Timer);
}

void TEstadisticas::buildWidgets()
{
    QFrame *whole = buildFrame();
    buildRankingPanel(whole);
    buildStudiesJobsPanel(whole);
    buildStudiesJobsLegend();
    m_panel1->hide();
    m_panel2->hide();

    QPushButton *back = make<QPushButton>(QStringLiteral("ButtonRetroEsta"), whole);
    back->setGeometry(100, 700, 113, 33);
    back->setFont(arialPixels(10));
    back->setCursor(Qt::PointingHandCursor);
    back->setText(text(82));
    connect(back, &QPushButton::clicked, this, &TEstadisticas::ButtonRetroEstaClick);

    // The wheel moves the bars wherever the pointer is.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

QFrame *TEstadisticas::buildFrame()
{
    const DataStore &store = m_context.store;

    // The whole window: the floor and the frame strips.
    QFrame *whole = make<QFrame>(QStringLiteral("PanelEstadisticas"), this);
    whole->setGeometry(rect());
    auto *floor = new QLabel(whole);
    floor->setGeometry(whole->rect());
    floor->setPixmap(screenkit::tiledPixmap(whole->size(), store.FloorBitmap));
    const int leftWidth = store.LeftFrameBitmap.isNull() ? 0 : store.LeftFrameBitmap.width();
    const int rightWidth = store.RightFrameBitmap.isNull() ? 0 : store.RightFrameBitmap.width();
    if (leftWidth > 0) {
        auto *left = make<QLabel>(QStringLiteral("TilIzq"), whole);
        left->setGeometry(0, 0, leftWidth, 768);
        left->setPixmap(screenkit::tiledPixmap(left->size(), store.LeftFrameBitmap));
    }
    if (rightWidth > 0) {
        auto *right = make<QLabel>(QStringLiteral("TilDer"), whole);
        right->setGeometry(1024 - rightWidth, 0, rightWidth, 768);
        right->setPixmap(screenkit::tiledPixmap(right->size(), store.RightFrameBitmap));
    }
    if (!store.TopFrameBitmap.isNull()) {
        auto *top = make<QLabel>(QStringLiteral("TilArr"), whole);
        top->setGeometry(0, 0, 1024, store.TopFrameBitmap.height());
        top->setPixmap(QPixmap::fromImage(store.TopFrameBitmap));
    }
    return whole;
}

void TEstadisticas::buildRankingPanel(QFrame *whole)
{
    // Charts A and B.
    m_panel1 = panel(QStringLiteral("PanelEst1"), whole, QRect(100, 160, 824, 500));
    m_title1 = chartLabel(m_components, QStringLiteral("LabelEstadTitulo1"), m_panel1, QRect(16, 10, 780, 26), 14);
    m_title2 = chartLabel(m_components, QStringLiteral("LabelEstadTitulo2"), m_panel1, QRect(16, 470, 780, 22), 10);
    m_title2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_chart = buildChart(QStringLiteral("Chart"), m_panel1, QRect(10, 40, 776, 428),
        chartLook(0.7, {{QString(), QColor(0, 128, 192), QColor(0, 64, 128)}},
            [this](double value) { return StatisticsModel::formatValue(value, m_model.valueFormat()); }));
    m_scroll1 = make<QScrollBar>(QStringLiteral("Scroll1"), m_panel1);
    m_scroll1->setOrientation(Qt::Vertical);
    m_scroll1->setGeometry(792, 40, 20, 428);
    m_scroll1->setRange(1, 1);
    connect(m_scroll1, &QScrollBar::valueChanged, this, &TEstadisticas::Scroll1Change);
}

void TEstadisticas::buildStudiesJobsPanel(QFrame *whole)
{
    // Chart C: studies against jobs.
    m_panel2 = panel(QStringLiteral("PanelEst2"), whole, QRect(70, 90, 884, 600));
    chartLabel(m_components, QStringLiteral("LabelConviene"), m_panel2, QRect(16, 10, 850, 26), 14)
        ->setText(QStringLiteral("Conviene que el rojo (el trabajo) sea superior al verde"));
    BarChartLook look = chartLook(0.8,
        {{QStringLiteral("Estudios"), Qt::green, QColor(0, 128, 0)},
            {QStringLiteral("Trabajo"), Qt::red, QColor(128, 0, 0)}},
        [](double value) { return StatisticsModel::formatValue(value, StatisticsValueFormat::OneDecimal); });
    look.interactive = false;
    m_chart1 = buildChart(QStringLiteral("Chart1"), m_panel2, QRect(10, 44, 600, 512), look);
    m_scroll = make<QScrollBar>(QStringLiteral("Scroll"), m_panel2);
    m_scroll->setOrientation(Qt::Vertical);
    m_scroll->setGeometry(616, 44, 20, 512);
    m_scroll->setRange(1, 1);
    connect(m_scroll, &QScrollBar::valueChanged, this, &TEstadisticas::ScrollChange);
}

BarChart *TEstadisticas::buildChart(const QString &name, QWidget *parent, const QRect &rect, const BarChartLook &look)
{
    if (BarChartFactory made = chartloader::factory()) {
        BarChart *chart = made(look, parent);
        QWidget *view = chart->widget();
        view->setObjectName(name);
        view->setGeometry(rect);
        m_components.insert(name, view);
        return chart;
    }
    // The loader has said why on standard error; the pupil reads it here.
    QLabel *missing = chartLabel(m_components, name, parent, rect, 14);
    missing->setAlignment(Qt::AlignCenter);
    missing->setText(text(688));
    return nullptr;
}

void TEstadisticas::buildStudiesJobsLegend()
{
    // The colour squares with their meaning, then how to read the chart.
    static const struct
    {
        const char *square;
        int top;
        Qt::GlobalColor colour;
        const char *label;
        const char *caption;
    } legend[] = {
        {"ShapeVerde", 56, Qt::green, "LabelVerde", "los estudios"},
        {"ShapeRojo", 86, Qt::red, "LabelRojo", "los puestos de trabajo"},
    };
    for (const auto &entry : legend) {
        QFrame *square = make<QFrame>(QLatin1String(entry.square), m_panel2);
        square->setGeometry(656, entry.top, 16, 16);
        square->setFrameShape(QFrame::Box);
        setColours(square, entry.colour, QColor());
        chartLabel(m_components, QLatin1String(entry.label), m_panel2, QRect(680, entry.top - 2, 190, 22), 10)
            ->setText(QLatin1String(entry.caption));
    }
    chartLabel(m_components, QStringLiteral("LabelExplica0"), m_panel2, QRect(656, 140, 214, 24), 11)
        ->setText(text(233));
    chartLabel(m_components, QStringLiteral("LabelExplica1"), m_panel2, QRect(656, 172, 214, 90), 10)
        ->setText(text(234) + QLatin1Char(' ') + text(235));
    chartLabel(m_components, QStringLiteral("LabelExplica2"), m_panel2, QRect(656, 272, 214, 90), 10)
        ->setText(text(236) + QLatin1Char(' ') + text(237));
    chartLabel(m_components, QStringLiteral("LabelFuente"), m_panel2, QRect(16, 566, 400, 22), 9)
        ->setText(QStringLiteral("Cifras orientativas, no estadísticas oficiales"));
}

void TEstadisticas::setVisible(bool visible)
{
    // A chart that could not be read is not shown.
    if (visible && m_openFailed)
        return;
    SectionScreen::setVisible(visible);
}

bool TEstadisticas::readFamilyFiles(QStringList *families, QStringList *figures)
{
    const QDir folder(m_context.guideFolder);
    for (const auto &[name, lines] :
        {std::pair{QStringLiteral("familias"), families}, std::pair{QStringLiteral("fami_estad.txt"), figures}}) {
        if (!StatisticsModel::readTableFile(folder, name, lines)) {
            m_openFailed = true;
            m_timer->stop();
            if (m_context.dialogs)
                m_context.dialogs->inform(QStringLiteral("No se puede abrir el fichero \"%1\".").arg(name));
            return false;
        }
    }
    return true;
}

void TEstadisticas::reportBadFields(int count)
{
    for (int i = 0; i < count; ++i)
        if (m_context.dialogs)
            m_context.dialogs->inform(QStringLiteral("problema decimales"));
}

void TEstadisticas::beginOpening(bool studiesJobs)
{
    ensureBuilt();
    m_openFailed = false;
    m_timer->stop();
    m_panel1->setVisible(!studiesJobs);
    m_panel2->setVisible(studiesJobs);
}

void TEstadisticas::showFromOpening(QScrollBar *scroll, void (TEstadisticas::*change)())
{
    {
        QSignalBlocker block(scroll);
        scroll->setRange(1, m_model.scrollMaximum());
        scroll->setValue(m_model.openingPosition());
    }
    (this->*change)();
    if (m_model.growing())
        m_timer->start();
}

void TEstadisticas::labelEstad1Click()
{
    beginOpening(false);
    m_model.openCentres(m_context.store, m_context.flags.ChosenGsTitle);
    m_title1->setText(m_context.text(228));
    m_title2->setText(m_context.text(226));
    ButEsta1Click();
}

void TEstadisticas::ButEsta1Click()
{
    ensureBuilt();
    m_panel1->show();
    showFromOpening(m_scroll1, &TEstadisticas::Scroll1Change);
}

void TEstadisticas::labelEstad3Click()
{
    beginOpening(false);
    QStringList families;
    QStringList figures;
    if (!readFamilyFiles(&families, &figures))
        return;
    const int family = m_context.flags.StatisticsFamily;
    reportBadFields(m_model.openFamilies(families, figures, family));
    m_title1->setText(m_context.text(231));
    m_title2->setText(QStringLiteral("%"));
    showFromOpening(m_scroll1, &TEstadisticas::Scroll1Change);
}

void TEstadisticas::labelEstad4Click()
{
    beginOpening(true);
    QStringList families;
    QStringList figures;
    if (!readFamilyFiles(&families, &figures))
        return;
    const int family = m_context.flags.StatisticsFamily;
    reportBadFields(m_model.openStudiesJobs(families, figures, family));
    // Every family on one scale, so that scrolling compares like with like.
    double largest = 0;
    for (int item = 1; item <= m_model.count(); ++item)
        largest = std::max({largest, m_model.value(item), m_model.second(item)});
    // The axis format writes its text as it stands: one "%" is one sign.
    setRoundTicks(m_chart1, std::ceil(largest * 1.15 + 1), QStringLiteral(" %"));
    showFromOpening(m_scroll, &TEstadisticas::ScrollChange);
}

void TEstadisticas::Scroll1Change()
{
    ensureBuilt();
    if (m_model.chart() != StatisticsChart::Centres && m_model.chart() != StatisticsChart::Families)
        return;
    const int position = m_scroll1->value();
    if (!m_chart)
        return;
    const QList<StatisticsBar> bars = m_model.window(position);
    QStringList labels;
    QList<double> values;
    for (const StatisticsBar &bar : bars) {
        labels.append(bar.label);
        values.append(bar.value);
    }
    setRoundTicks(m_chart, m_model.axisMaximum(position), QString());
    m_chart->setBars(distinct(labels), {values});
}

void TEstadisticas::ScrollChange()
{
    ensureBuilt();
    if (m_model.chart() != StatisticsChart::StudiesJobs || !m_chart1)
        return;
    const QList<StatisticsBar> bars = m_model.window(m_scroll->value());
    QStringList labels;
    QList<double> studies;
    QList<double> jobs;
    for (const StatisticsBar &bar : bars) {
        labels.append(bar.label);
        studies.append(bar.value);
        jobs.append(bar.second);
    }
    m_chart1->setBars(distinct(labels), {studies, jobs});
}

void TEstadisticas::showChosenBar()
{
    // The chosen bar is found where it is now, also after a scroll.
    if (m_model.chart() == StatisticsChart::StudiesJobs) {
        const int position = m_scroll->value();
        const int index = m_model.barIndex(position);
        if (index >= 0 && m_chart1) {
            const StatisticsBar bar = m_model.window(position).at(index);
            m_chart1->setValue(0, index, bar.value);
            m_chart1->setValue(1, index, bar.second);
        }
        return;
    }
    const int position = m_scroll1->value();
    const int index = m_model.barIndex(position);
    if (index >= 0 && m_chart)
        m_chart->setValue(0, index, m_model.window(position).at(index).value);
}

void TEstadisticas::Timer1Timer()
{
    ensureBuilt();
    if (!m_model.tick())
        m_timer->stop();
    showChosenBar();
}

void TEstadisticas::FormMouseWheel(int delta)
{
    ensureBuilt();
    const int move = StatisticsModel::wheelPositions(delta);
    if (move == 0)
        return;
    // The scroll bars keep their positions within their ranges.
    m_scroll1->setValue(m_scroll1->value() + move);
    m_scroll->setValue(m_scroll->value() + move);
}

void TEstadisticas::ButtonRetroEstaClick()
{
    m_timer->stop();
    if (Navigator *navigator = m_context.navigator) {
        navigator->hideScreen(screens::Statistics);
        navigator->showScreen(screens::HigherTraining);
    } else {
        hide();
    }
}

bool TEstadisticas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QStringList TEstadisticas::barLabels(const QString &chart) const
{
    const_cast<TEstadisticas *>(this)->ensureBuilt();
    const BarChart *bars = chart == QLatin1String("Chart1") ? m_chart1 : m_chart;
    QStringList labels = bars ? bars->categories() : QStringList();
    for (QString &label : labels)
        label.remove(QChar(0x200B));
    return labels;
}

QList<double> TEstadisticas::barValues(const QString &series) const
{
    const_cast<TEstadisticas *>(this)->ensureBuilt();
    const bool studiesJobs = series == QLatin1String("Series1") || series == QLatin1String("Series2");
    const BarChart *bars = studiesJobs ? m_chart1 : m_chart;
    return bars ? bars->values(series == QLatin1String("Series2") ? 1 : 0) : QList<double>();
}

double TEstadisticas::axisMaximum(const QString &chart) const
{
    const_cast<TEstadisticas *>(this)->ensureBuilt();
    const BarChart *bars = chart == QLatin1String("Chart1") ? m_chart1 : m_chart;
    return bars ? bars->axisMaximum() : 0;
}

QString TEstadisticas::valueText(const QString &series, int index) const
{
    const QList<double> values = barValues(series);
    if (index < 0 || index >= values.size())
        return QString();
    const StatisticsValueFormat format =
        series == QLatin1String("Series3") ? m_model.valueFormat() : StatisticsValueFormat::OneDecimal;
    return StatisticsModel::formatValue(values.at(index), format);
}
