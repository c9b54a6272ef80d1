#include "store/loaders.h"
#include "store/textcatalogue.h"
#include "store/textsource.h"
#include "storefixture.h"

#include <QTest>

#include <functional>
#include <vector>

// Every loader against damaged files: truncated, longer than its table,
// non-numeric columns and numbers out of range. Run under the sanitizers this
// also shows that no loader reads or writes outside a table.
namespace {

struct BadInputCase
{
    const char *tag;
    // Writes the file and runs the loader.
    std::function<void(StoreFixture &)> run;
    QStringList messages;
    // Empty when the store is as expected, else what is wrong.
    std::function<QString(const DataStore &)> check;
};

QString expect(bool ok, const char *what)
{
    return ok ? QString() : QString::fromLatin1(what);
}

QStringList lines(int count, const QString &pattern = QStringLiteral("line %1"))
{
    return StoreFixture::numbered(count, [&pattern](int n) { return pattern.arg(n); });
}

QStringList repeated(int count, const QString &line)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result.append(line);
    return result;
}

const QString dobles = QStringLiteral("ERROR en fichero de dobles");

const std::vector<BadInputCase> &cases()
{
    static const std::vector<BadInputCase> all = {
        {"text table over-long",
            [](StoreFixture &f) {
                f.writeLines("fp", lines(1500));
                LoadTextTable(f.ctx, "fp", f.store.GsTitles, f.store.GsTitleCount, 60);
            },
            {},
            [](const DataStore &s) {
                return expect(s.GsTitleCount == 1100 && s.GsTitles.at(1100).startsWith("line 1100"),
                    "keeps the first 1100 lines");
            }},
        {"text table truncated last line",
            [](StoreFixture &f) {
                f.writeBytes("fp", "first\r\nsecond\r\nthi");
                LoadTextTable(f.ctx, "fp", f.store.GsTitles, f.store.GsTitleCount, 10);
            },
            {},
            [](const DataStore &s) {
                return expect(s.GsTitleCount == 3 && s.GsTitles.at(3) == "thi       ", "the unfinished line is a line");
            }},
        {"75-character table over-long",
            [](StoreFixture &f) {
                f.writeLines("cuesgm", lines(1200));
                LoadTextTable75(f.ctx, "cuesgm", f.store.GmQuestionnaire, f.store.GmQuestionnaireCount, 75);
            },
            {}, [](const DataStore &s) { return expect(s.GmQuestionnaireCount == 1100, "1100 lines"); }},
        {"90-character table over-long",
            [](StoreFixture &f) {
                f.writeLines("certificaH", lines(300, QString(120, 'w') + "%1"));
                LoadRawTextTable90(f.ctx, "certificaH", f.store.CertificateDetails, f.store.CertificateDetailCount);
            },
            {},
            [](const DataStore &s) {
                return expect(
                    s.CertificateDetailCount == 250 && s.CertificateDetails.at(250).size() == 90, "250 lines of 90");
            }},
        {"header lines over-long",
            [](StoreFixture &f) {
                f.writeLines("fp2", lines(1300, "-family %1"));
                LoadHeaderLines(f.ctx, "fp2", f.store.GmFamilies, f.store.GmFamilyCount, 60, f.store.GmFamilyStarts);
            },
            {},
            [](const DataStore &s) {
                return expect(s.GmFamilyCount == 1100 && s.GmFamilyStarts.at(1100) == 1100, "1100 headers");
            }},
        {"title blocks beyond 170",
            [](StoreFixture &f) {
                f.writeLines("asignagm", lines(172 * 26));
                LoadTitleBlocks(f.ctx, "asignagm", 0);
            },
            {},
            [](const DataStore &s) {
                return expect(s.GmTitleBlockCount == 170 && !s.GmTitleBlocks.at(170, 25).isEmpty(), "170 full blocks");
            }},
        {"title blocks truncated",
            [](StoreFixture &f) {
                f.writeLines("asignafp", lines(30));
                LoadTitleBlocks(f.ctx, "asignafp", 1);
            },
            {},
            [](const DataStore &s) {
                return expect(s.GsTitleBlockCount == 2 && s.GsTitleBlocks.at(2, 3).startsWith("line 30") &&
                        s.GsTitleBlocks.at(2, 4).isEmpty(),
                    "a partial second block");
            }},
        {"other-study blocks beyond 50",
            [](StoreFixture &f) {
                f.writeLines("asignaot", lines(3000));
                LoadOtherBlocks(f.ctx, "asignaot");
            },
            {}, [](const DataStore &s) { return expect(s.OtherStudyBlockCount == 50, "50 blocks"); }},
        {"places: bad and short lines, over-long",
            [](StoreFixture &f) {
                QStringList l = repeated(1200, "19Place");
                l[0] = "ab" + QString(35, 'n') + QString(150, 'u'); // non-numeric, long address
                l[1] = "99Nowhere";
                l[2] = "-1";
                l[3] = "5";
                f.writeLines("lugar", l);
                LoadPlaceList(f.ctx, "lugar", f.store.PlaceCount);
            },
            {},
            [](const DataStore &s) {
                return expect(s.PlaceCount == 1100 && s.PlaceCommunities.at(1) == 0 &&
                        s.PlaceWebAddresses.at(1) == QString(100, 'u') && s.PlaceCommunities.at(2) == 0 &&
                        s.PlaceCommunities.at(3) == 0 && s.PlaceCommunities.at(4) == 5 &&
                        s.PlaceNames.at(4).isEmpty() && s.PlaceCommunities.at(1100) == 19,
                    "bad communities become 0, 1100 places");
            }},
        {"community links over-long",
            [](StoreFixture &f) {
                f.writeLines("comuint", repeated(1200, QString(14, ' ') + "comunidad.es"));
                LoadCommunityLinks(f.ctx, "comuint", f.store.CommunityLinkCount);
            },
            {},
            [](const DataStore &s) {
                return expect(
                    s.CommunityLinkCount == 1100 && s.CommunityWebAddresses.at(1100) == "comunidad.es", "1100 links");
            }},
        {"dobles: too many blocks and items, bad codes",
            [](StoreFixture &f) {
                QStringList l;
                l << " 1First" << repeated(30, "    001002 5.0") << "    abc002"
                  << "00Not a block";
                for (int b = 2; b <= 352; ++b)
                    l << QString::number(b % 99 + 1).rightJustified(2) + "Block"
                      << "    001002";
                f.writeLines("dobles", l);
                LoadDoubleDegrees(f.ctx, "dobles", f.store.DoubleDegreeBlockCount);
            },
            {}, // the bad code is in the 31st item, beyond the 25 a block holds
            [](const DataStore &s) {
                return expect(s.DoubleDegreeBlockCount == 350 && s.DoubleDegreeSlots.at(1).Count == 25 &&
                        s.DoubleDegreeSlots.at(350).Count == 1 && s.DoubleDegreeCutOffs.at(1, 25) == " 5.0",
                    "350 blocks of at most 25 items");
            }},
        {"dobles: bad codes in both columns",
            [](StoreFixture &f) {
                f.writeLines("dobles", {" 3Block", "    x  y  ", "    1", "    001+02"});
                LoadDoubleDegrees(f.ctx, "dobles", f.store.DoubleDegreeBlockCount);
            },
            {dobles + QStringLiteral(": 2 líneas rechazadas")},
            [](const DataStore &s) {
                return expect(s.DoubleDegreeSlots.at(1).Count == 3 && s.DoubleDegreeFirst.at(1, 1) == 0 &&
                        s.DoubleDegreeCutOffs.at(1, 2) == " -  ",
                    "items kept with unset degrees");
            }},
        {"dobles: one bad line, one box as always",
            [](StoreFixture &f) {
                f.writeLines("dobles", {" 3Block", "    001002", "    0x1002"});
                LoadDoubleDegrees(f.ctx, "dobles", f.store.DoubleDegreeBlockCount);
            },
            {dobles}, [](const DataStore &s) { return expect(s.DoubleDegreeSlots.at(1).Count == 2, "2 items"); }},
        {"dobles: junk appended, one box that counts it",
            [](StoreFixture &f) {
                QByteArray bytes = " 3Block\r\n    001002 5.0\r\n";
                for (int i = 0; i < 4096; ++i)
                    bytes += char(i % 7 == 6 ? '\n' : 'a' + (i * 13) % 26);
                f.writeBytes("dobles", bytes);
                LoadDoubleDegrees(f.ctx, "dobles", f.store.DoubleDegreeBlockCount);
            },
            {dobles + QStringLiteral(": 24 líneas rechazadas")}, // the block holds 25 items
            [](const DataStore &s) {
                return expect(s.DoubleDegreeBlockCount == 1 && s.DoubleDegreeCutOffs.at(1, 1) == " 5.0",
                    "the sound block is kept");
            }},
        {"comarcas: non-numeric column",
            [](StoreFixture &f) {
                QStringList l = lines(41, "XX%1");
                for (int n = 1; n <= 41; ++n)
                    l[n - 1] = "XX" + QString::number(n).rightJustified(2) + "Name";
                l[9] = "XXabName";
                f.writeLines("comarcas", l);
                LoadComarcaList(f.ctx, "comarcas", f.store.ComarcaCount, 20);
            },
            {"mal 10"},
            [](const DataStore &s) {
                return expect(s.ComarcaCount == 0 && s.ComarcaOfLine.at(9) == 9 && s.ComarcaOfLine.at(10) == 0,
                    "stops at line 10");
            }},
        {"comarcas: numbers out of range",
            [](StoreFixture &f) {
                f.writeLines("comarcas", {"XX 1Name", "XX61Name"});
                LoadComarcaList(f.ctx, "comarcas", f.store.ComarcaCount, 20);
            },
            {"mal 2"}, [](const DataStore &s) { return expect(s.ComarcaNames.at(1) == "Name", "line 1 kept"); }},
        {"comarcas: comarca 0",
            [](StoreFixture &f) {
                f.writeLines("comarcas", {"XX 0Name"});
                LoadComarcaList(f.ctx, "comarcas", f.store.ComarcaCount, 20);
            },
            {"mal 1"}, [](const DataStore &s) { return expect(s.ComarcaNames.at(0).isEmpty(), "nothing written"); }},
        {"comarcas: over-long",
            [](StoreFixture &f) {
                QStringList l;
                for (int n = 1; n <= 41; ++n)
                    l << "XX" + QString::number(n).rightJustified(2) + "Name";
                l << repeated(100, "B1Barcelona");
                f.writeLines("comarcas", l);
                LoadComarcaList(f.ctx, "comarcas", f.store.ComarcaCount, 20);
            },
            {},
            [](const DataStore &s) {
                return expect(s.ComarcaCount == 60 && s.ComarcaNames.at(60) == "Barcelona", "entries up to 60");
            }},
        {"zones: over-long, zones out of range",
            [](StoreFixture &f) {
                QStringList l = repeated(150, "M1 5Zone");
                l[0] = "M1 0Zero";
                l[1] = "M1-3Negative";
                l[2] = "M199Far";
                f.writeLines("comarcasm", l);
                LoadZoneList(f.ctx, "comarcasm", f.store.ZoneLineCount, 25);
            },
            {},
            [](const DataStore &s) {
                return expect(s.ZoneLineCount == 99 && s.ZoneLineCounts.at(5) == 3 && s.ZoneLines.at(5, 1) == 4 &&
                        s.ZoneOfLine.at(2) == -3,
                    "99 lines, three for zone 5");
            }},
        {"zones: short line",
            [](StoreFixture &f) {
                f.writeLines("comarcasm", {"M1 1Centro", "M"});
                LoadZoneList(f.ctx, "comarcasm", f.store.ZoneLineCount, 25);
            },
            {"mal 1"}, [](const DataStore &s) { return expect(s.ZoneLineCount == 0, "count not set"); }},
        {"subjects and professions over-long",
            [](StoreFixture &f) {
                f.writeLines("materiasp", lines(150));
                f.writeLines("profesio", lines(300));
                LoadSubjectList(f.ctx, "materiasp");
                LoadDegreeProfessionCodes(f.ctx, "profesio");
            },
            {},
            [](const DataStore &s) {
                return expect(s.SubjectCount == 100 && s.ProfessionCount == 250, "100 and 250");
            }},
        {"catalogue over-long",
            [](StoreFixture &f) {
                f.writeLines("textos", lines(2000));
                LoadTextCatalogue(f.ctx, "textos");
                DistributeTexts(f.store);
            },
            {}, [](const DataStore &s) { return expect(TextSource(s)(749) == "line 749", "749 values"); }},
        {"empty files",
            [](StoreFixture &f) {
                for (const char *name : {"fp", "lugar", "comuint", "dobles", "asignafp", "comarcasm"})
                    f.writeBytes(name, QByteArray());
                LoadTextTable(f.ctx, "fp", f.store.GsTitles, f.store.GsTitleCount, 60);
                LoadPlaceList(f.ctx, "lugar", f.store.PlaceCount);
                LoadCommunityLinks(f.ctx, "comuint", f.store.CommunityLinkCount);
                LoadDoubleDegrees(f.ctx, "dobles", f.store.DoubleDegreeBlockCount);
                LoadTitleBlocks(f.ctx, "asignafp", 1);
                LoadZoneList(f.ctx, "comarcasm", f.store.ZoneLineCount, 25);
            },
            {},
            [](const DataStore &s) {
                return expect(s.GsTitleCount == 0 && s.PlaceCount == 0 && s.DoubleDegreeBlockCount == 0 &&
                        s.GsTitleBlockCount == 0 && s.ZoneLineCount == 0,
                    "all empty");
            }},
        {"missing column-loader files",
            [](StoreFixture &f) {
                LoadPlaceList(f.ctx, "lugar", f.store.PlaceCount);
                LoadCommunityLinks(f.ctx, "comuint", f.store.CommunityLinkCount);
                LoadComarcaList(f.ctx, "comarcas", f.store.ComarcaCount, 20);
                LoadZoneList(f.ctx, "comarcasm", f.store.ZoneLineCount, 25);
            },
            {missingMessage("lugar"), missingMessage("comuint"), missingMessage("comarcas"),
                missingMessage("comarcasm")},
            [](const DataStore &s) { return expect(s.AbortStart, "AbortStart"); }},
    };
    return all;
}

} // namespace

class BadInputTest : public QObject
{
    Q_OBJECT
private slots:
    void loadersSurvive_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].tag) << int(i);
    }
    void loadersSurvive()
    {
        QFETCH(int, index);
        const BadInputCase &c = cases()[size_t(index)];
        StoreFixture f;
        c.run(f);
        QCOMPARE(f.sink.messages, c.messages);
        const QString problem = c.check(f.store);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_APPLESS_MAIN(BadInputTest)
#include "tst_badinput.moc"
