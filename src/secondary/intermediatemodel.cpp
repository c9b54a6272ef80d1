#include "secondary/intermediatemodel.h"

#include "platform/textfile.h"
#include "store/datastore.h"

using textfile::columns;
using textfile::trimmedRight;

namespace intermediate {

namespace {
int numberIn(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}
} // namespace

QList<FamilyGroup> familyGroups(const DataStore &store)
{
    QList<FamilyGroup> groups;
    for (int g = 1; g <= GroupCount; ++g) {
        const QString line = store.Families.at(29 + g);
        FamilyGroup group;
        group.name = columns(line, 7, line.size()).left(store.ListWidth).trimmed();
        for (int i = 0; i < 3; ++i)
            group.families[size_t(i)] = numberIn(columns(line, 2 * i + 1, 2 * i + 2));
        groups.append(group);
    }
    return groups;
}

int groupIcon(int row)
{
    static constexpr std::array<int, GroupCount> icons{1, 2, 5, 12, 0, 9, 19, 16, 21};
    return row >= 0 && row < GroupCount ? icons[size_t(row)] : 0;
}

int familyIconIndex(int family, int previous)
{
    static constexpr std::array<int, 23> icons{1,  31, 39, 2,  32, 3,  36, 28, 33, 0,  18, 37,
                                               19, 12, 38, 8,  35, 21, 16, 14, 41, 42, 9};
    return family >= 1 && family <= 23 ? icons[size_t(family - 1)] : previous;
}

QList<DetailRow> detailRows(const QStringList &lines, bool plain)
{
    QList<DetailRow> rows;
    bool afterHeading = false;
    for (const QString &text : lines) {
        DetailRow row{text};
        if (!plain) {
            if (text.startsWith(QLatin1Char('-'))) {
                row.heading = true;
                afterHeading = true;
            } else {
                row.bullet = afterHeading && !text.trimmed().isEmpty() && !text.startsWith(QLatin1Char(' '));
            }
        }
        rows.append(row);
    }
    return rows;
}

} // namespace intermediate

using namespace intermediate;

namespace {

constexpr int SplitGroup = 6;

QString sectionHeading(const QString &text, int before)
{
    return (QStringLiteral("** ") + text).left(before) + QStringLiteral(" **");
}

} // namespace

IntermediateModel::IntermediateModel(DataStore &store, PlacesState &places)
    : m_store(store)
    , m_places(store, places, LevelConfig::gm())
    , m_groups(familyGroups(store))
{
    showGroups();
}

void IntermediateModel::fillIcons()
{
    m_icons = familyListIcons(m_rows.size(), m_groupListShown, m_rowFamilies, BackRowIcon, LaterRowIcon,
                              groupIcon, familyIconIndex);
}

void IntermediateModel::showGroups()
{
    m_groupListShown = true;
    m_rows.clear();
    m_rowFamilies.clear();
    for (const FamilyGroup &g : m_groups)
        m_rows.append(g.name);
    m_chosenFamilyRow = -1;
    m_titleLines.clear();
    m_hoveredTitle = 0;
    fillIcons();
}

IntermediateModel::ListClick IntermediateModel::familyListClick(int row)
{
    if (row < 0 || row >= m_rows.size())
        return ListClick::Nothing;
    if (m_groupListShown) {
        const FamilyGroup &group = m_groups.at(row);
        const int familyCount = m_store.GmFamilyCount;
        m_rows = {m_store.text(82)};
        m_rowFamilies = {0};
        for (int f : group.families) {
            if (f < 1 || f > familyCount)
                continue;
            m_rows.append(trimmedRight(m_store.GmFamilies.at(f)));
            m_rowFamilies.append(f);
        }
        // The families after the split (their names begin with "|") join
        // the sixth group.
        int split = -1;
        for (int f = 1; f <= familyCount && split < 0; ++f)
            if (m_store.GmFamilies.at(f).startsWith(QLatin1Char('|')))
                split = f - 1;
        if (row + 1 == SplitGroup && split >= 0) {
            for (int f = split + 1; f <= familyCount; ++f) {
                m_rows.append(trimmedRight(m_store.GmFamilies.at(f).mid(1)));
                m_rowFamilies.append(f);
            }
        }
        m_groupListShown = false;
        m_chosenFamilyRow = -1;
        fillIcons();
        return ListClick::Families;
    }
    if (row == 0) {
        showGroups();
        return ListClick::Back;
    }
    m_chosenFamilyRow = row;
    m_hoveredTitle = 0;
    const int family = m_rowFamilies.value(row);
    const int header = m_store.GmFamilyStarts.at(family);
    int next = m_store.GmFamilyStarts.at(family + 1);
    if (next <= header)
        next = m_store.GmTitleCount + 1;
    m_titleLines.clear();
    for (int line = header + 1; line < next && line <= m_store.GmTitleCount; ++line)
        m_titleLines.append(line);
    return ListClick::Titles;
}

QStringList IntermediateModel::titleRows() const
{
    QStringList rows;
    for (int line : m_titleLines)
        rows.append(m_store.GmTitles.at(line));
    return rows;
}

QRect IntermediateModel::titleListRect(int titles, int clickY, int familyListTop, int familyListHeight, int panelLeft,
                                       int panelTop, int listWidth, int titleRowHeight)
{
    const int h = FamilyRowHeight;
    const int top0 = (clickY / h) * h + familyListTop + panelTop;
    const int top = clickY < familyListHeight / 2 ? top0 : top0 - h * (titles - 1) - 5;
    return QRect(panelLeft - listWidth, top, listWidth, titles * titleRowHeight + 4);
}

