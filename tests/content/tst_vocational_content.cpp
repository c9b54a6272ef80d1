// Checks the numbering that the vocational and secondary-school files share: family numbers,
// title lines, questionnaire codes, centre records and itinerary names. The data compiler
// checks each file's structure; these checks catch an edit in one file that silently
// changes what another file's numbers point at.

#include "contentfiles.h"
#include "platform/textfile.h"
#include "store/datastore.h"
#include "store/regionmaps.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>

using textfile::columns;

namespace {

QString trimRight(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// One title file ("fp" or "fp2") split into its family headers.
struct TitleFile
{
    QStringList lines;
    QList<int> headers;              // line numbers of the "-" lines, in order
    int familyOfLine(int line) const // 1-based header index of a title line, 0 for a header
    {
        if (line < 1 || line > lines.size() || lines[line - 1].startsWith(QLatin1Char('-')))
            return 0;
        int f = 0;
        while (f < headers.size() && headers[f] < line)
            ++f;
        return f;
    }
    int titleCount(int family) const
    {
        const int end = family < headers.size() ? headers[family] : int(lines.size()) + 1;
        return end - headers[family - 1] - 1;
    }
    QString familyName(int family) const { return lines[headers[family - 1] - 1].mid(1); }
};

TitleFile titleFile(const QString &name)
{
    TitleFile t;
    t.lines = sourceLines(QStringLiteral("files/") + name);
    for (int i = 0; i < t.lines.size(); ++i)
        if (t.lines[i].startsWith(QLatin1Char('-')))
            t.headers.append(i + 1);
    return t;
}

QList<int> numbers(const QString &cell)
{
    QList<int> out;
    for (const QString &part : cell.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out.append(part.toInt());
    return out;
}

// Rows of a record table, comments skipped, split on tabs.
QList<QStringList> records(const QString &name)
{
    QList<QStringList> rows;
    for (const QString &line : sourceLines(QStringLiteral("records/") + name))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows.append(line.split(QLatin1Char('\t')));
    return rows;
}

} // namespace

class TstVocationalContent : public QObject
{
    Q_OBJECT

private slots:
    void familyHeadersFollowFamilies();
    void familyGroupsNameFamiliesWithTitles_data();
    void familyGroupsNameFamiliesWithTitles();
    void titleRecordsPointAtTitlesOfTheirFamily();
    void questionnaireCodesNameExistingTitles();
    void centreRecordsNameTitlesAndEveryTitleIsTaught();
    void pcpiFamilyHeadingsAreWrittenMaroon();
    void itineraryNamesAreDistinguishable();
    void everyProvinceHasCentresWithLocalitiesTogether();
};

void TstVocationalContent::familyHeadersFollowFamilies()
{
    const QStringList families = sourceLines(QStringLiteral("files/familias"));
    QVERIFY(families.size() >= 48);
    const TitleFile fp = titleFile(QStringLiteral("fp"));
    QVERIFY(fp.headers.size() > 26);
    for (int f = 1; f <= 26; ++f)
        QCOMPARE(fp.familyName(f), families[f - 1].mid(1));
    for (int f = 27; f <= fp.headers.size(); ++f)
        QVERIFY2(fp.familyName(f).startsWith(QLatin1Char('|')), qPrintable(fp.familyName(f)));

    // "fp2" keeps the order of "familias" for the families it has, then its split families.
    const TitleFile fp2 = titleFile(QStringLiteral("fp2"));
    int next = 0;
    bool split = false;
    for (int g = 1; g <= fp2.headers.size(); ++g) {
        const QString name = fp2.familyName(g);
        if (name.startsWith(QLatin1Char('|'))) {
            split = true;
            continue;
        }
        QVERIFY2(!split, "a family without the split sign follows a split family");
        while (next < 26 && families[next].mid(1) != name)
            ++next;
        QVERIFY2(next < 26, qPrintable(QStringLiteral("\"fp2\" family out of order: ") + name));
    }
    QVERIFY(split);
}

void TstVocationalContent::familyGroupsNameFamiliesWithTitles_data()
{
    QTest::addColumn<QString>("titles");
    QTest::addColumn<int>("firstLine");
    QTest::newRow("intermediate groups") << QStringLiteral("fp2") << 30;
    QTest::newRow("higher groups") << QStringLiteral("fp") << 40;
}

void TstVocationalContent::familyGroupsNameFamiliesWithTitles()
{
    QFETCH(QString, titles);
    QFETCH(int, firstLine);
    const QStringList families = sourceLines(QStringLiteral("files/familias"));
    const TitleFile file = titleFile(titles);
    int split = 0;
    while (split < file.headers.size() && !file.familyName(split + 1).startsWith(QLatin1Char('|')))
        ++split;

    QSet<int> listed;
    for (int g = 0; g < 9; ++g) {
        const QString line = families.value(firstLine - 1 + g);
        for (int c = 1; c <= 5; c += 2) {
            bool ok = false;
            const int f = columns(line, c, c + 1).toInt(&ok);
            QVERIFY2(ok, qPrintable(QStringLiteral("group line %1 needs numbers in columns 1-6").arg(firstLine + g)));
            if (f == 0)
                continue;
            QVERIFY2(f <= split, qPrintable(QStringLiteral("group %1 names family %2").arg(g + 1).arg(f)));
            QVERIFY2(file.titleCount(f) > 0,
                qPrintable(QStringLiteral("group %1 lists %2, which has no title").arg(g + 1).arg(file.familyName(f))));
            QVERIFY2(!listed.contains(f), qPrintable(QStringLiteral("family %1 is in two groups").arg(f)));
            listed.insert(f);
        }
    }
    for (int f = 1; f <= split; ++f)
        if (file.titleCount(f) > 0)
            QVERIFY2(listed.contains(f), qPrintable(file.familyName(f) + QStringLiteral(" is in no group")));
}

void TstVocationalContent::titleRecordsPointAtTitlesOfTheirFamily()
{
    const QStringList families = sourceLines(QStringLiteral("files/familias"));
    QHash<QString, int> familyNumber;
    for (int f = 1; f <= 26; ++f)
        familyNumber.insert(families[f - 1].mid(1), f);
    const int requirements = int(sourceLines(QStringLiteral("files/reqfp")).size());

    struct Table
    {
        QString records;
        QString titles;
        int familyColumn;
    };
    for (const Table &t : {Table{QStringLiteral("datfps.tsv"), QStringLiteral("fp"), 5},
             Table{QStringLiteral("datfpm.tsv"), QStringLiteral("fp2"), 3}}) {
        const TitleFile file = titleFile(t.titles);
        QSet<int> seen;
        for (const QStringList &row : records(t.records)) {
            const int line = row[0].toInt();
            const int header = file.familyOfLine(line);
            QVERIFY2(header > 0, qPrintable(t.records + QStringLiteral(": line %1 is no title").arg(line)));
            QCOMPARE(row[1], trimRight(file.lines[line - 1]));
            const int family = row[t.familyColumn].toInt();
            const QString name = file.familyName(header);
            if (!name.startsWith(QLatin1Char('|')))
                QCOMPARE(family, familyNumber.value(name));
            else
                QVERIFY(family >= 0 && family <= 26);
            seen.insert(line);
        }
        // Every title has its record.
        for (int line = 1; line <= file.lines.size(); ++line)
            if (file.familyOfLine(line) > 0)
                QVERIFY2(seen.contains(line), qPrintable(t.records + QStringLiteral(": no row for line %1").arg(line)));
    }
    for (const QStringList &row : records(QStringLiteral("datfps.tsv")))
        for (int r : numbers(row[3]))
            QVERIFY(r >= 1 && r <= requirements);
}

void TstVocationalContent::questionnaireCodesNameExistingTitles()
{
    const TitleFile fp2 = titleFile(QStringLiteral("fp2"));
    const QStringList lines = sourceLines(QStringLiteral("files/cuesgm"));
    QVERIFY(lines.size() > 11);
    QSet<int> reached;
    for (int i = 11; i < lines.size(); ++i) {
        const QString &l = lines[i];
        const QChar fc = l.at(0), tc = l.at(1);
        const int family = fc.isDigit() ? fc.digitValue() : fc.unicode() - 'A' + 10;
        QVERIFY2(family >= 1 && family <= fp2.headers.size(), qPrintable(l));
        const int count = fp2.titleCount(family);
        QList<int> titles;
        if (tc == QLatin1Char('T'))
            for (int k = 1; k <= qMin(count, 10); ++k)
                titles.append(k);
        else if (tc == QLatin1Char('Z'))
            titles = {1, 2};
        else
            titles = {tc.digitValue()};
        for (int k : titles) {
            QVERIFY2(k >= 1 && k <= count, qPrintable(l));
            reached.insert(fp2.headers[family - 1] + k);
        }
        QVERIFY2(l.at(2).isDigit() && l.at(3).isDigit(), qPrintable(l));
    }
    // Every intermediate title can come out of the questionnaire.
    for (int line = 1; line <= fp2.lines.size(); ++line)
        if (fp2.familyOfLine(line) > 0)
            QVERIFY2(reached.contains(line), qPrintable(QStringLiteral("no activity leads to ") + fp2.lines[line - 1]));
}

// The PCPI list writes a row in maroon when it starts with three blanks: a
// family heading ("-" in column 2) has them between the dash and its name,
// in every language.
void TstVocationalContent::pcpiFamilyHeadingsAreWrittenMaroon()
{
    for (const char *file : {"files/fpip", "files/catVal/fpip", "files/galego/fpip", "files/euskera/fpip"}) {
        const QStringList fpip = sourceLines(QLatin1String(file));
        QVERIFY2(fpip.size() > 9, file);
        int headings = 0;
        for (int n = 9; n < fpip.size(); ++n) {
            const QString &line = fpip.at(n);
            if (line.size() < 2 || line.at(1) != QLatin1Char('-'))
                continue;
            ++headings;
            QVERIFY2(line.mid(2, 3) == QLatin1String("   ") && line.size() > 5 && line.at(5) != QLatin1Char(' '),
                qPrintable(QLatin1String(file) + QStringLiteral(": ") + line));
        }
        QVERIFY2(headings > 0, file);
    }
}

void TstVocationalContent::centreRecordsNameTitlesAndEveryTitleIsTaught()
{
    const TitleFile fp = titleFile(QStringLiteral("fp"));
    const TitleFile fp2 = titleFile(QStringLiteral("fp2"));
    const QStringList fpip = sourceLines(QStringLiteral("files/fpip"));
    int centreCount[5] = {};
    for (int p = 1; p <= 4; ++p)
        centreCount[p] = int(sourceLines(QStringLiteral("files/lu%1").arg(p)).size());

    const auto isTitle = [&](int level, int n) {
        if (level == 0)
            return fp.familyOfLine(n) > 0;
        if (level == 1)
            return fp2.familyOfLine(n) > 0;
        return n >= 1 && n + 9 <= fpip.size() && fpip[n + 8].at(1) != QLatin1Char('-');
    };
    const QString names[3] = {
        QStringLiteral("datluggs.tsv"), QStringLiteral("datluggm.tsv"), QStringLiteral("datlugip.tsv")};
    QHash<int, int> taught[3];
    for (int level = 0; level < 3; ++level) {
        for (const QStringList &row : records(names[level])) {
            const int place = row[0].toInt(), line = row[1].toInt();
            QVERIFY(place >= 1 && place <= 4);
            QVERIFY2(line >= 1 && line <= centreCount[place],
                qPrintable(names[level] + QStringLiteral(": lu%1 has no line %2").arg(place).arg(line)));
            const QList<int> titles = numbers(row[2]);
            QVERIFY(titles.size() <= 25);
            for (int t : titles) {
                QVERIFY2(isTitle(level, t), qPrintable(names[level] + QStringLiteral(": %1 is no title").arg(t)));
                ++taught[level][t];
            }
        }
    }
    const int upper[3] = {int(fp.lines.size()), int(fp2.lines.size()), int(fpip.size()) - 9};
    for (int level = 0; level < 3; ++level)
        for (int t = 1; t <= upper[level]; ++t)
            if (isTitle(level, t))
                QVERIFY2(taught[level].value(t) > 0,
                    qPrintable(names[level] + QStringLiteral(": title %1 is taught nowhere").arg(t)));

    // A common intermediate title fills a print of more than 150 lines.
    const int administration = int(fp2.lines.indexOf(QStringLiteral("Gestión Administrativa"))) + 1;
    QVERIFY(administration > 0);
    QVERIFY(taught[1].value(administration) > 150);
}

void TstVocationalContent::itineraryNamesAreDistinguishable()
{
    const QStringList lines = sourceLines(QStringLiteral("files/itinerar"));
    QCOMPARE(lines.size(), 52);
    QSet<QString> prefixes;
    for (int i = 0; i < 13; ++i) {
        QVERIFY(lines[i].size() <= 45);
        prefixes.insert(lines[i].left(20));
    }
    QCOMPARE(prefixes.size(), 13);
    for (int i = 20; i < 27; ++i)
        QVERIFY2(lines[i].size() <= 35, qPrintable(lines[i]));
}

// Every entry of the province table finds centres in its place file, and the centres of one
// locality stand together (the localities list only merges neighbouring lines).
void TstVocationalContent::everyProvinceHasCentresWithLocalitiesTogether()
{
    DataStore store;
    FillProvinceCodeTable(store);
    const QSet<QString> longLocalities = {QStringLiteral("1J"), QStringLiteral("2H"), QStringLiteral("2G"),
        QStringLiteral("3G"), QStringLiteral("3E"), QStringLiteral("41"), QStringLiteral("45"), QStringLiteral("4A")};
    QStringList place[5];
    for (int p = 1; p <= 4; ++p)
        place[p] = sourceLines(QStringLiteral("files/lu%1").arg(p));
    for (int entry = 1; entry <= 64; ++entry) {
        const QString code = store.ProvinceCodeTable.at(entry);
        const QStringList &lines = place[code.at(0).digitValue()];
        const int last = longLocalities.contains(code) ? 36 : 18;
        QStringList runs;
        for (const QString &line : lines) {
            if (line.at(0) != code.at(1))
                continue;
            const QString locality = columns(line, 2, last);
            if (runs.isEmpty() || runs.last() != locality)
                runs.append(locality);
        }
        QVERIFY2(
            !runs.isEmpty(), qPrintable(QStringLiteral("no centre for province entry %1 (%2)").arg(entry).arg(code)));
        QCOMPARE(QSet<QString>(runs.cbegin(), runs.cend()).size(), runs.size());
    }
}

QTEST_APPLESS_MAIN(TstVocationalContent)
#include "tst_vocational_content.moc"
