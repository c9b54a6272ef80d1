#pragma once

#include "store/loadcontext.h"

#include <QByteArray>

// "puntos3": 281 rows of 636 32-bit integers.
namespace puntos {
constexpr int Rows = 281;
constexpr int Columns = 636;
constexpr qint64 Bytes = qint64(Rows) * Columns * 4; // 714864
} // namespace puntos

// Reads "puntos3" into `work` (the raw record). False when the file is
// missing or not exactly 714864 bytes long; shows nothing.
bool ReadPuntos(LoadContext &ctx, const QString &name, QByteArray *work);

// Splits the record into SpainHitTable (columns 1..196), CataloniaHitTable
// (197..416) and MadridHitTable (417..636), keeping the low byte of each
// integer.
void SplitRegionGrids(DataStore &store, const QByteArray &work);

// The 19 star points of the communities.
void FillStarPoints(DataStore &store);

// The 64 province codes (place-file digit and province letter).
void FillProvinceCodeTable(DataStore &store);