QStringList IntermediateModel::explanation(int title) const
{
    QStringList rows{QString()};
    for (int line = 1; line <= 5; ++line)
        rows.append(m_store.GmTitleBlocks.at(title, line));
    return rows;
}

bool IntermediateModel::hoverTitle(int row)
{
    if (row < 1 || row > m_titleLines.size() || row == m_hoveredTitle)
        return false;
    m_hoveredTitle = row;
    return true;
}

bool IntermediateModel::chooseTitle(int row)
{
    if (row < 0 || row >= m_titleLines.size())
        return false;
    m_chosenTitle = m_titleLines.at(row);
    return true;
}

bool IntermediateModel::chooseTitleFromGrid(int title)
{
    if (title < 1 || title > m_store.GmTitleCount)
        return false;
    m_chosenTitle = title;
    return true;
}

QString IntermediateModel::chosenTitleName() const
{
    return trimmedRight(m_store.GmTitles.at(m_chosenTitle));
}

std::array<bool, 20> IntermediateModel::stars() const
{
    return m_places.starredCommunities(m_chosenTitle);
}

QStringList IntermediateModel::requirementLines() const
{
    QStringList lines;
    const int count = qBound(0, m_store.InfoTextCount, TextTable::lastSlot);
    for (int l = 1; l <= count; ++l) {
        const QString line = m_store.InfoTexts.at(l);
        if (line.startsWith(QStringLiteral("17")))
            lines.append(columns(line, 3, 60));
    }
    return lines;
}

QStringList IntermediateModel::jobLines() const
{
    QStringList lines;
    for (int l = 1; l <= 5; ++l)
        lines.append(m_store.GmTitleBlocks.at(m_chosenTitle, l));
    return lines;
}

QStringList IntermediateModel::subjectLines() const
{
    QStringList lines{m_store.GmTitleBlocks.at(m_chosenTitle, 6)};
    // Line 6 stands apart unless line 7 is blank itself.
    if (!m_store.GmTitleBlocks.at(m_chosenTitle, 7).trimmed().isEmpty())
        lines.append(QString());
    for (int l = 7; l <= 25; ++l)
        lines.append(m_store.GmTitleBlocks.at(m_chosenTitle, l));
    return lines;
}

std::optional<PrintJob> IntermediateModel::placesPrint() const
{
    const std::optional<QList<PlaceRow>> rows = m_places.chosenPlaceRows();
    if (!rows)
        return std::nullopt;
    PrintJob job;
    job.title = ((m_store.text(289) + QStringLiteral(": ")).left(32) + m_places.chosenPlaceTitle() + QStringLiteral(" - ")
                 + m_store.text(113))
                    .left(PrintJob::LineWidth);
    for (const PlaceRow &row : *rows)
        job.lines.append((row.column1.left(44) + row.column2).left(PrintJob::LineWidth));
    job.layout = PrintLayout::Columns;
    return job;
}

std::optional<PrintJob> IntermediateModel::titleDossier()
{
    PlacesState &state = m_places.state();
    PrintJob job;
    job.title = (chosenTitleName() + QStringLiteral(" (") + m_store.text(113) + QLatin1Char(')')).left(PrintJob::LineWidth);
    QStringList &lines = job.lines;
    const auto add = [&lines](const QString &line) { lines.append(line.left(PrintJob::LineWidth)); };

    lines.append(sectionHeading(m_store.text(29), 35).left(38));
    job.boldLines.insert(int(lines.size()));
    for (const QString &l : requirementLines())
        add(l);

    add(QString());
    add(sectionHeading(m_store.text(199), 28).left(31));
    job.boldLines.insert(int(lines.size()));
    for (const QString &l : jobLines())
        add(l);

    add(QString());
    add(sectionHeading(m_store.text(312), 33).left(36));
    job.boldLines.insert(int(lines.size()));
    for (int l = 6; l <= 25; ++l)
        add(m_store.GmTitleBlocks.at(m_chosenTitle, l));
    for (int dropped = 0; dropped < 11 && !lines.isEmpty() && lines.constLast().trimmed().isEmpty(); ++dropped)
        lines.removeLast();

    add(QString(34, QLatin1Char('_')));
    add(QString());
    add(QLatin1Char('-') + m_store.text(317).toUpper());
    add(QString());

    QList<int> communities;
    if (state.PrintSelectionMode) {
        communities = state.PrintCommunities.mid(0, state.PrintCommunityCount);
    } else {
        for (int c = 1; c <= 19; ++c)
            communities.append(c);
    }
    for (int c : communities) {
        const QStringList centres = m_places.titlePrintLines(c, m_chosenTitle);
        if (!centres.isEmpty())
            job.boldLines.insert(int(lines.size()) + 1);
        lines += centres;
    }

    // Too long: the pupil picks communities first. A list that passes the
    // print buffer asks as well, whatever was picked.
    const bool allCommunities = communities.size() == 19;
    if ((allCommunities && lines.size() > LongTitlePrintLines) || lines.size() > PrintJob::MaxLines) {
        state.PrintSelectionMode = true;
        state.PrintCommunities.clear();
        state.PrintCommunityCount = 0;
        return std::nullopt;
    }
    state.cancelChoice();
    job.layout = PrintLayout::Columns;
    return job;
}

BackStep IntermediateModel::backStep(bool placesMode, bool localitiesListed, int provinceCount, bool mapShown)
{
    if (placesMode) {
        if (localitiesListed && provinceCount > 1)
            return BackStep::Provinces;
        return mapShown ? BackStep::StartFromPlaces : BackStep::MapFromPlace;
    }
    return mapShown ? BackStep::TitlesFromMap : BackStep::StartFromTitles;
}
