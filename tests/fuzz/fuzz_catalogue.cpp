// The text catalogue and the text values cut from it.
#include "fuzzcommon.h"
#include "store/textcatalogue.h"
#include "store/textsource.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::writeFile(QStringLiteral("textos"), fuzz::bytes(data, size));
    auto store = std::make_unique<DataStore>();
    RecordingMessageSink sink;
    LoadContext ctx{*store, sink, fuzz::scratch()};
    fuzz::require(LoadTextCatalogue(ctx, QStringLiteral("textos")), "a present catalogue refused");
    DistributeTexts(*store);
    fuzz::require(sink.messages.isEmpty(), "a message for a present catalogue");
    for (int line = 1; line <= TextLineCount; ++line) {
        fuzz::require(store->TextCatalogue.at(line).size() <= 75, "a catalogue line beyond 75");
        fuzz::require(TextSource(*store)(line).size() <= textMaxLength(line), "a text value too long");
    }
    return 0;
}
