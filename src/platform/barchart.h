#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What the charts module offers the program: horizontal bar charts, each a
// widget of its own. The module is a library of its own, loaded the first
// time a chart is made, so that Qt Charts and the OpenGL libraries it pulls
// in cost nothing at start-up. Only plain data and Qt types cross between
// them: the module needs nothing of the program.

// One set of bars: its name, fill and border.
struct BarSetLook
{
    QString name;
    QColor colour;
    QColor border;
};

// How a chart looks, fixed when it is made.
struct BarChartLook
{
    QFont font;             // of the axis labels and of the values beside the bars
    QLocale locale;         // numbers on the value axis
    qreal barWidth = 0.8;   // of a category's band, shared by its sets
    QList<BarSetLook> sets; // one or two, side by side, the first lowest
    bool interactive = true;
    // The text drawn at the end of each bar; no text when empty.
    std::function<QString(double)> valueText;
};

// A chart without legend or animation: the categories on the left, from
// the bottom up, and the values along the bottom from 0.
class BarChart
{
public:
    virtual ~BarChart() = default;
    // The chart's widget, a child of the parent it was made with, which
    // owns it (and with it this chart).
    virtual QWidget *widget() = 0;
    // Every bar anew: one list of values per set, as many as categories.
    virtual void setBars(const QStringList &categories, const QList<QList<double>> &values) = 0;
    // One bar's value.
    virtual void setValue(int set, int index, double value) = 0;
    // The value axis from 0 to `maximum`, ticks every `interval` from 0, the
    // labels written by the printf-like `labelFormat` ("%.0f %").
    virtual void setValueAxis(double maximum, double interval, const QString &labelFormat) = 0;

    virtual QStringList categories() const = 0;
    virtual QList<double> values(int set) const = 0;
    virtual double axisMaximum() const = 0;
};

// The module's only exported function,
// `BarChart *tramvelBarChart1(const BarChartLook &look, QWidget *parent)`.
// The number changes with BarChart or BarChartLook, so that a module left
// over from another build is refused instead of called through the wrong
// layout.
inline constexpr char kBarChartEntry[] = "tramvelBarChart1";
using BarChartFactory = BarChart *(*)(const BarChartLook &look, QWidget *parent);
