// The guide's bitmaps: the fast 24-bit reader, then the image reader it
// leaves everything else to.
#include "fuzzcommon.h"
#include "store/bitmapfile.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QImage fast;
    if (bitmapfile::decodeBmp24(data, qint64(size), &fast)) {
        fuzz::require(!fast.isNull() && fast.format() == QImage::Format_RGB32, "a bad fast image");
        fuzz::require(
            qint64(fast.width()) * fast.height() <= qint64(4096) * 4096, "a fast image beyond its pixel budget");
        // The image reader must see the same picture.
        const QImage reference = QImage::fromData(data, int(size), "BMP");
        if (!reference.isNull())
            fuzz::require(reference.size() == fast.size(), "fast reader and image reader differ");
    } else {
        const QImage fallback = QImage::fromData(data, int(size), "BMP");
        (void)fallback;
    }
    return 0;
}
