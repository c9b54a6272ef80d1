#include "chartsmodule/barchartview.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QValueAxis>

namespace chartsmodule {
namespace {

// A chart whose bars carry their value at the end, in the text the program
// gives for it.
class BarChartView : public QChartView, public BarChart
{
public:
    BarChartView(const BarChartLook &look, QWidget *parent)
        : QChartView(new QChart, parent)
        , m_font(look.font)
        , m_valueText(look.valueText)
    {
        QChart *bars = chart();
        bars->setAnimationOptions(QChart::NoAnimation);
        bars->legend()->hide();
        bars->setBackgroundRoundness(0);
        bars->setLocale(look.locale);
        bars->setLocalizeNumbers(true);
        bars->setMargins(QMargins(4, 4, 40, 4));
        m_left = new QBarCategoryAxis(bars);
        m_left->setLabelsFont(look.font);
        m_bottom = new QValueAxis(bars);
        m_bottom->setLabelsFont(look.font);
        m_bottom->setLabelFormat(QStringLiteral("%.0f"));
        m_bottom->setMin(0);
        bars->addAxis(m_left, Qt::AlignLeft);
        bars->addAxis(m_bottom, Qt::AlignBottom);
        setRenderHint(QPainter::Antialiasing);
        setInteractive(look.interactive);

        m_series = new QHorizontalBarSeries(bars);
        m_series->setBarWidth(look.barWidth);
        for (const BarSetLook &setLook : look.sets) {
            auto *set = new QBarSet(setLook.name, m_series);
            set->setColor(setLook.colour);
            set->setBorderColor(setLook.border);
            m_series->append(set);
            m_sets.append(set);
        }
        bars->addSeries(m_series);
        m_series->attachAxis(m_left);
        m_series->attachAxis(m_bottom);
    }

    QWidget *widget() override { return this; }

    void setBars(const QStringList &categories, const QList<QList<double>> &values) override
    {
        for (QBarSet *set : std::as_const(m_sets))
            set->remove(0, set->count());
        m_left->setCategories(categories);
        for (int s = 0; s < m_sets.size() && s < values.size(); ++s)
            m_sets.at(s)->append(values.at(s));
        viewport()->update();
    }

    void setValue(int set, int index, double value) override
    {
        if (set < 0 || set >= m_sets.size() || index < 0 || index >= m_sets.at(set)->count())
            return;
        m_sets.at(set)->replace(index, value);
        viewport()->update();
    }

    void setValueAxis(double maximum, double interval, const QString &labelFormat) override
    {
        m_bottom->setRange(0, maximum);
        m_bottom->setTickType(QValueAxis::TicksDynamic);
        m_bottom->setTickAnchor(0);
        m_bottom->setTickInterval(interval);
        m_bottom->setLabelFormat(labelFormat);
    }

    QStringList categories() const override { return m_left->categories(); }

    QList<double> values(int set) const override
    {
        QList<double> out;
        if (set < 0 || set >= m_sets.size())
            return out;
        const QBarSet *bars = m_sets.at(set);
        for (int i = 0; i < bars->count(); ++i)
            out.append(bars->at(i));
        return out;
    }

    double axisMaximum() const override { return m_bottom->max(); }

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override
    {
        QChartView::drawForeground(painter, rect);
        const int setCount = int(m_sets.size());
        if (!m_valueText || setCount == 0)
            return;
        painter->save();
        painter->setFont(m_font);
        painter->setPen(Qt::black);
        const QFontMetrics metrics(painter->font());
        // Each category's band holds the sets side by side, the first lowest.
        const qreal band = m_series->barWidth();
        for (int s = 0; s < setCount; ++s) {
            const QBarSet *set = m_sets.at(s);
            for (int i = 0; i < set->count(); ++i) {
                const double value = set->at(i);
                const qreal y = i - band / 2 + band * (s + 0.5) / setCount;
                const QPointF end = chart()->mapToScene(chart()->mapToPosition(QPointF(value, y), m_series));
                const QString text = m_valueText(value);
                painter->drawText(QPointF(end.x() + 4, end.y() + metrics.ascent() / 2.0 - 1), text);
            }
        }
        painter->restore();
    }

private:
    QFont m_font;
    std::function<QString(double)> m_valueText;
    QBarCategoryAxis *m_left = nullptr;
    QValueAxis *m_bottom = nullptr;
    QHorizontalBarSeries *m_series = nullptr;
    QList<QBarSet *> m_sets;
};

} // namespace

BarChart *makeBarChart(const BarChartLook &look, QWidget *parent)
{
    return new BarChartView(look, parent);
}

} // namespace chartsmodule
