#pragma once

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct DataStore;

// The three charts of the statistics screen.
enum class StatisticsChart {
    None,
    Centres,     // how many centres teach each GS title, ranked
    Families,    // studies percentage per professional family, ranked
    StudiesJobs, // per family, studies against jobs, in family order
};

// How a chart writes the value beside each bar.
enum class StatisticsValueFormat {
    Plain,        // whole numbers (the centre counts)
    WholePercent, // "14 %"
    OneDecimal,   // "13,9 %"
};

// One bar (or pair of bars) of the visible window.
struct StatisticsBar
{
    int item = 0;      // position in the chart's list, 1-based
    QString label;     // left-axis text
    double value = 0;  // first series (the only one of charts A and B)
    double second = 0; // second series (chart C: jobs)
};

// The data behind the statistics screen: the chart's items, the window of
// bars the scroll position shows and the grow animation of the chosen bar.
// Items are 1-based; the screen renders window() and calls tick() every 50 ms.
class StatisticsModel
{
public:
    static constexpr int Capacity = 170;

    // The lines up to the first one that is empty after removing blanks, at
    // most 170, as they stand: the figures' columns count from the line's start.
    static QStringList tableLines(const QStringList &lines);
    // Reads "familias" or "fami_estad.txt" no further than tableLines looks:
    // 170 lines, each cut to 256 characters. False when it cannot be read.
    static bool readTableFile(const QDir &folder, const QString &name, QStringList *lines);
    // A decimal number with a point, blanks around it allowed; nothing else.
    static std::optional<double> parseDecimal(const QString &field);
    // The grow step for a target value.
    static double growStep(double target, bool percent);
    // Scroll positions one wheel turn moves: one notch up is one bar up.
    static int wheelPositions(int delta);
    static QString formatValue(double value, StatisticsValueFormat format);

    // Chart A: centres per GS title from the store's "datluggs" blocks and "fp".
    void openCentres(const DataStore &store, int chosenGsTitle);
    // Charts B and C from the lines of "familias" and "fami_estad.txt".
    // Return how many fields were not numbers (each keeps its family's
    // previous value, 0 at first).
    int openFamilies(const QStringList &familyLines, const QStringList &figureLines, int family);
    int openStudiesJobs(const QStringList &familyLines, const QStringList &figureLines, int family);

    StatisticsChart chart() const { return m_chart; }
    bool percent() const { return m_chart == StatisticsChart::Families || m_chart == StatisticsChart::StudiesJobs; }
    StatisticsValueFormat valueFormat() const;
    int count() const { return int(m_items.size()); }
    const QString &name(int item) const;
    double value(int item) const;
    double second(int item) const;
    // Position of an item after ranking, looked up by its number before (the
    // GS title's line in "fp", the family's line); 0 when it has none.
    int positionOf(int original) const;
    int chosen() const { return m_chosen; }

    int windowSize() const;    // W: 8 (A, B) or 6 (C)
    int scrollMaximum() const; // n - W, at least 1
    int openingPosition() const { return m_opening; }
    // Bars for positions p..p+W (those that exist), bottom bar first: the
    // top bar is item p. The chosen bar shows its animated value.
    QList<StatisticsBar> window(int position) const;
    // Bottom-axis maximum of charts A and B: room past the top bar's value.
    double axisMaximum(int position) const;
    // Index in window(position) of the chosen item's bar; -1 when not shown.
    int barIndex(int position) const;

    // The grow animation of the chosen bar.
    bool growing() const { return m_growing; }
    int phase() const { return m_phase; }
    double step() const { return m_step; }
    // One 50 ms tick; false once the animation has ended.
    bool tick();

private:
    struct Item
    {
        QString name;
        double value = 0;
        double second = 0;
        int original = 0;
    };
    int readFigures(const QStringList &familyLines, const QStringList &figureLines);
    void start(int chosen);

    StatisticsChart m_chart = StatisticsChart::None;
    std::vector<Item> m_items;
    std::vector<int> m_positions; // by original number
    int m_chosen = 0;
    int m_opening = 1;
    // Last good readings per family line, kept from one opening to the next.
    std::vector<double> m_familyStudies = std::vector<double>(Capacity + 1, 0.0);
    std::vector<double> m_familyJobs = std::vector<double>(Capacity + 1, 0.0);

    bool m_growing = false;
    int m_phase = 0;
    double m_target = 0;
    double m_grow = 0;
    double m_step = 0;
    double m_shownValue = 0;
    double m_shownSecond = 0;
};
