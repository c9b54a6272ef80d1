#include "store/binaryreaders.h"
#include "store/regionmaps.h"
#include "storefixture.h"

#include <QTest>

namespace {

// One "datcarn" record whose degree 1 lists `count` places, each `mark`.
QByteArray degreeSlotsRecord(quint8 count, quint8 mark)
{
    QByteArray bytes(DegreeSlots::Bytes, '\0');
    bytes[0] = char(count);
    for (int k = 1; k <= qMin<int>(count, 100); ++k)
        bytes[k] = char(mark);
    return bytes;
}

// One "datgrub" record whose list 1 holds `count` items, each `mark`.
QByteArray itemListsRecord(quint8 count, quint8 mark)
{
    QByteArray bytes(ItineraryItemLists::Bytes, '\0');
    bytes[0] = char(count);
    for (int k = 1; k <= qMin<int>(count, 50); ++k)
        bytes[k] = char(mark);
    return bytes;
}

} // namespace

class RecordsTest : public QObject
{
    Q_OBJECT
private slots:
    void degreeRecordFields()
    {
        StoreFixture f;
        QByteArray bytes(recordsizes::DatGrados, '\0');
        const qint64 second = DegreeRecord::Bytes; // degree 2
        for (int i = 0; i < 14; ++i)
            StoreFixture::putInt32(bytes, second + i * 4, 10 + i);
        StoreFixture::putInt32(bytes, 349 * DegreeRecord::Bytes + 36, -7); // degree 350's code
        f.writeBytes("datgrados", bytes);
        QVERIFY(ReadDatGrados(f.ctx, "datgrados"));
        const DegreeRecord &r = f.store.DegreeTable.at(2);
        QCOMPARE(r.Branch, 10);
        QCOMPARE(r.Group, 11);
        QCOMPARE(r.Itinerary2, 13);
        QCOMPARE(r.Profession1, 14);
        QCOMPARE(r.Profession4, 17);
        QCOMPARE(r.Family, 18);
        QCOMPARE(r.Code, 19);
        QCOMPARE(r.Subject1, 20);
        QCOMPARE(r.Subject4, 23);
        QCOMPARE(f.store.DegreeTable.at(350).Code, -7);
        QCOMPARE(f.store.DegreeTable.at(351).Code, 0);
    }

    void titleRecords()
    {
        StoreFixture f;
        QByteArray gs(recordsizes::DatFps, '\0');
        StoreFixture::putInt32(gs, 199 * GsTitleRecord::Bytes + 23 * 4, 21); // title 200, family
        f.writeBytes("datfps", gs);
        QVERIFY(ReadDatFps(f.ctx, "datfps"));
        QCOMPARE(f.store.GsTitleTable.at(200).value(23), 21);
        QCOMPARE(f.store.GsTitleTable.at(200).value(25), 0);

        QByteArray gm(recordsizes::DatFpm, '\0');
        StoreFixture::putInt32(gm, GmTitleRecord::Bytes + 3 * 4, 5); // title 2, family
        f.writeBytes("datfpm", gm);
        QVERIFY(ReadDatFpm(f.ctx, "datfpm"));
        QCOMPARE(f.store.GmTitleTable.at(2).value(3), 5);
    }

    void datcarnKeepsTheLastWholePair()
    {
        StoreFixture f;
        f.writeBytes("datcarn",
            degreeSlotsRecord(2, 11) + degreeSlotsRecord(2, 12) + degreeSlotsRecord(3, 21) + degreeSlotsRecord(3, 22));
        QVERIFY(ReadDatCarn(f.ctx, "datcarn"));
        QCOMPARE(f.store.DegreeUniversities.count(1), 3);
        QCOMPARE(f.store.DegreeUniversities.value(1, 3), 21);
        QCOMPARE(f.store.DegreeCutOffs.value(1, 1), 22);
        QCOMPARE(f.store.DegreeUniversities.value(1, 4), 0); // past the count
        QCOMPARE(f.store.DegreeUniversities.count(2), 0);
    }

    void datgrubKeepsTheLastWholeTriple()
    {
        StoreFixture f;
        f.writeBytes("datgrub",
            itemListsRecord(1, 1) + itemListsRecord(1, 2) + itemListsRecord(1, 3) + itemListsRecord(4, 4) +
                itemListsRecord(5, 5) + itemListsRecord(6, 6));
        QVERIFY(ReadDatGrub(f.ctx, "datgrub"));
        QCOMPARE(f.store.QualityLists.count(1), 4);
        QCOMPARE(f.store.QualityLists.item(1, 4), 4);
        QCOMPARE(f.store.InterestLists.count(1), 5);
        QCOMPARE(f.store.AreaQuestionLists.item(1, 6), 6);
        QCOMPARE(f.store.AreaQuestionLists.item(1, 7), 0);
    }

