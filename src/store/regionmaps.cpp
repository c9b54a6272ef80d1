#include "store/regionmaps.h"

#include "platform/datafiles.h"

bool ReadPuntos(LoadContext &ctx, const QString &name, QByteArray *work)
{
    work->clear();
    // The size first: a file of another size is not read at all.
    if (datafiles::fileSize(ctx.folder, name) != puntos::Bytes)
        return false;
    if (!datafiles::readBytes(ctx.folder, name, work))
        return false;
    if (work->size() != puntos::Bytes) {
        work->clear();
        return false;
    }
    return true;
}

void SplitRegionGrids(DataStore &store, const QByteArray &work)
{
    if (work.size() != puntos::Bytes)
        return;
    const auto *bytes = reinterpret_cast<const uchar *>(work.constData());
    // Little-endian: the low byte of integer (x, c) is its first byte.
    auto lowBytes = [bytes](int x, int c) { return bytes + (qint64(x - 1) * puntos::Columns + (c - 1)) * 4; };
    for (int x = 1; x <= puntos::Rows; ++x) {
        store.SpainHitTable.setColumn(x, lowBytes(x, 1), 4);
        store.CataloniaHitTable.setColumn(x, lowBytes(x, 197), 4);
        store.MadridHitTable.setColumn(x, lowBytes(x, 417), 4);
    }
}

void FillStarPoints(DataStore &store)
{
    static constexpr int points[19][2] = {
        {102, 141},
        {156, 73},
        {82, 41},
        {221, 100},
        {204, 162},
        {111, 42},
        {128, 108},
        {100, 68},
        {188, 64},
        {77, 111},
        {58, 49},
        {131, 60},
        {114, 89},
        {148, 133},
        {143, 52},
        {160, 107},
        {130, 47},
        {83, 171},
        {136, 174},
    };
    for (int k = 1; k <= 19; ++k) {
        store.StarPointX.set(k, points[k - 1][0]);
        store.StarPointY.set(k, points[k - 1][1]);
    }
}

void FillProvinceCodeTable(DataStore &store)
{
    static const char *const codes[64] = {
        "37",
        "38",
        "39",
        "3A",
        "3B",
        "3C",
        "3G",
        "3D",
        "3E",
        "3F",
        "16",
        "1I",
        "1J",
        "1K",
        "11",
        "2E",
        "36",
        "3J",
        "14",
        "21",
        "24",
        "2D",
        "26",
        "27",
        "12",
        "13",
        "17",
        "1A",
        "1D",
        "1E",
        "1F",
        "1G",
        "1H",
        "45",
        "4A",
        "46",
        "47",
        "48",
        "49",
        "2K",
        "2L",
        "15",
        "18",
        "19",
        "1B",
        "2J",
        "28",
        "2H",
        "29",
        "2A",
        "2B",
        "2C",
        "33",
        "2I",
        "42",
        "43",
        "41",
        "44",
        "22",
        "25",
        "23",
        "2G",
        "31",
        "32",
    };
    for (int p = 1; p <= 64; ++p)
        store.ProvinceCodeTable.set(p, QString::fromLatin1(codes[p - 1]));
}
