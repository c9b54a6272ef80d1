#include "platform/dxgfile.h"
#include "store/binaryreaders.h"
#include "store/loaders.h"
#include "store/regionmaps.h"
#include "store/textcatalogue.h"
#include "storefixture.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <sys/resource.h>

// Files far bigger than anything the guide ships, as a damaged disk or a
// prank leaves them: each must cost no more memory than its table. The big
// files are sparse, so they take no disk and are quick to make.
namespace {

constexpr qint64 Big = qint64(512) * 1024 * 1024;
constexpr qint64 AllowedGrowth = qint64(100) * 1024 * 1024;

qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// `head` followed by zeros up to `size` bytes.
void writeSparse(StoreFixture &f, const QString &name, const QByteArray &head, qint64 size)
{
    f.writeBytes(name, head);
    QFile file(f.dir.filePath(name));
    QVERIFY(file.resize(size));
}

QByteArray numberedLines(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes += "line " + QByteArray::number(n) + "\r\n";
    return bytes;
}

struct OversizedCase
{
    const char *tag;
    std::function<void(StoreFixture &)> run;   // writes the file, then loads it
    QStringList messages;
    std::function<bool(const DataStore &)> check;
};

} // namespace

class OversizedFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void costNoMoreThanTheirTable_data();
    void costNoMoreThanTheirTable();
    void spriteCollectionDeclaringHugePictures();
};

static const QList<OversizedCase> &cases()
{
    static const QList<OversizedCase> all = {
        {"catalogue",
         [](StoreFixture &f) {
             writeSparse(f, "textos", numberedLines(2000), Big);
             LoadTextCatalogue(f.ctx, "textos");
         },
         {},
         [](const DataStore &s) { return s.TextCatalogue.at(1100) == "line 1100"; }},
        {"text table, one endless line",
         [](StoreFixture &f) {
             writeSparse(f, "carreran", QByteArray(), Big);
             LoadTextTable(f.ctx, "carreran", f.store.DegreeNames, f.store.DegreeCount, 60);
         },
         {},
         [](const DataStore &s) { return s.DegreeCount == 1; }},
        {"double degrees",
         [](StoreFixture &f) {
             writeSparse(f, "dobles", " 3Block\r\n    001002 5.0\r\n", Big);
             LoadDoubleDegrees(f.ctx, "dobles", f.store.DoubleDegreeBlockCount);
         },
         {QStringLiteral("ERROR en fichero de dobles")},   // the endless line of zeros
         [](const DataStore &s) { return s.DoubleDegreeBlockCount == 1; }},
        {"record file of the wrong size",
         [](StoreFixture &f) {
             writeSparse(f, "datgrados", QByteArray(), Big);
             ReadDatGrados(f.ctx, "datgrados");
         },
         {missingMessage("datgrados")},
         [](const DataStore &s) { return s.AbortStart; }},
        {"record pairs, many of them",
         [](StoreFixture &f) {
             writeSparse(f, "datcarn", QByteArray(), Big / recordsizes::DatCarnPair * recordsizes::DatCarnPair);
             ReadDatCarn(f.ctx, "datcarn");
         },
         {},
         [](const DataStore &s) { return !s.AbortStart; }},
        {"region grids",
         [](StoreFixture &f) {
             writeSparse(f, "puntos3", QByteArray(), Big);
             QByteArray work;
             if (ReadPuntos(f.ctx, "puntos3", &work))
                 f.store.AbortStart = true;   // read as if it were sound
         },
         {},
         [](const DataStore &s) { return !s.AbortStart; }},
    };
    return all;
}

void OversizedFilesTest::costNoMoreThanTheirTable_data()
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < cases().size(); ++i)
        QTest::newRow(cases().at(i).tag) << int(i);
}

void OversizedFilesTest::costNoMoreThanTheirTable()
{
    QFETCH(int, index);
    const OversizedCase &c = cases().at(index);
    StoreFixture f;
    const qint64 before = peakResidentBytes();
    c.run(f);
    const qint64 growth = peakResidentBytes() - before;
    QCOMPARE(f.sink.messages, c.messages);
    QVERIFY(c.check(f.store));
    QVERIFY2(growth < AllowedGrowth,
             qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(growth >> 20)));
}

void OversizedFilesTest::spriteCollectionDeclaringHugePictures()
{
    // 40 pictures of 4096 x 4096, each a block of zeros that packs to about
    // 64 KB: a file of 2.6 MB that would unpack to 2.5 GiB.
    const QByteArray packed = qCompress(QByteArray(4096 * 4096 * 4, '\0'), 9);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("DXG1", 4);
    out << quint32(1) << quint32(40);
    for (int i = 0; i < 40; ++i) {
        const QByteArray name = "pic" + QByteArray::number(i + 10);
        out << quint16(name.size());
        out.writeRawData(name.constData(), int(name.size()));
        out << quint16(4096) << quint16(4096) << quint32(packed.size());
        out.writeRawData(packed.constData(), int(packed.size()));
    }

    const qint64 before = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    PictureCollection collection;
    QString error;
    QVERIFY(!collection.loadFromData(data, &error));
    const qint64 growth = peakResidentBytes() - before;
    QCOMPARE(collection.count(), 0);
    QVERIFY(!error.isEmpty());
    QVERIFY2(growth < AllowedGrowth,
             qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(growth >> 20)));
    QVERIFY2(clock.elapsed() < 5000, "refusing took too long");
}

QTEST_APPLESS_MAIN(OversizedFilesTest)
#include "tst_oversized_files.moc"
