#pragma once

#include "store/textsource.h"
#include "vocational/placesmodel.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <utility>

struct DataStore;

// The family list (ListPreFam) of the intermediate and higher FP screens:
// the family groups, or the families of one group behind a back row, then
// the titles of the family chosen in it and the title under the pointer.
// The screens' models say where their groups, families and titles come from.
class FamilyList
{
public:
    // The icons of the rows (see familyListIcons in placesmodel.h).
    struct Icons
    {
        int backIcon = 0;
        int laterIcon = 0;
        int (*group)(int row) = nullptr;
        int (*family)(int family, int previous) = nullptr;
    };

    explicit FamilyList(Icons icons);

    bool groupsShown() const { return m_groupsShown; }
    const QStringList &rows() const { return m_rows; }
    const QList<int> &icons() const { return m_icons; }
    // The family of a row of a group's list (0 for the back row).
    int rowFamily(int row) const { return m_rowFamilies.value(row); }
    const QList<int> &titleLines() const { return m_titleLines; }
    int hoveredTitle() const { return m_hoveredTitle; }

    // The groups, by name; no family and no titles chosen.
    void showGroups(const QStringList &names);
    // A group's list: `backRow`, then each of `families` that names one of
    // `familyNames` (family f is entry f - 1), then from family `splitFrom`
    // (0: none) to the last the families after the split, named without
    // their first character.
    void showFamilies(
        const QString &backRow, const std::array<int, 3> &families, const QStringList &familyNames, int splitFrom);
    // The titles of a family: the lines after its header line up to the
    // line before `next`, none past `titleCount`.
    void showTitles(int header, int next, int titleCount);
    // The pointer over title row `row` (1-based); true when it is another
    // title of the list.
    bool hoverTitle(int row);

    // Where the titles list goes: `listWidth` left of the selection panel,
    // from the clicked row downwards in the upper half of the family list,
    // else upwards.
    static QRect titleListRect(int titles, int clickY, int familyListTop, int familyListHeight, int panelLeft,
        int panelTop, int listWidth, int titleRowHeight);

    static constexpr int RowHeight = 33;

private:
    void fillIcons();

    Icons m_iconTable;
    bool m_groupsShown = true;
    QStringList m_rows;
    QList<int> m_rowFamilies;
    QList<int> m_icons;
    QList<int> m_titleLines;
    int m_hoveredTitle = 0;
};

// What the intermediate and higher models share: the store, the places
// engine of their level and the family list with the titles of a family.
class FamilyTitlesModel
{
public:
    PlacesEngine &places() { return m_places; }

    // --- The group and family list (ListPreFam) -----------------------------
    bool groupListShown() const { return m_list.groupsShown(); }
    const QStringList &familyListRows() const { return m_list.rows(); }
    const QList<int> &rowIcons() const { return m_list.icons(); }
    // The family of a family row (row 0 is the back row: 0).
    int rowFamily(int row) const { return m_list.rowFamily(row); }
    // What a click on a row of the list shown does.
    enum class ListClick { Nothing, Families, Back, Titles };
    // The family groups, none chosen.
    virtual void showGroups() = 0;
    // A click on row `row` of the list shown (rows past the end do nothing).
    virtual ListClick familyListClick(int row) = 0;

    // --- The titles of the chosen family ------------------------------------
    const QList<int> &titleLines() const { return m_list.titleLines(); }
    virtual QStringList titleRows() const = 0;
    // What shows under the titles while the pointer is over title `title`.
    virtual QStringList titlePreview(int title) const = 0;
    // Hover on title row `row` (1-based); true when another title's preview shows.
    bool hoverTitle(int row) { return m_list.hoverTitle(row); }
    int hoveredTitleRow() const { return m_list.hoveredTitle(); }
    // A row of the title list (0-based), or the title picked in the centres
    // grid. False when neither names a title.
    virtual bool chooseTitle(int row) = 0;
    virtual bool chooseTitleFromGrid(int title) = 0;
    virtual QString chosenTitleName() const = 0;

    // --- Printing -----------------------------------------------------------
    // The centres of the place chosen in the places view, or nothing when no
    // place is chosen.
    std::optional<PrintJob> placesPrint() const { return m_places.placesPrint(); }

protected:
    FamilyTitlesModel(DataStore &store, PlacesState &places, LevelConfig level, FamilyList::Icons icons)
        : m_store(store)
        , m_text(store)
        , m_places(store, places, std::move(level))
        , m_list(icons)
    {
    }
    virtual ~FamilyTitlesModel() = default;

    DataStore &m_store;
    TextSource m_text; // the texts of the store
    PlacesEngine m_places;
    FamilyList m_list;
};
