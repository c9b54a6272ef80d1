#include "statistics/statisticsmodel.h"

#include "platform/datafiles.h"

#include "platform/textfile.h"
#include "store/datastore.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr int NameWidthCentres = 55;
constexpr int NameWidthFamilies = 60;

const QLocale &spanish()
{
    static const QLocale locale(QLocale::Spanish, QLocale::Spain);
    return locale;
}

// Highest first; equal values keep their order.
template <typename T, typename Key> void rankDescending(std::vector<T> &items, Key key)
{
    std::stable_sort(items.begin(), items.end(), [&](const auto &a, const auto &b) { return key(a) > key(b); });
}

} // namespace

bool StatisticsModel::readTableFile(const QDir &folder, const QString &name, QStringList *lines)
{
    return datafiles::readLinesUpTo(folder, name, {Capacity, 256}, lines);
}

QStringList StatisticsModel::tableLines(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty() || out.size() == Capacity)
            break;
        out.append(line);
    }
    return out;
}

std::optional<double> StatisticsModel::parseDecimal(const QString &field)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = field.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double StatisticsModel::growStep(double t, bool percent)
{
    if (percent) {
        if (t <= 0.5)
            return 0.01;
        if (t <= 1)
            return 0.05;
        if (t <= 3)
            return 0.1;
        if (t <= 5)
            return 0.2;
        if (t <= 7)
            return 0.3;
        if (t <= 9)
            return 0.4;
        if (t <= 11)
            return 0.5;
        return 0.6;
    }
    if (t <= 2)
        return 0.2;
    if (t <= 5)
        return 1;
    if (t <= 50)
        return 2;
    if (t <= 100)
        return 5;
    if (t <= 200)
        return 10;
    if (t <= 500)
        return 15;
    if (t <= 800)
        return 20;
    return 50;
}

int StatisticsModel::wheelPositions(int delta)
{
    return -(delta / 120);
}

QString StatisticsModel::formatValue(double value, StatisticsValueFormat format)
{
    switch (format) {
    case StatisticsValueFormat::WholePercent:
        return spanish().toString(std::round(value), 'f', 0) + QStringLiteral(" %");
    case StatisticsValueFormat::OneDecimal:
        return spanish().toString(std::round(value * 10) / 10, 'f', 1) + QStringLiteral(" %");
    case StatisticsValueFormat::Plain:
        break;
    }
    return spanish().toString(std::round(value), 'f', 0);
}

StatisticsValueFormat StatisticsModel::valueFormat() const
{
    switch (m_chart) {
    case StatisticsChart::Families:
        return StatisticsValueFormat::WholePercent;
    case StatisticsChart::StudiesJobs:
        return StatisticsValueFormat::OneDecimal;
    default:
        return StatisticsValueFormat::Plain;
    }
}

const QString &StatisticsModel::name(int item) const
{
    static const QString none;
    return item >= 1 && item <= count() ? m_items[size_t(item - 1)].name : none;
}

double StatisticsModel::value(int item) const
{
    return item >= 1 && item <= count() ? m_items[size_t(item - 1)].value : 0.0;
}

double StatisticsModel::second(int item) const
{
    return item >= 1 && item <= count() ? m_items[size_t(item - 1)].second : 0.0;
}

int StatisticsModel::positionOf(int original) const
{
    return original >= 0 && size_t(original) < m_positions.size() ? m_positions[size_t(original)] : 0;
}

void StatisticsModel::openCentres(const DataStore &store, int chosenGsTitle)
{
    m_chart = StatisticsChart::Centres;

    // Every centre record of the four place files counts once for each title it lists.
    std::vector<int> counts(Capacity + 1, 0);
    const int centreCounts[] = {
        store.PlaceCentreCount1, store.PlaceCentreCount2, store.PlaceCentreCount3, store.PlaceCentreCount4};
    for (int file = 1; file <= 4; ++file) {
        const CentreTitleBlock &block = store.CentreGsTitles.at(file);
        for (int record = 1; record <= centreCounts[file - 1]; ++record)
            for (int k = 1; k <= block.count(record); ++k) {
                const int title = block.title(record, k);
                if (title >= 1 && title <= Capacity)
                    ++counts[size_t(title)];
            }
    }

    const int titles = std::clamp(store.GsTitleCount, 0, Capacity);
    m_items.clear();
    for (int t = 1; t <= titles; ++t) {
        Item item;
        item.name = store.GsTitles.at(t).trimmed().left(NameWidthCentres);
        item.value = counts[size_t(t)];
        item.original = t;
        m_items.push_back(item);
    }
    rankDescending(m_items, [](const Item &item) { return item.value; });
    // Family headers are no titles. Positions are counted after they leave, so
    // that a title nobody teaches is still found at its place in the list.
    std::erase_if(m_items, [](const Item &item) { return item.name.startsWith(QLatin1Char('-')); });
    m_positions.assign(Capacity + 1, 0);
    for (size_t i = 0; i < m_items.size(); ++i)
        m_positions[size_t(m_items[i].original)] = int(i) + 1;

    // The bars stand a little longer than the counts.
    for (Item &item : m_items)
        item.value = std::round(item.value * 1.05);
    start(positionOf(chosenGsTitle));
}

