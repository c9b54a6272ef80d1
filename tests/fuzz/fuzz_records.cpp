// The binary record files: the input as it is (sizes are checked), and the
// input repeated to the exact size of one of them (records are decoded).
#include "fuzzcommon.h"
#include "store/binaryreaders.h"

#include <memory>

namespace {

using Reader = bool (*)(LoadContext &, const QString &);

struct RecordFile
{
    Reader read;
    qint64 size;
};

const RecordFile files[] = {
    {&ReadDatGrados, recordsizes::DatGrados},
    {&ReadDatFps, recordsizes::DatFps},
    {&ReadDatFpm, recordsizes::DatFpm},
    {&ReadDatCarn, recordsizes::DatCarnPair},
    {&ReadDatGrub, recordsizes::DatGrubTriple},
    {&ReadDatLuggs, recordsizes::DatLug},
    {&ReadDatLuggm, recordsizes::DatLug},
    {&ReadDatLugip, recordsizes::DatLug},
};

QByteArray repeatedTo(const QByteArray &input, qint64 size)
{
    QByteArray out;
    out.reserve(size);
    while (out.size() < size)
        out += input;
    out.truncate(size);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString name = QStringLiteral("registros");
    fuzz::writeFile(name, input);
    {
        auto store = std::make_unique<DataStore>();
        RecordingMessageSink sink;
        LoadContext ctx{*store, sink, fuzz::scratch()};
        for (const RecordFile &f : files) {
            const bool ok = f.read(ctx, name);
            const bool sizeFits =
                f.read == &ReadDatCarn || f.read == &ReadDatGrub ? input.size() % f.size == 0 : input.size() == f.size;
            fuzz::require(ok == sizeFits, "a record file's size decided wrongly");
        }
        fuzz::requireKnownMessages(sink.messages);
    }
    if (input.isEmpty())
        return 0;
    const RecordFile &f = files[data[0] % std::size(files)];
    fuzz::writeFile(name, repeatedTo(input, f.size));
    auto store = std::make_unique<DataStore>();
    RecordingMessageSink sink;
    LoadContext ctx{*store, sink, fuzz::scratch()};
    fuzz::require(f.read(ctx, name), "a record file of the right size refused");
    fuzz::require(sink.messages.isEmpty() && !store->AbortStart, "a message for a sound file");
    return 0;
}
