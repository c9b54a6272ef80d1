#pragma once

#include "store/datastore.h"

// What the creation of a screen does to the shared tables, right after the
// store has loaded that screen's files, for the screens created after it.
// Each routine runs once, in the creation order; on short or odd tables it
// reads and writes only inside the tables and leaves empty results.

// Degrees screen (Form1): ItineraryCount, FamilyCount, BranchNameTable, the
// higher-level family groups of "familias", ActivityCodes (each "activida"
// line then keeps only its name); unless AbortStart is set, also
// GsFamilySplit, DegreeBranches and the slot-0 texts of DegreeNames,
// ItineraryTexts, GsTitles and GsRequirements.
void prepareDegreesScreenTables(DataStore &store);

// Higher-training screen (Form8): the "lu4" and "lu2" place tables for the
// Catalonia and Madrid sub-maps. In PlaceCentres4 "A" becomes "5"; from the
// first "5" line to the end each line's comarca code (column 1 + column 45)
// goes to CentreComarcaCodes and column 45 becomes a blank. In PlaceCentres2
// "H" becomes "8"; from the first "8" line up to the line before the next
// "D" line the zone codes go to CentreZoneCodes the same way (none without
// such a "D" line).
void prepareHigherTrainingScreenTables(DataStore &store);

// Itineraries screen (Form2): the first 11 lines of GmQuestionnaire become
// GmInterests and the activity lines move up; GmFamilySplit and the closing
// entry of GmFamilyStarts;
// ItineraryTexts counts 20 lines.
void prepareItinerariesScreenTables(DataStore &store);

// Initial-training screen (FIniPro): column 45 of PcpiPlaceCentres2 blanked
// over the Madrid block; PcpiGroupCodes and PcpiGroupNames from the nine
// group lines of "fpip", the programme lines moved nine up
// (PcpiProgrammeCount := lines - 9) and the heading programmes listed.
void prepareInitialTrainingScreenTables(DataStore &store);

// Professions questionnaire (profe): for every profession 1..250 the
// degrees, GS titles and GM titles whose records name it (a study naming it
// twice is listed twice). Numbers outside 1..250 and studies past the 50th
// of a profession are left out.
void BuildProfessionStudyIndex(DataStore &store);
