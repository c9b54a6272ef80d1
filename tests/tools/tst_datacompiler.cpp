#include "datac/datacompiler.h"

#include "platform/cp1252.h"
#include "store/datastore.h"
#include "store/loaders.h"
#include "store/messagesink.h"
#include "store/regionmaps.h"
#include "store/storeloader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace datac;

namespace {

// A centre line of a place file: province letter, centre name, column 45.
QString centre(QChar letter, const QString &name, QChar col45 = QLatin1Char(' '))
{
    return QString(letter) + name.leftJustified(43, QLatin1Char(' '), true) + col45 + QStringLiteral("Pública");
}

const QString codeChars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO");

// A small source folder in which every cross-file rule holds.
QMap<QString, QString> baseline()
{
    QMap<QString, QString> f;
    f[QStringLiteral("files/carreran")] = QStringLiteral("Grado en Biología\nGrado en Química\n");
    f[QStringLiteral("files/fp")] = QStringLiteral("-Sanidad\nTécnico Superior en Dietética\n");
    f[QStringLiteral("files/asignafp")] = QString(QStringLiteral("bloque\n")).repeated(52);
    f[QStringLiteral("files/familias")] = QStringLiteral("ASanidad\nBInformática\n");
    f[QStringLiteral("files/fami_estad.txt")] = QStringLiteral(" 12.5 80.0\n 30.0 75.5\n");
    f[QStringLiteral("files/lugar")] = QStringLiteral("01%1us.es\n").arg(QStringLiteral("Universidad de Sevilla"), -35);
    f[QStringLiteral("files/dobles")] = QStringLiteral("01Andalucía\n    101102 7.5\n");
    f[QStringLiteral("records/datgrados.tsv")] =
        QStringLiteral("# degree\tname\tbranch\tgroup\titin1\titin2\tprofs\tfamily\tcode\tsubjects\n"
                       "1\tGrado en Biología\t2\t0\t3\t0\t\t0\t101\t\n"
                       "2\tGrado en Química\t2\t0\t3\t0\t\t0\t102\t\n");
    f[QStringLiteral("records/datfps.tsv")] = QStringLiteral("2\tTécnico Superior en Dietética\t1\t\t\t8\n");
    f[QStringLiteral("records/datcarn.tsv")] = QStringLiteral("1\t1\t7.3\n2\t1\t-\n");
    f[QStringLiteral("records/datluggs.tsv")] = QStringLiteral("4\t1\t2\n");
    QString comarcas, lu4 = centre(u'3', QStringLiteral("Valencia IES Lluís Vives")) + u'\n';
    for (int n = 1; n <= 41; ++n) {
        comarcas += QStringLiteral("5%1%2Comarca %3\n").arg(codeChars[n - 1]).arg(n, 2, 10, QLatin1Char('0')).arg(n);
        lu4 += centre(n == 1 ? u'A' : u'5', QStringLiteral("Lloc IES %1").arg(n), codeChars[n - 1]) + u'\n';
    }
    f[QStringLiteral("files/comarcas")] = comarcas;
    f[QStringLiteral("files/lu4")] = lu4;
    QString zones, lu2 = centre(u'2', QStringLiteral("Vitoria IES Ekialde")) + u'\n';
    for (int z = 1; z <= 28; ++z) {
        zones += QStringLiteral("8%1%2Zona %3\n").arg(codeChars[z - 1]).arg(z, 2, 10, QLatin1Char('0')).arg(z);
        lu2 += centre(z == 1 ? u'H' : u'8', QStringLiteral("Madrid IES %1").arg(z), codeChars[z - 1]) + u'\n';
    }
    lu2 += centre(u'D', QStringLiteral("Cuenca IES Alfonso VIII")) + u'\n';
    f[QStringLiteral("files/comarcasm")] = zones;
    f[QStringLiteral("files/lu2")] = lu2;
    return f;
}

// Writes the fixture and runs the source checks; returns every fault as
// "file:line: what".
QStringList check(const QMap<QString, QString> &files)
{
    QTemporaryDir dir;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QDir().mkpath(QFileInfo(dir.filePath(it.key())).path());
        QFile f(dir.filePath(it.key()));
        f.open(QIODevice::WriteOnly);
        f.write(it.value().toUtf8());
    }
    Report report;
    const Sources sources = readSources(dir.path(), report);
    runRules(sources, report);
    Output out;
    buildRecords(sources, report, out);
    QStringList faults;
    for (const Problem &p : report.errors())
        faults << p.toString();
    return faults;
}

