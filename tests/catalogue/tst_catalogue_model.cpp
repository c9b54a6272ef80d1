#include "catalogue/cataloguemodel.h"
#include "catalogue/certificatesmodel.h"
#include "certcatfixture.h"

#include <QtTest>

namespace {

// Family rows of the fixture.
enum FamilyRow { Admin = 0, Five = 1, Commerce = 2, Unknown = 3, Empty = 4 };

struct Fixture
{
    DataStore store;
    CatalogueModel model{store};

    Fixture()
    {
        certcat::fillTexts(store);
        for (const char *line :
            {"2Administración y Gestión", "5Agraria", "AComercio y Marketing", "ZDesconocida", "9Sin entradas"})
            store.Families.set(++store.FamilyCount, certcat::padded(QString::fromUtf8(line)));

        // Degrees 1 (family 2, branch 3), 2 (no family), 3 (family A = 10, branch 7).
        const struct
        {
            const char *name;
            int family;
            int branch;
        } degrees[] = {{"Administración y Dirección de Empresas", 2, 3}, {"Sin familia", 0, 1}, {"Marketing", 10, 7}};
        for (const auto &d : degrees) {
            DegreeRecord record;
            record.Family = d.family;
            record.Branch = d.branch;
            store.DegreeTable.set(++store.DegreeCount, record);
            store.DegreeNames.set(store.DegreeCount, certcat::padded(QString::fromUtf8(d.name)));
        }

        // GS titles: 1 family 2 with requirements 1 and 2; 2 family 10 with none; 3 no family.
        const struct
        {
            const char *name;
            int family;
        } gs[] = {{"Administración y Finanzas", 2}, {"Gestión Comercial", 10}, {"Sin familia", 0}};
        for (const auto &t : gs) {
            GsTitleRecord record;
            record.Values[23] = t.family;
            ++store.GsTitleCount;
            if (store.GsTitleCount == 1) {
                record.Values[4] = 1;
                record.Values[9] = 2;
            }
            store.GsTitleTable.set(store.GsTitleCount, record);
            store.GsTitles.set(store.GsTitleCount, certcat::padded(QString::fromUtf8(t.name)));
            for (int j = 1; j <= 5; ++j)
                store.GsTitleBlocks.set(
                    store.GsTitleCount, j, QStringLiteral("Trabajo GS %1.%2").arg(store.GsTitleCount).arg(j));
        }
        store.GsRequirements.set(++store.GsRequirementCount, certcat::padded("Bachillerato"));
        store.GsRequirements.set(++store.GsRequirementCount, certcat::padded("Prueba de acceso"));

        // GM titles: 1 family 2, 2 no family.
        const struct
        {
            const char *name;
            int family;
        } gm[] = {{"Gestión Administrativa", 2}, {"Sin familia", 0}};
        for (const auto &t : gm) {
            GmTitleRecord record;
            record.Values[3] = t.family;
            store.GmTitleTable.set(++store.GmTitleCount, record);
            store.GmTitles.set(store.GmTitleCount, certcat::padded(QString::fromUtf8(t.name)));
            for (int j = 1; j <= 5; ++j)
                store.GmTitleBlocks.set(
                    store.GmTitleCount, j, QStringLiteral("Trabajo GM %1.%2").arg(store.GmTitleCount).arg(j));
        }

        // PCPI programmes (after their group lines were removed) and module blocks.
        for (const char *line :
            {"2-Administración", "2Auxiliar de oficina", "2Auxiliar sin módulos", "AAuxiliar de comercio"})
            store.PcpiProgrammes.set(++store.PcpiProgrammeCount, certcat::padded(QString::fromUtf8(line)));
        const QStringList modules = {"Archivo", "     ", "Reprografía", "    x", "Atención"};
        for (int j = 1; j <= 5; ++j)
            store.PcpiModules.set(10 + j, certcat::padded(modules.at(j - 1)));
        for (int j = 1; j <= 5; ++j)
            store.PcpiModules.set(20 + j, certcat::padded(QString()).left(59));
        store.PcpiModuleCount = 40;

        for (const char *line : {"17Requisito GM", "39Qué es un PCPI", "38Acceso a GM", "18Otro", "39Duración"})
            store.InfoTexts.set(++store.InfoTextCount, certcat::padded(QString::fromUtf8(line)));

        certcat::fillCertificateFiles(store);
        prepareCertificateTables(store);
    }
};

} // namespace