    void emptyPairAndTripleFilesLeaveTablesEmpty()
    {
        StoreFixture f;
        f.writeBytes("datcarn", QByteArray());
        f.writeBytes("datgrub", QByteArray());
        QVERIFY(ReadDatCarn(f.ctx, "datcarn"));
        QVERIFY(ReadDatGrub(f.ctx, "datgrub"));
        QCOMPARE(f.store.DegreeUniversities.count(1), 0);
        QCOMPARE(f.store.QualityLists.count(1), 0);
        QVERIFY(f.sink.messages.isEmpty());
        QVERIFY(!f.store.AbortStart);
    }

    void countsAreClamped()
    {
        StoreFixture f;
        // Counts beyond what a slot holds, and a negative centre count.
        f.writeBytes("datcarn", degreeSlotsRecord(255, 9) + degreeSlotsRecord(255, 9));
        f.writeBytes("datgrub", itemListsRecord(200, 9) + itemListsRecord(0, 0) + itemListsRecord(0, 0));
        QByteArray lug(recordsizes::DatLug, '\0');
        StoreFixture::putInt32(lug, 0, 99);      // place file 1, line 1
        StoreFixture::putInt32(lug, 26 * 4, -4); // place file 1, line 2
        StoreFixture::putInt32(lug, 3 * qint64(CentreTitleBlock::Bytes) + 1099 * 26 * 4, 2);
        StoreFixture::putInt32(lug, 3 * qint64(CentreTitleBlock::Bytes) + (1099 * 26 + 2) * 4, 42);
        f.writeBytes("datluggs", lug);
        QVERIFY(ReadDatCarn(f.ctx, "datcarn"));
        QVERIFY(ReadDatGrub(f.ctx, "datgrub"));
        QVERIFY(ReadDatLuggs(f.ctx, "datluggs"));

        QCOMPARE(f.store.DegreeUniversities.count(1), 100);
        QCOMPARE(f.store.DegreeUniversities.value(1, 100), 9);
        QCOMPARE(f.store.DegreeUniversities.value(1, 101), 0);
        QCOMPARE(f.store.DegreeUniversities.count(351), 0);
        QCOMPARE(f.store.QualityLists.count(1), 50);
        QCOMPARE(f.store.QualityLists.item(1, 51), 0);
        QCOMPARE(f.store.QualityLists.count(21), 0);
        const CentreTitleBlock &first = f.store.CentreGsTitles.at(1);
        QCOMPARE(first.count(1), 25);
        QCOMPARE(first.count(2), 0);
        QCOMPARE(first.title(2, 1), 0);
        QCOMPARE(first.count(1101), 0);
        QCOMPARE(f.store.CentreGsTitles.at(4).count(1100), 2);
        QCOMPARE(f.store.CentreGsTitles.at(4).title(1100, 2), 42);
        QCOMPARE(f.store.CentreGsTitles.at(5).count(1), 0);
    }