QString replaceLine(const QString &text, int line, const QString &with)
{
    QStringList lines = text.split(u'\n');
    lines[line - 1] = with;
    return lines.join(u'\n');
}

RegionGrid gridFromStore(const RegionHitTable &table, int w, int h)
{
    RegionGrid g;
    g.width = w;
    g.height = h;
    g.codes.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            g.codes[size_t(y) * w + x] = quint8(table.at(x, y));
    return g;
}

} // namespace

class TestDataCompiler : public QObject
{
    Q_OBJECT

private slots:
    void consistentSourcesPass()
    {
        QCOMPARE(check(baseline()), QStringList());
    }

    void brokenSourceIsRejected_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("fault");
        const QMap<QString, QString> b = baseline();
        const QString catalogue = QStringLiteral("Tramvel\nAbrir\n");
        QTest::newRow("line wider than its loader keeps")
            << "files/otros" << QStringLiteral("Bachillerato\n%1\n").arg(QString(51, u'x'))
            << "files/otros:2: the line is 51 characters long; only 50 fit";
        QTest::newRow("character outside code page 1252")
            << "files/carreran" << QStringLiteral("Grado en Biología\nGrado en Qu\u0101mica\n")
            << "files/carreran:2: column 12: character U+0101 is not in code page 1252";
        QTest::newRow("used catalogue line empty")
            << "files/textos" << QStringLiteral("   \nAbrir\n")
            << "files/textos:1: text line 1 is used but empty";
        QTest::newRow("catalogue line over its maximum")
            << "files/textos" << QStringLiteral("Tramvel\nAbrir todo\n")
            << "files/textos:2: text line 2 is 10 characters long; its maximum is 6";
        QTest::newRow("catalogue shorter than its used lines")
            << "files/textos" << catalogue << "files/textos:3: text line 3 is used but the file ends at line 2";
        QTest::newRow("record on the wrong line")
            << "records/datgrados.tsv" << QStringLiteral("1\tGrado en Química\t2\t0\t3\t0\t\t0\t101\t\n")
            << "records/datgrados.tsv:1: record 1 is named \"Grado en Química\" but line 1 of \"carreran\" is \"Grado en Biología\"";
        QTest::newRow("title on a family header")
            << "records/datfps.tsv" << QStringLiteral("1\t-Sanidad\t\t\t\t8\n")
            << "records/datfps.tsv:1: title 1 points at a family header line of \"fp\"";
        QTest::newRow("centre title on a family header")
            << "records/datluggs.tsv" << QStringLiteral("4\t1\t1\n")
            << "records/datluggs.tsv:1: title 1 points at a family header line of \"fp\"";
        QTest::newRow("university address with its prefix")
            << "files/lugar" << QStringLiteral("01%1http://www.us.es\n").arg(QStringLiteral("Universidad de Sevilla"), -35)
            << "files/lugar:1: column 38 must start the address without \"http://www.\"";
        QTest::newRow("university that is no line of lugar")
            << "records/datcarn.tsv" << QStringLiteral("1\t2\t5.0\n")
            << "records/datcarn.tsv:1: place 2 is not a line of \"lugar\" (1 lines)";
        QTest::newRow("cut-off with two decimals")
            << "records/datcarn.tsv" << QStringLiteral("1\t1\t5.25\n")
            << "records/datcarn.tsv:1: cutoff must be a grade with one decimal or \"-\", not \"5.25\"";
        QTest::newRow("double degree code without a degree")
            << "files/dobles" << QStringLiteral("01Andalucía\n    101103 7.5\n")
            << "files/dobles:2: degree code 103 (columns 8-10) is no degree's code in \"datgrados\"";
        QTest::newRow("comarca without centres")
            << "files/comarcas" << replaceLine(b["files/comarcas"], 7, QStringLiteral("5#07Comarca 7"))
            << "files/comarcas:7: comarca code \"5#\" matches no centre line of \"lu4\"";
        QTest::newRow("centre in no comarca")
            << "files/lu4" << replaceLine(b["files/lu4"], 3, centre(u'5', QStringLiteral("Lloc IES 2"), u'#'))
            << "files/lu4:3: comarca code \"5#\" (columns 1 and 45) is not in \"comarcas\"";
        QTest::newRow("zone without centres")
            << "files/lu2" << replaceLine(b["files/lu2"], 5, centre(u'8', QStringLiteral("Madrid IES 4"), u'#'))
            << "files/comarcasm:4: zone code \"8d\" matches no centre line of \"lu2\"";
        QTest::newRow("Madrid block without the line that closes it")
            << "files/lu2" << b["files/lu2"].section(u'\n', 0, 28) + u'\n'
            << "files/lu2: no \"D\" line follows the Madrid block, so no centre gets a zone";
        QTest::newRow("province letter of another place file")
            << "files/lu2" << replaceLine(b["files/lu2"], 1, centre(u'Z', QStringLiteral("Vitoria IES Ekialde")))
            << "files/lu2:1: province letter 'Z' is not a province of place file 2";
        QTest::newRow("title blocks not one per title")
            << "files/asignafp" << QString(QStringLiteral("bloque\n")).repeated(27)
            << "files/asignafp: needs one block of 26 lines per line of \"fp\" (52 lines), has 27 lines";
        QTest::newRow("more lines than the table holds")
            << "files/fp" << QStringLiteral("-Sanidad\n") + QString(QStringLiteral("Técnico\n")).repeated(200)
            << "files/fp:201: the file has 201 lines; only 200 fit its table";
        QTest::newRow("statistics with a decimal comma")
            << "files/fami_estad.txt" << QStringLiteral(" 12.5 80.0\n 7,5  64.2\n")
            << "files/fami_estad.txt:2: columns 1-5 must hold a decimal number with a point";
        QTest::newRow("communities out of order")
            << "files/comunida"
            << QStringLiteral("01A\n03B\n02C\n04D\n05E\n06F\n07G\n08H\n09I\n10J\n11K\n12L\n13M\n14N\n15O\n16P\n17Q\n18R\n19S\n")
            << "files/comunida:3: first province index 2 does not follow 3 of the community before";
    }

    void brokenSourceIsRejected()
    {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, fault);
        QMap<QString, QString> files = baseline();
        files[file] = content;
        const QStringList faults = check(files);
        QVERIFY2(faults.contains(fault), qPrintable(faults.join(u'\n')));
    }

    void missingFilesSkipTheirRules()
    {
        QTemporaryDir dir;
        Report report;
        runRules(readSources(dir.path(), report), report);
        QVERIFY(report.ok());
        QVERIFY(report.notes().join(u'\n').contains(QStringLiteral("skipped \"comarca codes\": comarcas, lu4 not there yet")));
    }

    void binaryOfWrongSizeIsRejected()
    {
        Output out;
        out.insert(QStringLiteral("datfpm"), QByteArray(3999, '\0'));
        Report report;
        checkBinarySizes(out, report);
        QCOMPARE(report.errors().size(), 1);
        QCOMPARE(report.errors()[0].toString(), QStringLiteral("datfpm: binary file of 3999 bytes; it must be 4000 bytes"));
    }

    // A star point that falls outside its community stops the build.
    void starOutsideItsCommunityIsRejected()
    {
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("maps")));
        DataStore store;
        FillStarPoints(store);
        QString spain = QStringLiteral("size 281 196\n");
        for (int k = 1; k <= 19; ++k) {
            const int dx = k == 7 ? 6 : 0;   // community 7 drawn beside its star
            spain += QStringLiteral("disc %1 %2 %3 2\n").arg(k).arg(store.StarPointX.at(k) + dx).arg(store.StarPointY.at(k));
        }
        const auto sub = [](int regions) {
            QString s = QStringLiteral("size 281 220\n");
            for (int r = 1; r <= regions; ++r)
                s += QStringLiteral("disc %1 %2 %3 2\n").arg(r).arg(10 * (r % 20) + 20).arg(60 * (r / 20) + 20);
            return s;
        };
        for (const auto &[name, text] : {std::pair{QStringLiteral("spain.txt"), spain},
                                         std::pair{QStringLiteral("catalonia.txt"), sub(41)},
                                         std::pair{QStringLiteral("madrid.txt"), sub(28)}}) {
            QFile f(dir.filePath(QStringLiteral("maps/") + name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        }
        Report report;
        Output out;
        buildMaps(dir.path(), report, out);
        QStringList faults;
        for (const Problem &p : report.errors())
            faults << p.toString();
        QCOMPARE(faults, QStringList{QStringLiteral("maps/spain.txt: the star point of community 7 at (128,108) falls in region 0")});
    }

    void textIsInstalledAsWindows1252WithCrLf()
    {
        Sources s;
        s.texts.insert(QStringLiteral("catVal/textos"), {QStringLiteral("Català €"), QString()});
        Output out;
        buildTexts(s, out);
        QCOMPARE(out.value(QStringLiteral("catVal/textos")), QByteArray("Catal\xe0 \x80\r\n\r\n"));
    }

    void soundsArePcmWav()
    {
        for (const auto &[bytes, minMs, maxMs] : {std::tuple{keyClickWav(), 30, 80}, std::tuple{motorWav(), 2400, 2800}}) {
            QVERIFY(bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt ");
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 20), quint16(1));      // PCM
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 22), quint16(1));      // mono
            QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 24), quint32(22050));
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16));
            const quint32 data = qFromLittleEndian<quint32>(bytes.constData() + 40);
            QCOMPARE(qsizetype(data) + 44, bytes.size());
            const int ms = int(data / 2 * 1000 / 22050);
            QVERIFY2(ms >= minMs && ms <= maxMs, qPrintable(QString::number(ms)));
        }
    }

    // The compiled installation folder, read back through the store.
    void installedMapsAgreeWithTheirGrids()
    {
        const QDir folder(qEnvironmentVariable("TRAMVEL_INSTALL_DIR"));
        if (!folder.exists(QStringLiteral("puntos3")))
            QSKIP("the installation folder has not been compiled");
        DataStore store;
        RecordingMessageSink sink;
        LoadContext ctx{store, sink, folder};
        QByteArray work;
        QVERIFY(ReadPuntos(ctx, QStringLiteral("puntos3"), &work));
        SplitRegionGrids(store, work);
        FillStarPoints(store);
        for (int k = 1; k <= 19; ++k)
            QCOMPARE(store.SpainHitTable.at(store.StarPointX.at(k), store.StarPointY.at(k)), k);

        struct Case { const char *file; const RegionHitTable &table; int w; int h; int regions; };
        for (const Case &c : {Case{"mapa", store.SpainHitTable, 281, 196, 19},
                              Case{"mapac", store.CataloniaHitTable, 281, 220, 41},
                              Case{"mapam", store.MadridHitTable, 281, 220, 28}}) {
            QImage picture(folder.filePath(QLatin1String(c.file)), "BMP");
            QCOMPARE(picture.size(), QSize(c.w, c.h));
            QFile raw(folder.filePath(QLatin1String(c.file)));
            QVERIFY(raw.open(QIODevice::ReadOnly));
            const QByteArray header = raw.read(30);
            QVERIFY(header.startsWith("BM"));
            QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(24));
            // Outside the picture the grid is empty.
            QCOMPARE(c.table.at(c.w, 1), 0);
            QCOMPARE(c.table.at(1, c.h), 0);
            QMap<int, QSet<QRgb>> fillColours, borderColours;
            QSet<int> codes;
            for (int y = 1; y < c.h; ++y)
                for (int x = 1; x < c.w; ++x) {
                    const int code = c.table.at(x, y);
                    const QRgb px = picture.pixel(x, y) & 0xffffff;
                    QVERIFY2(code <= c.regions, c.file);
                    // Sea and land agree pixel for pixel; a region shows its fill
                    // and its border colour and nothing else.
                    if (code == 0)
                        QVERIFY2(px == 0xffffff || px == 0x969696, qPrintable(QStringLiteral("%1 (%2,%3)").arg(c.file).arg(x).arg(y)));
                    else
                        QVERIFY2(px != 0xffffff, qPrintable(QStringLiteral("%1 (%2,%3)").arg(c.file).arg(x).arg(y)));
                    // Pixels next to another region (or the sea) take the
                    // region's border colour, the others its fill.
                    const bool border = c.table.at(x - 1, y) != code || c.table.at(x + 1, y) != code
                                     || c.table.at(x, y - 1) != code || c.table.at(x, y + 1) != code;
                    if (code != 0)
                        (border ? borderColours : fillColours)[code].insert(px);
                    codes.insert(code);
                }
            for (int r = 1; r <= c.regions; ++r) {
                QVERIFY2(codes.contains(r), qPrintable(QStringLiteral("%1 region %2").arg(c.file).arg(r)));
                QVERIFY(fillColours[r].size() <= 1 && borderColours[r].size() == 1);
                QVERIFY(!fillColours[r].intersects(borderColours[r]));
            }
        }
    }

    void installedFilesLoadWithoutMessages()
    {
        const QDir folder(qEnvironmentVariable("TRAMVEL_INSTALL_DIR"));
        if (!folder.exists(QStringLiteral("comunida")))
            QSKIP("the installation folder has not been compiled");
        DataStore store;
        RecordingMessageSink sink;
        LoadContext ctx{store, sink, folder};
        int count = 0;
        QVERIFY(LoadTextTable(ctx, QStringLiteral("comunida"), store.Communities, count, 50));
        QVERIFY(count > 19);
        QCOMPARE(store.Communities.at(9).mid(2).trimmed(), QStringLiteral("Cataluña"));
        QVERIFY(LoadCommunityLinks(ctx, QStringLiteral("comuint"), count));
        QCOMPARE(count, 19);
        if (folder.exists(QStringLiteral("textos"))) {
            initialiseStore(store, sink, folder);
            QVERIFY(!store.AbortStart);
        }
        // Each screen's files, loaded as the screen's creation loads them, once
        // all of them have been written.
        using Load = void (*)(DataStore &, MessageSink &, const QDir &);
        const QList<std::pair<QStringList, Load>> screens = {
            {QStringList{"materiasp", "carreran", "carreranb", "otros", "itinerar", "fp", "reqfp", "asignafp",
                         "asignaot", "activida", "familias", "profesio", "lugar", "lu1", "lu2", "lu3", "lu4",
                         "datgrub", "datcarn", "datgrados", "datfps", "datluggs", "dobles"},
             loadDegreesScreenData},
            {QStringList{"comarcas", "comarcasm"}, loadHigherTrainingScreenData},
            {QStringList{"cualidad", "interes"}, loadCounselScreenData},
            {QStringList{"materias", "informa", "fps", "cuestion", "cuesgm", "itinerar", "fp2", "asignagm",
                         "datluggm", "datfpm"},
             loadItinerariesScreenData},
            {QStringList{"fpip", "ipmodulos", "datlugip", "lu2"}, loadInitialTrainingScreenData},
            {QStringList{"certifica", "certificaH"}, loadCertificatesScreenData},
        };
        for (const auto &[files, load] : screens) {
            if (std::all_of(files.cbegin(), files.cend(), [&](const QString &f) { return folder.exists(f); }))
                load(store, sink, folder);
        }
        QVERIFY2(sink.messages.isEmpty(), qPrintable(sink.messages.join(u'\n')));
        QVERIFY(!store.AbortStart);
    }
};

QTEST_MAIN(TestDataCompiler)
#include "tst_datacompiler.moc"
