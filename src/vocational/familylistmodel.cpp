#include "vocational/familylistmodel.h"

#include "platform/textfile.h"
#include "vocational/placesmodel.h"

using textfile::trimmedRight;

FamilyList::FamilyList(Icons icons)
    : m_iconTable(icons)
{
}

void FamilyList::fillIcons()
{
    m_icons = familyListIcons(m_rows.size(), m_groupsShown, m_rowFamilies, m_iconTable.backIcon, m_iconTable.laterIcon,
        m_iconTable.group, m_iconTable.family);
}

void FamilyList::showGroups(const QStringList &names)
{
    m_groupsShown = true;
    m_rows = names;
    m_rowFamilies.clear();
    m_titleLines.clear();
    m_hoveredTitle = 0;
    fillIcons();
}

void FamilyList::showFamilies(
    const QString &backRow, const std::array<int, 3> &families, const QStringList &familyNames, int splitFrom)
{
    // Only the families the list shows get a row, so a row always names its
    // own family.
    const int familyCount = int(familyNames.size());
    m_rows = {backRow};
    m_rowFamilies = {0};
    for (int f : families) {
        if (f < 1 || f > familyCount)
            continue;
        m_rows.append(trimmedRight(familyNames.at(f - 1)));
        m_rowFamilies.append(f);
    }
    if (splitFrom > 0) {
        for (int f = splitFrom; f <= familyCount; ++f) {
            m_rows.append(trimmedRight(familyNames.at(f - 1).mid(1)));
            m_rowFamilies.append(f);
        }
    }
    m_groupsShown = false;
    m_titleLines.clear();
    m_hoveredTitle = 0;
    fillIcons();
}

void FamilyList::showTitles(int header, int next, int titleCount)
{
    m_hoveredTitle = 0;
    m_titleLines.clear();
    for (int line = header + 1; line < next && line <= titleCount; ++line)
        m_titleLines.append(line);
}

bool FamilyList::hoverTitle(int row)
{
    if (row < 1 || row > m_titleLines.size() || row == m_hoveredTitle)
        return false;
    m_hoveredTitle = row;
    return true;
}

QRect FamilyList::titleListRect(int titles, int clickY, int familyListTop, int familyListHeight, int panelLeft,
    int panelTop, int listWidth, int titleRowHeight)
{
    const int h = RowHeight;
    const int top0 = (clickY / h) * h + familyListTop + panelTop;
    const int top = clickY < familyListHeight / 2 ? top0 : top0 - h * (titles - 1) - 5;
    return QRect(panelLeft - listWidth, top, listWidth, titles * titleRowHeight + 4);
}