    // Every record file must have its exact size; otherwise it is reported
    // like a missing file and the tables stay as they were.
    void wrongSizesAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("datgrados exact") << "datgrados" << recordsizes::DatGrados << true;
        QTest::newRow("datgrados short") << "datgrados" << recordsizes::DatGrados - 1 << false;
        QTest::newRow("datgrados long") << "datgrados" << recordsizes::DatGrados + 4 << false;
        QTest::newRow("datfps short") << "datfps" << qint64(19999) << false;
        QTest::newRow("datfpm short") << "datfpm" << qint64(3980) << false;
        QTest::newRow("datfpm exact") << "datfpm" << qint64(4000) << true;
        QTest::newRow("datluggs exact") << "datluggs" << qint64(457600) << true;
        QTest::newRow("datluggm short") << "datluggm" << qint64(457596) << false;
        QTest::newRow("datlugip one record") << "datlugip" << qint64(114400) << false;
        QTest::newRow("datcarn two pairs") << "datcarn" << qint64(141400) << true;
        QTest::newRow("datcarn one record") << "datcarn" << qint64(35350) << false;
        QTest::newRow("datcarn pair and a byte") << "datcarn" << qint64(70701) << false;
        QTest::newRow("datgrub one triple") << "datgrub" << qint64(3060) << true;
        QTest::newRow("datgrub two records") << "datgrub" << qint64(2040) << false;
        QTest::newRow("datgrub triple less a byte") << "datgrub" << qint64(3059) << false;
    }
    void wrongSizesAreReported()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        StoreFixture f;
        // Marks in every byte: a rejected file must leave no trace.
        f.writeBytes(name, QByteArray(size, '\x05'));
        using Reader = bool (*)(LoadContext &, const QString &);
        const QHash<QString, Reader> readers = {
            {"datgrados", ReadDatGrados},
            {"datfps", ReadDatFps},
            {"datfpm", ReadDatFpm},
            {"datcarn", ReadDatCarn},
            {"datgrub", ReadDatGrub},
            {"datluggs", ReadDatLuggs},
            {"datluggm", ReadDatLuggm},
            {"datlugip", ReadDatLugip},
        };
        QCOMPARE(readers.value(name)(f.ctx, name), accepted);
        QCOMPARE(f.store.AbortStart, !accepted);
        QCOMPARE(f.sink.messages, accepted ? QStringList() : QStringList{missingMessage(name)});
        if (!accepted) {
            QCOMPARE(f.store.DegreeTable.at(1).Branch, 0);
            QCOMPARE(f.store.GmTitleTable.at(1).value(0), 0);
            QCOMPARE(f.store.DegreeUniversities.count(1), 0);
            QCOMPARE(f.store.QualityLists.count(1), 0);
            QCOMPARE(f.store.CentreGmTitles.at(1).count(1), 0);
        }
    }

    void missingRecordFile()
    {
        StoreFixture f;
        QVERIFY(!ReadDatLugip(f.ctx, "datlugip"));
        QCOMPARE(f.sink.messages, QStringList{missingMessage("datlugip")});
        QVERIFY(f.store.AbortStart);
    }

    void gridSplit()
    {
        StoreFixture f;
        QByteArray bytes(puntos::Bytes, '\0');
        auto put = [&bytes](int x, int c, qint32 value) {
            StoreFixture::putInt32(bytes, (qint64(x - 1) * puntos::Columns + (c - 1)) * 4, value);
        };
        put(10, 5, 258); // low byte 2
        put(11, 5, -1);  // low byte 255
        put(1, 196, 19);
        put(1, 197, 41);   // Catalonia (1, 1)
        put(281, 416, 7);  // Catalonia (281, 220)
        put(281, 417, 28); // Madrid (281, 1)
        put(281, 636, 3);  // Madrid (281, 220)
        f.writeBytes("puntos3", bytes);
        QByteArray work;
        QVERIFY(ReadPuntos(f.ctx, "puntos3", &work));
        SplitRegionGrids(f.store, work);
        QCOMPARE(regionAt(f.store.SpainHitTable, 10, 5), 2);
        QCOMPARE(regionAt(f.store.SpainHitTable, 11, 5), 255);
        QCOMPARE(regionAt(f.store.SpainHitTable, 1, 196), 19);
        QCOMPARE(regionAt(f.store.CataloniaHitTable, 1, 1), 41);
        QCOMPARE(regionAt(f.store.CataloniaHitTable, 281, 220), 7);
        QCOMPARE(regionAt(f.store.MadridHitTable, 281, 1), 28);
        QCOMPARE(regionAt(f.store.MadridHitTable, 281, 220), 3);
        QCOMPARE(regionAt(f.store.SpainHitTable, 1, 1), 0);
    }

    void regionAtEdges_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("spain");
        QTest::addColumn<int>("madrid");
        QTest::newRow("first pixel") << 1 << 1 << 1 << 1;
        QTest::newRow("last Spain pixel") << 281 << 196 << 1 << 1;
        QTest::newRow("below Spain, inside Madrid") << 281 << 197 << 0 << 1;
        QTest::newRow("last Madrid pixel") << 281 << 220 << 0 << 1;
        QTest::newRow("x 0") << 0 << 5 << 0 << 0;
        QTest::newRow("y 0") << 5 << 0 << 0 << 0;
        QTest::newRow("x 282") << 282 << 5 << 0 << 0;
        QTest::newRow("y 221") << 5 << 221 << 0 << 0;
        QTest::newRow("negative") << -1 << -1 << 0 << 0;
    }
    void regionAtEdges()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, spain);
        QFETCH(int, madrid);
        RegionHitTable spainGrid(281, 196);
        RegionHitTable madridGrid(281, 220);
        for (int i = 1; i <= 281; ++i) {
            for (int j = 1; j <= 220; ++j) {
                spainGrid.set(i, j, 1);
                madridGrid.set(i, j, 1);
            }
        }
        QCOMPARE(regionAt(spainGrid, x, y), spain);
        QCOMPARE(regionAt(madridGrid, x, y), madrid);
    }

    void puntosOfWrongSizeIsRefused()
    {
        StoreFixture f;
        QByteArray work;
        f.writeBytes("puntos3", QByteArray(puntos::Bytes - 4, '\0'));
        QVERIFY(!ReadPuntos(f.ctx, "puntos3", &work));
        f.writeBytes("puntos3", QByteArray(puntos::Bytes + 1, '\0'));
        QVERIFY(!ReadPuntos(f.ctx, "puntos3", &work));
        QVERIFY(work.isEmpty());
    }

    void starPointsAndProvinceCodes()
    {
        DataStore store;
        FillStarPoints(store);
        FillProvinceCodeTable(store);
        QCOMPARE(store.StarPointX.at(4), 221);
        QCOMPARE(store.StarPointY.at(4), 100);
        QCOMPARE(store.StarPointX.at(1), 102);
        QCOMPARE(store.StarPointY.at(19), 174);
        QCOMPARE(store.ProvinceCodeTable.at(1), QString("37"));
        QCOMPARE(store.ProvinceCodeTable.at(35), QString("4A"));
        QCOMPARE(store.ProvinceCodeTable.at(64), QString("32"));
        QCOMPARE(store.ProvinceCodeTable.at(65), QString());
    }
};

QTEST_APPLESS_MAIN(RecordsTest)
#include "tst_records.moc"
