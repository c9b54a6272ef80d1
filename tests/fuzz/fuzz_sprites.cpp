// Picture collections (".DXG"): whatever a file holds, a collection is read
// whole within its limits or refused whole.
#include "fuzzcommon.h"
#include "platform/dxgfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PictureCollection collection;
    QString error;
    const bool ok = collection.loadFromData(fuzz::bytes(data, size), &error);
    if (!ok) {
        fuzz::require(collection.count() == 0, "a refused collection kept pictures");
        fuzz::require(!error.isEmpty(), "a refusal without a reason");
        return 0;
    }
    fuzz::require(collection.count() <= PictureCollection::MaxPictures, "too many pictures");
    qint64 decoded = 0;
    for (const QString &name : collection.names()) {
        const QSize s = collection.size(name);
        fuzz::require(s.width() >= 1 && s.width() <= PictureCollection::MaxSide && s.height() >= 1 &&
                s.height() <= PictureCollection::MaxSide,
            "a picture of an impossible size");
        decoded += qint64(s.width()) * s.height() * 4;
    }
    fuzz::require(decoded <= PictureCollection::MaxDecodedBytes, "more pixels than allowed");
    // What was read is written back and read again the same; only for small
    // collections, as packing megabytes of pixels would slow every run.
    if (decoded > 256 * 1024)
        return 0;
    PictureCollection again;
    fuzz::require(again.loadFromData(collection.toData()), "a saved collection unreadable");
    fuzz::require(again.names() == collection.names(), "names changed on the way back");
    return 0;
}
