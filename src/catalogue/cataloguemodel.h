#pragma once

#include "print/printjob.h"
#include "store/textsource.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

struct DataStore;

namespace catalogue {

constexpr int ListCount = 5; // degrees, GS, GM, PCPI, certificates
constexpr int FamilyItemHeight = 30;
constexpr int ListItemHeight = 14;
constexpr QSize PaneSize{325, 217};
constexpr QSize CloseButtonSize{49, 25};

// The number of a professional family's code: "1".."9" their digit, "A".."Q"
// 10..26; any other character 0, which no entry carries.
int familyCodeNumber(QChar code);

// The icon of the main menu's icon list for family row 0..25; -1 outside.
int familyIcon(int row);

} // namespace catalogue

// The catalogue screen's logic (TFormCat): the five lists of one professional
// family, the detail pane of an entry and the print of the whole catalogue.
// It reads the tables as the screens created before it left them.
class CatalogueModel
{
public:
    struct PaneLine
    {
        QString text;
        bool heading = false;
    };

    explicit CatalogueModel(const DataStore &store);

    // Names of "familias", one per family line.
    QStringList familyNames() const;

    // Fills the five lists for family row `row` (0-based).
    void familyClick(int row);
    QChar familyCode() const { return m_code; }
    int selectedFamilyRow() const { return m_familyRow; }

    // List 1..5: its rows and the line or record number behind each row.
    QStringList rows(int list) const;
    QList<int> rowNumbers(int list) const;

    // The detail pane of row `row` (0-based) of list 1..5; empty outside.
    QList<PaneLine> pane(int list, int row) const;
    // Where the pane and its close button stand for a list at `listRect`.
    static QRect paneRect(int list, const QRect &listRect, int paneLeft);
    static QRect closeButtonRect(int list, const QRect &pane);
    // Whether the pane goes back to its first line after filling.
    static bool scrollsToTop(int list) { return list >= 2 && list <= 4; }

    // The whole catalogue of the family; `captions` are the five list headings.
    PrintJob printJob(const QStringList &captions) const;

    // The help line: starts at Left 300 and slides 4 px a tick down to 100.
    void activate() { m_helpLeft = 300; }
    bool helpTick();
    int helpLeft() const { return m_helpLeft; }

private:
    struct ListRows
    {
        QStringList texts;
        QList<int> numbers;
        void clear()
        {
            texts.clear();
            numbers.clear();
        }
        void add(const QString &text, int number)
        {
            texts.append(text);
            numbers.append(number);
        }
    };

    int listCatalogueLines(ListRows &rows, const QStringList &lines) const;
    QString familyName(int row) const;
    QList<PaneLine> infoLines(const char *key) const;

    const DataStore &m_store;
    TextSource m_text; // the texts of the store
    QChar m_code;
    int m_familyRow = -1;
    std::array<ListRows, catalogue::ListCount> m_lists;
    int m_helpLeft = 300;
};
