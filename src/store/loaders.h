#pragma once

#include "store/loadcontext.h"

// Loaders of the text data files. Names are relative to the guide's folder
// and are shown in messages as passed. Every loader stops at the capacity of
// its table; lines beyond it are ignored and not even read, and no line is
// kept past 256 characters, so a huge file costs no more than its table.
//
// Unless said otherwise a missing file shows "Faltan ficheros (" + name +
// "). Vuelva a instalar el programa", sets AbortStart, leaves the table and
// the count unchanged and returns false.

// Each line padded and cut to `width`; slot 0 := name.
bool LoadTextTable(LoadContext &ctx, const QString &name, TextTable &table, int &count, int width);
bool LoadTextTable75(LoadContext &ctx, const QString &name, TextTable75 &table, int &count, int width);

// Lines as they are, cut to 60 / 90 characters; slot 0 := name.
bool LoadRawTextTable(LoadContext &ctx, const QString &name, TextTable &table, int &count);
bool LoadRawTextTable90(LoadContext &ctx, const QString &name, TextTable90 &table, int &count);

// Only the lines starting with "-": entry k := the line from its second
// character, padded and cut to `width`; lineNumbers[k] := its line number.
// Slot 0 is not written.
bool LoadHeaderLines(
    LoadContext &ctx, const QString &name, TextTable &table, int &count, int width, LineNumberList &lineNumbers);

// Blocks of a header line and 25 entries ("asignafp" kind 1 into
// GsTitleBlocks, "asignagm" kind 0 into GmTitleBlocks).
bool LoadTitleBlocks(LoadContext &ctx, const QString &name, int kind);

// Blocks of a header line and 50 entries into OtherStudyBlocks ("asignaot").
bool LoadOtherBlocks(LoadContext &ctx, const QString &name);

// "lugar": PlaceCommunities, PlaceNames, PlaceWebAddresses; count := lines.
bool LoadPlaceList(LoadContext &ctx, const QString &name, int &count);

// "comuint": CommunityWebAddresses; count := lines.
bool LoadCommunityLinks(LoadContext &ctx, const QString &name, int &count);

// "dobles": the double-degree tables; count := blocks. An item line whose
// degree columns are not numbers is refused: after the file, one
// "ERROR en fichero de dobles" is shown, with ": N líneas rechazadas" when
// there were N > 1 of them; each refused line is named on standard error.
bool LoadDoubleDegrees(LoadContext &ctx, const QString &name, int &count);

// The first degree 1..DegreeCount whose record Code equals key; 0 when none.
int FindDegreeIndex(const DataStore &store, qint32 key);

// "comarcas": ComarcaOfLine, ComarcaNames, ComarcaCodes. A line 1..41 without
// a comarca number 1..60 in columns 3-4 shows "mal " + line and stops reading
// (the count is then not set).
bool LoadComarcaList(LoadContext &ctx, const QString &name, int &count, int nameWidth);

// "comarcasm": ZoneOfLine, ZoneNames, ZoneCodes, ZoneLines. Line i without a
// number in columns 3-4 shows "mal " + (i - 1) and stops reading.
bool LoadZoneList(LoadContext &ctx, const QString &name, int &count, int nameWidth);

// "materiasp": SubjectList, up to 100 subjects of 70 characters.
bool LoadSubjectList(LoadContext &ctx, const QString &name);

// "profesio": ProfessionCodeList, up to 250 professions.
bool LoadDegreeProfessionCodes(LoadContext &ctx, const QString &name);
