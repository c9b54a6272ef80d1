// The region grids of "puntos3" and the star points: the input as the file,
// then repeated to its exact size and split into the three grids.
#include "fuzzcommon.h"
#include "store/regionmaps.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    auto store = std::make_unique<DataStore>();
    RecordingMessageSink sink;
    LoadContext ctx{*store, sink, fuzz::scratch()};
    fuzz::writeFile(QStringLiteral("puntos3"), input);
    QByteArray work;
    const bool read = ReadPuntos(ctx, QStringLiteral("puntos3"), &work);
    fuzz::require(read == (input.size() == puntos::Bytes), "grid file size decided wrongly");
    if (input.isEmpty())
        return 0;
    QByteArray grid;
    grid.reserve(puntos::Bytes);
    while (grid.size() < puntos::Bytes)
        grid += input;
    grid.truncate(puntos::Bytes);
    fuzz::writeFile(QStringLiteral("puntos3"), grid);
    fuzz::require(ReadPuntos(ctx, QStringLiteral("puntos3"), &work), "a sound grid file refused");
    SplitRegionGrids(*store, work);
    FillStarPoints(*store);
    FillProvinceCodeTable(*store);
    // The low byte of each integer, cell by cell.
    const int x = 1 + data[0] % puntos::Rows;
    const auto *cells = reinterpret_cast<const uchar *>(work.constData());
    fuzz::require(store->SpainHitTable.at(x, 1) == cells[qint64(x - 1) * puntos::Columns * 4],
        "a grid cell that is not its integer's low byte");
    fuzz::require(sink.messages.isEmpty(), "a message from the grids");
    return 0;
}