class TestCatalogueModel : public QObject
{
    Q_OBJECT

private slots:
    void familyCodeNumbers_data();
    void familyCodeNumbers();
    void familyLists_data();
    void familyLists();
    void panes_data();
    void panes();
    void paneAndButtonPlaces();
    void printLeavesOutEmptyLists();
    void helpLineSlidesTo100();
};

void TestCatalogueModel::familyCodeNumbers_data()
{
    QTest::addColumn<QChar>("code");
    QTest::addColumn<int>("number");
    QTest::newRow("1") << QChar('1') << 1;
    QTest::newRow("9") << QChar('9') << 9;
    QTest::newRow("A") << QChar('A') << 10;
    QTest::newRow("Q") << QChar('Q') << 26;
    QTest::newRow("R") << QChar('R') << 0;
    QTest::newRow("0") << QChar('0') << 0;
    QTest::newRow("blank") << QChar(' ') << 0;
    QTest::newRow("small a") << QChar('a') << 0;
    QTest::newRow("none") << QChar() << 0;
}

void TestCatalogueModel::familyCodeNumbers()
{
    QFETCH(QChar, code);
    QFETCH(int, number);
    QCOMPARE(catalogue::familyCodeNumber(code), number);
}

void TestCatalogueModel::familyLists_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<QList<int>>>("numbers");

    QTest::newRow("family 2") << int(Admin)
                              << QList<QStringList>{{"Administración y Dirección de Empresas"},
                                     {"Administración y Finanzas"}, {"Gestión Administrativa"},
                                     {"Auxiliar de oficina", "Auxiliar sin módulos"},
                                     {"Operaciones auxiliares", "Actividades administrativas"}}
                              << QList<QList<int>>{{1}, {1}, {1}, {2, 3}, {2, 3}};
    QTest::newRow("family A") << int(Commerce)
                              << QList<QStringList>{{"Marketing"}, {"Gestión Comercial"}, {}, {"Auxiliar de comercio"},
                                     {}}
                              << QList<QList<int>>{{3}, {2}, {}, {4}, {}};
    // Family 5 has no titles of its own: one row each opening the last title.
    QTest::newRow("family 5") << int(Five) << QList<QStringList>{{}, {"T176"}, {"T177"}, {}, {}}
                              << QList<QList<int>>{{}, {3}, {2}, {}, {}};
    // An unknown code lists nothing, not the entries without a family.
    QTest::newRow("unknown code") << int(Unknown) << QList<QStringList>{{}, {}, {}, {}, {}}
                                  << QList<QList<int>>{{}, {}, {}, {}, {}};
}

void TestCatalogueModel::familyLists()
{
    QFETCH(int, family);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<QList<int>>, numbers);
    Fixture f;
    f.model.familyClick(Empty); // a previous family's rows never stay
    f.model.familyClick(family);
    for (int list = 1; list <= 5; ++list) {
        QCOMPARE(f.model.rows(list), rows.at(list - 1));
        QCOMPARE(f.model.rowNumbers(list), numbers.at(list - 1));
    }
}