int StatisticsModel::readFigures(const QStringList &familyLines, const QStringList &figureLines)
{
    const QStringList names = tableLines(familyLines);
    const QStringList figures = tableLines(figureLines);
    int bad = 0;
    m_items.clear();
    for (int f = 1; f <= figures.size(); ++f) {
        // A field that is not a number keeps what this family had before.
        const QString &line = figures.at(f - 1);
        if (const auto studies = parseDecimal(textfile::columns(line, 1, 5)))
            m_familyStudies[size_t(f)] = *studies;
        else
            ++bad;
        if (const auto jobs = parseDecimal(textfile::columns(line, 6, 10)))
            m_familyJobs[size_t(f)] = *jobs;
        else
            ++bad;
        Item item;
        item.name = names.value(f - 1).trimmed().mid(1).left(NameWidthFamilies);
        item.value = m_familyStudies[size_t(f)];
        item.second = m_familyJobs[size_t(f)];
        item.original = f;
        m_items.push_back(item);
    }
    return bad;
}

int StatisticsModel::openFamilies(const QStringList &familyLines, const QStringList &figureLines, int family)
{
    m_chart = StatisticsChart::Families;
    const int bad = readFigures(familyLines, figureLines);
    rankDescending(m_items, [](const Item &item) { return item.value; });
    m_positions.assign(Capacity + 1, 0);
    for (size_t i = 0; i < m_items.size(); ++i)
        m_positions[size_t(m_items[i].original)] = int(i) + 1;
    start(positionOf(std::clamp(family, 1, std::max(1, count()))));
    return bad;
}

int StatisticsModel::openStudiesJobs(const QStringList &familyLines, const QStringList &figureLines, int family)
{
    m_chart = StatisticsChart::StudiesJobs;
    const int bad = readFigures(familyLines, figureLines);
    m_positions.assign(Capacity + 1, 0);
    for (size_t i = 0; i < m_items.size(); ++i)
        m_positions[i + 1] = int(i) + 1;
    start(positionOf(std::clamp(family, 1, std::max(1, count()))));
    return bad;
}

void StatisticsModel::start(int chosen)
{
    // A title or family that is not in the list centres the first bar.
    m_chosen = count() == 0 ? 0 : (chosen >= 1 && chosen <= count() ? chosen : 1);
    const int half = windowSize() / 2;
    m_opening = std::clamp(m_chosen - half, 1, scrollMaximum());
    m_phase = 0;
    m_target = value(m_chosen);
    m_grow = 0;
    m_step = growStep(m_target, percent());
    m_shownValue = value(m_chosen);
    m_shownSecond = second(m_chosen);
    m_growing = m_chosen > 0;
}

int StatisticsModel::windowSize() const
{
    return m_chart == StatisticsChart::StudiesJobs ? 6 : 8;
}

int StatisticsModel::scrollMaximum() const
{
    return std::max(1, count() - windowSize());
}

QList<StatisticsBar> StatisticsModel::window(int position) const
{
    QList<StatisticsBar> bars;
    if (count() == 0)
        return bars;
    const int top = std::clamp(position, 1, scrollMaximum());
    const int bottom = std::min(top + windowSize(), count());
    for (int item = bottom; item >= top; --item) {
        StatisticsBar bar;
        bar.item = item;
        bar.label = m_chart == StatisticsChart::StudiesJobs ? name(item)
                                                            : QString::number(item) + QStringLiteral(".-") + name(item);
        bar.value = item == m_chosen ? m_shownValue : value(item);
        bar.second = item == m_chosen ? m_shownSecond : second(item);
        bars.append(bar);
    }
    return bars;
}

double StatisticsModel::axisMaximum(int position) const
{
    const int top = std::clamp(position, 1, scrollMaximum());
    return (percent() ? 5 : 20) + 1.2 * value(top);
}

int StatisticsModel::barIndex(int position) const
{
    const QList<StatisticsBar> bars = window(position);
    for (int i = 0; i < bars.size(); ++i)
        if (bars.at(i).item == m_chosen)
            return i;
    return -1;
}

bool StatisticsModel::tick()
{
    if (!m_growing)
        return false;
    if (m_chart != StatisticsChart::StudiesJobs) {
        // The bar grows twice.
        if (m_grow <= m_target) {
            m_shownValue = m_grow;
        } else {
            m_shownValue = m_target;
            if (m_phase == 0) {
                m_phase = 1;
                m_grow = 0;
            } else {
                m_phase = 0;
                m_growing = false;
            }
        }
    } else if (m_phase == 0) {
        // Studies first, then jobs, at the step of the studies value.
        if (m_grow <= m_target) {
            m_shownValue = m_grow;
        } else {
            m_shownValue = m_target;
            m_phase = 1;
            m_grow = 0;
        }
    } else {
        const double jobs = second(m_chosen);
        if (m_grow <= jobs) {
            m_shownSecond = m_grow;
        } else {
            m_shownSecond = jobs;
            m_phase = 0;
            m_growing = false;
        }
    }
    m_grow += m_step;
    return m_growing;
}
