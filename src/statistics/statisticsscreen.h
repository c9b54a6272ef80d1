#pragma once

#include "screenkit/sectionscreen.h"
#include "statistics/statisticsmodel.h"

#include <QHash>
#include <QWidget>

class BarChart;
struct BarChartLook;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

// The statistics window over the higher-training screen: three horizontal
// bar charts of the GS titles (centres per title, a percentage per family,
// studies against jobs per family). The higher-training screen calls one of
// the three chart slots and then shows the window. The data and the grow
// animation live in StatisticsModel; this widget owns the timer and draws.
// The charts come from the charts module, loaded when the window is first
// built; without it the window says so in their place.
class TEstadisticas : public SectionScreen
{
    Q_OBJECT
public:
    explicit TEstadisticas(ScreenContext &context, QWidget *parent = nullptr);
    ~TEstadisticas() override;

    StatisticsModel &model() { return m_model; }
    QTimer *timer() const { return m_timer; }
    // The bars a chart series shows now: its category labels and values.
    QStringList barLabels(const QString &chart) const;
    QList<double> barValues(const QString &series) const;
    double axisMaximum(const QString &chart) const;
    // The text beside a bar of a series, as the chart draws it.
    QString valueText(const QString &series, int index) const;

    // The widgets and charts are built when first shown or used.
    void setVisible(bool visible) override;

public slots:
    void labelEstad1Click(); // centres per GS title
    void labelEstad3Click(); // percentage per family, ranked
    void labelEstad4Click(); // studies against jobs per family
    void ButEsta1Click();
    void Scroll1Change();
    void ScrollChange();
    void Timer1Timer();
    void FormMouseWheel(int delta);
    void ButtonRetroEstaClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildWidgets() override;
    QFrame *buildFrame(); // the whole window's panel, with the floor and frame
    void buildRankingPanel(QFrame *whole);
    void buildStudiesJobsPanel(QFrame *whole);
    void buildStudiesJobsLegend();
    // The chart `name` at `rect` of `parent`, or the words saying that the
    // charts cannot be shown there (and null) when the module is missing.
    BarChart *buildChart(const QString &name, QWidget *parent, const QRect &rect, const BarChartLook &look);
    // The first steps of opening a chart: the widgets built, the growing
    // stopped, its panel shown (the second one for studies against jobs) and
    // the other hidden.
    void beginOpening(bool studiesJobs);
    // The last ones: the scroll bar at the model's opening place, the bars
    // drawn by `change`, the growing started when the model grows.
    void showFromOpening(QScrollBar *scroll, void (TEstadisticas::*change)());
    bool readFamilyFiles(QStringList *families, QStringList *figures);
    void reportBadFields(int count);
    void showChosenBar();

    StatisticsModel m_model;
    bool m_openFailed = false;

    QFrame *m_panel1 = nullptr;
    QFrame *m_panel2 = nullptr;
    QLabel *m_title1 = nullptr;
    QLabel *m_title2 = nullptr;
    QScrollBar *m_scroll1 = nullptr;
    QScrollBar *m_scroll = nullptr;
    QTimer *m_timer = nullptr;

    // Owned by their widgets; null without the charts module.
    BarChart *m_chart = nullptr;  // "Chart", one set: "Series3"
    BarChart *m_chart1 = nullptr; // "Chart1", studies "Series1" and jobs "Series2"
};
