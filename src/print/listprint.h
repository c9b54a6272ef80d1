#pragma once

#include "print/hardcopy.h"
#include "print/printjob.h"

// The document title of every printout.
inline constexpr char PrintDocumentTitle[] = "el Tramvel";
inline constexpr char PrintSchoolYear[] = "2013/14";
inline constexpr char FixedPitchFamily[] = "Courier New";
inline constexpr char ProportionalFamily[] = "Arial";

// Boxed headers, drawn in the current font family at the geometry of the
// routine that calls them. A page number of 0 leaves the circle empty.
void PrintPortraitHeader(HardCopy &hc, const PrintHeaderInfo &header, const QString &title);
void PrintLandscapeHeader(HardCopy &hc, const PrintHeaderInfo &header, const QString &title, int pageNumber);

// One portrait column, the header on the first page. Returns false when the
// surface could not begin or finish the document.
bool PrintList(PrintSurface &surface, const PrintJob &job, const PrintHeaderInfo &header);
// Three landscape columns with header and page number on every page; up to
// 74 lines go to PrintList in fixed pitch at size 10.
bool PrintListColumns(PrintSurface &surface, const PrintJob &job, const PrintHeaderInfo &header);
// PrintList or PrintListColumns, as the job's layout says.
bool printJob(PrintSurface &surface, const PrintJob &job, const PrintHeaderInfo &header);