void TestCatalogueModel::panes_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("lines"); // headings marked with "# "

    QTest::newRow("degree") << int(Admin) << 1 << 0 << QStringList{"# T277", "", "T674", "", "T385", "T517"};
    QTest::newRow("degree, branch out of range")
        << int(Commerce) << 1 << 0 << QStringList{"# T277", "", "T674", "", "T385", ""};
    QTest::newRow("GS title with requirements")
        << int(Admin) << 2 << 0
        << QStringList{"# T277", "Bachillerato", "Prueba de acceso", "", "# T271", "Trabajo GS 1.1", "Trabajo GS 1.2",
               "Trabajo GS 1.3", "Trabajo GS 1.4", "Trabajo GS 1.5"};
    QTest::newRow("GS title without requirements")
        << int(Commerce) << 2 << 0
        << QStringList{"# T277", "", "# T271", "Trabajo GS 2.1", "Trabajo GS 2.2", "Trabajo GS 2.3", "Trabajo GS 2.4",
               "Trabajo GS 2.5"};
    QTest::newRow("family 5 GS row: no jobs") << int(Five) << 2 << 0 << QStringList{"# T277"};
    QTest::newRow("GM title") << int(Admin) << 3 << 0
                              << QStringList{"# T271", "Trabajo GM 1.1", "Trabajo GM 1.2", "Trabajo GM 1.3",
                                     "Trabajo GM 1.4", "Trabajo GM 1.5", "# T277", "Requisito GM"};
    QTest::newRow("family 5 GM row: no jobs") << int(Five) << 3 << 0 << QStringList{"# T277", "Requisito GM"};
    QTest::newRow("PCPI programme") << int(Admin) << 4 << 0
                                    << QStringList{"# T67", "Archivo", "Reprografía", "    x", "Atención", "",
                                           "Qué es un PCPI", "Duración", "", "# T29", "Acceso a GM"};
    QTest::newRow("PCPI programme with blank modules")
        << int(Admin) << 4 << 1 << QStringList{"# T67", "", "Qué es un PCPI", "Duración", "", "# T29", "Acceso a GM"};
    QTest::newRow("certificate")
        << int(Admin) << 5 << 1
        << QStringList{"# T29", "Título de Graduado en ESO\nPrueba de acceso a ciclos\nPrueba de competencias clave",
               "# T582", "800", "", "Atención al cliente."};
    QTest::newRow("row outside the list") << int(Admin) << 5 << 2 << QStringList{};
}

void TestCatalogueModel::panes()
{
    QFETCH(int, family);
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(QStringList, lines);
    Fixture f;
    f.model.familyClick(family);
    QStringList shown;
    for (const CatalogueModel::PaneLine &line : f.model.pane(list, row))
        shown.append(line.heading ? QStringLiteral("# ") + line.text : line.text);
    QCOMPARE(shown, lines);
}

void TestCatalogueModel::paneAndButtonPlaces()
{
    // Below the upper three lists, above the lower two.
    const QRect first = CatalogueModel::paneRect(1, QRect(528, 96, 273, 97), 387);
    QCOMPARE(first, QRect(387, 193, 325, 217));
    QCOMPARE(CatalogueModel::closeButtonRect(1, first), QRect(633, 410, 49, 25));
    const QRect fourth = CatalogueModel::paneRect(4, QRect(696, 384, 289, 81), 387);
    QCOMPARE(fourth, QRect(387, 165, 325, 217));
    QCOMPARE(CatalogueModel::closeButtonRect(4, fourth), QRect(633, 357, 49, 25));
}

void TestCatalogueModel::printLeavesOutEmptyLists()
{
    Fixture f;
    const QStringList captions = {"Grados", "GS", "GM", "PCPI", "Certificados"};
    const PrintJob none = f.model.printJob(captions);
    QCOMPARE(none.title, QStringLiteral("T103: "));
    QVERIFY(none.lines.isEmpty());
    QVERIFY(none.boldLines.isEmpty());

    f.model.familyClick(Commerce);
    const PrintJob job = f.model.printJob(captions);
    QCOMPARE(job.title, QStringLiteral("T103: Comercio y Marketing"));
    QCOMPARE(job.lines,
        (QStringList{
            "", "Grados", " -Marketing", "", "GS", " -Gestión Comercial", "", "PCPI", " -Auxiliar de comercio"}));
    QCOMPARE(job.boldLines, (QSet<int>{2, 5, 8}));
    QVERIFY(!job.fixedFont);
    QCOMPARE(job.size, 12);
}

void TestCatalogueModel::helpLineSlidesTo100()
{
    Fixture f;
    f.model.activate();
    int ticks = 1;
    while (f.model.helpTick())
        ++ticks;
    QCOMPARE(f.model.helpLeft(), 100);
    QCOMPARE(ticks, 50);
}

QTEST_APPLESS_MAIN(TestCatalogueModel)
#include "tst_catalogue_model.moc"
