#pragma once

#include "platform/fixedtable.h"

#include <QDir>
#include <QString>
#include <QStringList>

struct GuideSettings;

// The professions questionnaire's own files: the short phrases of
// professions ("fracortas"), the long phrases of interests ("fralargas") and
// the two short-phrase numbers of each profession ("profesio", columns
// 51-56). Activity codes and names, profession codes and names come from the
// store, which the degrees screen has filled from the same files.
struct ShortPhrase
{
    QString CodeA; // columns 1-4
    QString CodeB; // columns 6-9; four blanks = none
    QString Text;  // columns 11-70
};

struct LongPhrase
{
    QString Text;  // columns 1-115
    QString Codes; // columns 116-134: four codes at 1-4, 6-9, 11-14, 16-19
};

struct ProfessionPhrases
{
    int First = 0;  // columns 51-53; 0 = none
    int Second = 0; // columns 54-56
};

struct ProfessionsData
{
    static constexpr int MaxShortPhrases = 120;
    static constexpr int MaxLongPhrases = 20;
    static constexpr int MaxProfessions = 250;
    // The last column each file's layout reads.
    static constexpr int ShortPhraseWidth = 70;
    static constexpr int LongPhraseWidth = 134;
    static constexpr int ProfessionLineWidth = 56;

    FixedArray<ShortPhrase, 1, MaxShortPhrases> ShortPhraseTable;
    int ShortPhraseCount = 0;
    FixedArray<LongPhrase, 1, MaxLongPhrases> LongPhraseTable;
    int LongPhraseCount = 0;
    FixedArray<ProfessionPhrases, 1, MaxProfessions> ProfessionPhraseNumbers;
    int ProfessionPhraseCount = 0;
};

namespace professions {

constexpr auto NoCode = "    ";

// A short-phrase number field: leading blanks skipped, digits up to the
// first non-digit; a blank field reads 0.
int phraseNumber(QStringView field);

// The four code slots of a long phrase's code field, blank ones included.
QStringList codeSlots(const QString &codes);

// Fill the tables from the lines of a file. Lines past a table's capacity
// are left out (and not counted).
void LoadShortPhrases(const QStringList &lines, ProfessionsData &data);
void LoadLongPhrases(const QStringList &lines, ProfessionsData &data);
void LoadProfessionPhrases(const QStringList &lines, ProfessionsData &data);

// Reads the three files from the guide's folder (language folder first when
// one is set), each no further than its table holds. Each file that cannot be read is added to `missing`; its
// table stays empty. Returns true when all three were read.
bool LoadProfessionFiles(
    const QDir &folder, const GuideSettings &settings, ProfessionsData &data, QStringList *missing);

} // namespace professions
