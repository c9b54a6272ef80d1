// Every text-table loader on one file made of the input.
#include "fuzzcommon.h"
#include "store/loaders.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::writeFile(QStringLiteral("tabla"), fuzz::bytes(data, size));
    auto store = std::make_unique<DataStore>();
    DataStore &s = *store;
    RecordingMessageSink sink;
    LoadContext ctx{s, sink, fuzz::scratch()};
    const QString name = QStringLiteral("tabla");

    LoadTextTable(ctx, name, s.GsTitles, s.GsTitleCount, 60);
    LoadTextTable75(ctx, name, s.GmQuestionnaire, s.GmQuestionnaireCount, 75);
    LoadRawTextTable(ctx, name, s.Activities, s.ActivityCount);
    LoadRawTextTable90(ctx, name, s.CertificateDetails, s.CertificateDetailCount);
    LoadHeaderLines(ctx, name, s.GsFamilies, s.GsFamilyCount, 60, s.GsFamilyStarts);
    LoadTitleBlocks(ctx, name, 1);
    LoadTitleBlocks(ctx, name, 0);
    LoadOtherBlocks(ctx, name);
    LoadPlaceList(ctx, name, s.PlaceCount);
    LoadCommunityLinks(ctx, name, s.CommunityLinkCount);
    LoadDoubleDegrees(ctx, name, s.DoubleDegreeBlockCount);
    LoadComarcaList(ctx, name, s.ComarcaCount, 20);
    LoadZoneList(ctx, name, s.ZoneLineCount, 25);
    LoadSubjectList(ctx, name);
    LoadDegreeProfessionCodes(ctx, name);

    fuzz::require(!s.AbortStart, "a present file aborted the start");
    fuzz::requireKnownMessages(sink.messages);
    // "dobles" shows at most one box, whatever the file holds.
    fuzz::require(
        sink.messages.count(QStringLiteral("ERROR en fichero de dobles")) <= 1, "more than one double-degree box");
    const struct
    {
        int count;
        int capacity;
    } counts[] = {
        {s.GsTitleCount, 1100},
        {s.GmQuestionnaireCount, 1100},
        {s.ActivityCount, 1100},
        {s.CertificateDetailCount, 250},
        {s.GsFamilyCount, 1100},
        {s.GsTitleBlockCount, 170},
        {s.GmTitleBlockCount, 170},
        {s.OtherStudyBlockCount, 50},
        {s.PlaceCount, 1100},
        {s.CommunityLinkCount, 1100},
        {s.DoubleDegreeBlockCount, 350},
        {s.ComarcaCount, 60},
        {s.ZoneLineCount, 1100},
        {s.SubjectCount, 100},
        {s.ProfessionCount, 250},
    };
    for (const auto &c : counts)
        fuzz::require(c.count >= 0 && c.count <= c.capacity, "a count beyond its table");
    for (int i = 1; i <= s.GsTitleCount; ++i)
        fuzz::require(s.GsTitles.at(i).size() <= 60, "a padded line beyond its width");
    return 0;
}
