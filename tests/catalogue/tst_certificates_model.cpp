#include "catalogue/certificatesmodel.h"
#include "certcatfixture.h"

#include <QtTest>

using Fixture = certcat::CertificatesFixture;

class TestCertificatesModel : public QObject
{
    Q_OBJECT

private slots:
    void preparationBuildsLegendFamiliesAndShiftsBothTables();
    void preparationOfShortFilesLeavesEmptyTables();
    void familyAreas_data();
    void familyAreas();
    void hoverListsTheAreasCertificatesBesideTheRow();
    void clickFreezesAndReleasesTheCertificateList();
    void requirementTexts_data();
    void requirementTexts();
    void certificateClickFillsThePanel();
    void printListsEveryCertificateOfTheArea();
    void printOfManyCertificatesKeepsEveryRequirement();
    void back_data();
    void back();
    void closeBoxLeavesForHomeFromAnyLevel();
    void headingTicks();
};

void TestCertificatesModel::preparationBuildsLegendFamiliesAndShiftsBothTables()
{
    DataStore store;
    certcat::fillCertificateFiles(store);
    const CertificateFamilies families = prepareCertificateTables(store);

    QCOMPARE(store.CertificateLegend.at(1), QStringLiteral("1Nivel 1: sin requisitos"));
    QCOMPARE(store.CertificateLegend.at(4).size(), 30); // cut to 30 characters
    QCOMPARE(families.codes.size(), 9);
    QCOMPARE(families.codes.at(0), QStringLiteral("26B     "));
    QCOMPARE(families.names.at(0), QStringLiteral("Administración y Comercio"));
    QCOMPARE(families.names.at(4), QString());

    QCOMPARE(store.CertificateCount, 10);
    QCOMPARE(store.CertificateDetailCount, 9);
    QCOMPARE(store.Certificates.at(1).trimmed(), QStringLiteral("2-Administración y Gestión"));
    QCOMPARE(store.CertificateDetails.at(2), QStringLiteral("1  430 Archivo y correspondencia."));
    // Nothing of the old tails is left behind the new ends.
    QCOMPARE(store.Certificates.at(11), QString());
    QCOMPARE(store.CertificateDetails.at(10), QString());
}

void TestCertificatesModel::preparationOfShortFilesLeavesEmptyTables()
{
    DataStore store;
    store.Certificates.set(++store.CertificateCount, certcat::padded(QStringLiteral("2       Una")));
    store.CertificateDetails.set(++store.CertificateDetailCount, QStringLiteral("1Nivel 1"));
    const CertificateFamilies families = prepareCertificateTables(store);
    QCOMPARE(store.CertificateCount, 0);
    QCOMPARE(store.CertificateDetailCount, 0);
    QCOMPARE(families.names.size(), 9);
    QCOMPARE(families.names.at(0), QStringLiteral("Una"));

    CertificatesModel model(store, families);
    model.familyClick(0);
    QVERIFY(model.areaRows().isEmpty());
    QCOMPARE(model.areaListHeight(), 4);
}

void TestCertificatesModel::familyAreas_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("areas");
    QTest::addColumn<QList<int>>("lines");

    // Areas come in file order, whatever the order of the code's letters.
    QTest::newRow("letters 2, 6, B") << 0 << QStringList{"-Administración y Gestión", "-Comercio", "-Hostelería"}
                                     << QList<int>{1, 4, 8};
    QTest::newRow("one letter") << 1 << QStringList{"-Edificación"} << QList<int>{9};
    // A blank position is a position without an area: the heading that
    // starts with a blank belongs to no family.
    QTest::newRow("blank positions") << 2 << QStringList{} << QList<int>{};
    QTest::newRow("letter twice, listed once") << 3 << QStringList{"-Administración y Gestión"} << QList<int>{1};
    QTest::newRow("empty code") << 8 << QStringList{} << QList<int>{};
}

void TestCertificatesModel::familyAreas()
{
    QFETCH(int, family);
    QFETCH(QStringList, areas);
    QFETCH(QList<int>, lines);
    Fixture f;
    f.model->familyClick(family);
    QCOMPARE(f.model->areaRows(), areas);
    QCOMPARE(f.model->areaLines(), lines);
    QCOMPARE(f.model->areaListHeight(), int(areas.size()) * 17 + 4);
    QVERIFY(!f.model->familiesShown());
    QVERIFY(f.model->areasShown());
    QCOMPARE(f.model->selectedFamilyRow(), family);
}

void TestCertificatesModel::hoverListsTheAreasCertificatesBesideTheRow()
{
    Fixture f;
    CertificatesModel &m = *f.model;
    m.familyClick(0);

    m.areaHover(3, 0, 115); // row 1
    QVERIFY(m.certificatesShown());
    QCOMPARE(m.certificateRows(), (QStringList{"Operaciones auxiliares", "Actividades administrativas"}));
    QCOMPARE(m.certificateLines(), (QList<int>{2, 3}));
    QCOMPARE(m.certificateListTop(), 115);
    QCOMPARE(m.certificateListHeight(), 2 * 17 + 4);

    m.areaHover(20, 0, 115); // row 2, drawn 17 px lower
    QCOMPARE(m.certificateRows(), QStringList{"Actividades de venta"});
    QCOMPARE(m.certificateListTop(), 132);
    QCOMPARE(m.selectedAreaRow(), 1);

    m.areaHover(40, 0, 115); // row 3: an area without certificates
    QVERIFY(m.certificateRows().isEmpty());
    QCOMPARE(m.certificateListHeight(), 4);

    m.areaHover(200, 0, 115); // below the rows: nothing changes
    QCOMPARE(m.selectedAreaRow(), 2);
    m.areaHover(3, 1, 115); // scrolled by one: row 2
    QCOMPARE(m.certificateRows(), QStringList{"Actividades de venta"});
}

void TestCertificatesModel::clickFreezesAndReleasesTheCertificateList()
{
    Fixture f;
    CertificatesModel &m = *f.model;
    m.familyClick(0);
    m.areaHover(3, 0, 115);
    QVERIFY(!m.buttonsShown());
    m.areaClick(0);
    QVERIFY(m.hoverFrozen());
    QVERIFY(m.buttonsShown());
    m.areaHover(20, 0, 115);
    QCOMPARE(m.certificateLines(), (QList<int>{2, 3})); // frozen
    m.areaClick(1);
    QVERIFY(!m.hoverFrozen());
    m.areaHover(20, 0, 115);
    QCOMPARE(m.certificateLines(), QList<int>{5});

    // A certificate click releases the freeze too.
    m.areaClick(1);
    QVERIFY(m.hoverFrozen());
    m.certificateClick(0);
    QVERIFY(!m.hoverFrozen());
    // Rows outside the list are ignored.
    m.certificateClick(5);
    m.areaClick(-1);
    QCOMPARE(m.selectedCertificateRow(), 0);

    // Another family: the certificate of the previous one goes.
    QVERIFY(m.resultShown());
    m.familyClick(1);
    QVERIFY(!m.resultShown());
    QVERIFY(m.detail().title.isEmpty());
}

void TestCertificatesModel::requirementTexts_data()
{
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("printed");

    QTest::newRow("one key") << "1  430 x"
                             << "Nivel 1: sin requisitos\n"
                             << QStringList{"Nivel 1: sin requisitos", "", ""};
    // Every entry with the key is shown; the print keeps the last one, cut to 25.
    QTest::newRow("key with two entries, by position")
        << "28 800 x"
        << "Título de Graduado en ESO\nPrueba de acceso a ciclos\nPrueba de competencias clave\n"
        << QStringList{"Prueba de acceso a ciclos", "Prueba de competencias cl", ""};
    QTest::newRow("no matching key") << "XYZ 90 x"
                                     << "" << QStringList{"", "", ""};
    // A blank key position is no key, even against a legend entry with a blank key.
    QTest::newRow("blank keys") << "   100 x"
                                << "" << QStringList{"", "", ""};
    QTest::newRow("short details line") << "3"
                                        << "Título de Bachiller\n"
                                        << QStringList{"Título de Bachiller", "", ""};
    QTest::newRow("missing details line") << ""
                                          << "" << QStringList{"", "", ""};
}

void TestCertificatesModel::requirementTexts()
{
    QFETCH(QString, details);
    QFETCH(QString, shown);
    QFETCH(QStringList, printed);
    Fixture f;
    QCOMPARE(certificates::requirementText(f.store, details), shown);
    for (int p = 1; p <= 3; ++p)
        QCOMPARE(certificates::printedRequirement(f.store, details, p), printed.at(p - 1));
}

void TestCertificatesModel::certificateClickFillsThePanel()
{
    Fixture f;
    CertificatesModel &m = *f.model;
    m.familyClick(0);
    m.areaHover(3, 0, 115);
    m.certificateClick(1);
    QVERIFY(m.resultShown());
    QCOMPARE(m.detail().title, QStringLiteral("Actividades administrativas"));
    QCOMPARE(m.detail().hours, QStringLiteral("800"));
    QCOMPARE(m.detail().description, QStringLiteral("Atención al cliente."));
    QVERIFY(m.detail().requirements.startsWith(QStringLiteral("Título de Graduado en ESO\n")));

    // A certificate whose details line is missing shows empty texts.
    bool openedFromDiagram = false;
    m.back(openedFromDiagram, false);
    m.familyClick(1);
    m.areaHover(3, 0, 115);
    m.certificateClick(0);
    QCOMPARE(m.detail().title, QStringLiteral("Fábricas de albañilería"));
    QCOMPARE(m.detail().hours, QString());
    QCOMPARE(m.detail().requirements, QString());
    QCOMPARE(m.detail().description, QString());
}

void TestCertificatesModel::printListsEveryCertificateOfTheArea()
{
    Fixture f;
    CertificatesModel &m = *f.model;
    m.familyClick(0);
    m.areaHover(3, 0, 115);
    const PrintJob job = m.printJob();
    QCOMPARE(job.title, QStringLiteral("T580"));
    QVERIFY(!job.fixedFont);
    QCOMPARE(job.size, 12);
    const QStringList expected = {
        "T583:",
        "-Administración y Gestión",
        "",
        "Operaciones auxiliares",
        "Archivo y correspondencia.",
        "T581",
        "       Nivel 1: sin requisitos",
        "T582: 430",
        "",
        "Actividades administrativas",
        "Atención al cliente.",
        "T581",
        "       Prueba de acceso a ciclos",
        "       Prueba de competencias cl",
        "T582: 800",
        "",
    };
    QCOMPARE(job.lines, expected);
    QCOMPARE(job.boldLines, (QSet<int>{2, 4, 10}));

    // No requirement line when no key matches.
    m.areaHover(20, 0, 115);
    const QStringList sale = m.printJob().lines;
    QCOMPARE(
        sale.mid(3), (QStringList{"Actividades de venta", "Sin requisitos reconocidos.", "T581", "T582:  90", ""}));

    // An area without certificates prints its header lines only, heading empty.
    m.areaHover(40, 0, 115);
    QCOMPARE(m.printJob().lines, (QStringList{"T583:", "", ""}));
}

void TestCertificatesModel::printOfManyCertificatesKeepsEveryRequirement()
{
    DataStore store;
    certcat::fillTexts(store);
    for (int n = 1; n <= 9; ++n) {
        store.Certificates.set(++store.CertificateCount, certcat::padded(n == 1 ? "2       Una" : ""));
        store.CertificateDetails.set(++store.CertificateDetailCount, n == 1 ? "1Nivel 1" : "");
    }
    store.Certificates.set(++store.CertificateCount, certcat::padded("2-Área"));
    store.CertificateDetails.set(++store.CertificateDetailCount, "");
    for (int n = 1; n <= 20; ++n) {
        store.Certificates.set(++store.CertificateCount, certcat::padded(QStringLiteral("2Certificado %1").arg(n)));
        store.CertificateDetails.set(++store.CertificateDetailCount, QStringLiteral("1  010 Descripción %1").arg(n));
    }
    CertificatesModel model(store, prepareCertificateTables(store));
    model.familyClick(0);
    model.areaHover(0, 0, 115);
    QCOMPARE(model.certificateRows().size(), 20);
    const PrintJob job = model.printJob();
    QCOMPARE(job.lines.count(QStringLiteral("       Nivel 1")), 20);
    QCOMPARE(job.lines.last(), QString());
    QCOMPARE(job.lines.at(job.lines.size() - 2), QStringLiteral("T582: 010"));
    QCOMPARE(job.boldLines.size(), 21);
}

void TestCertificatesModel::back_data()
{
    QTest::addColumn<bool>("atAreas");
    QTest::addColumn<bool>("fromDiagram");
    QTest::addColumn<bool>("fromAssistant");
    QTest::addColumn<int>("exit");
    QTest::addColumn<bool>("diagramAfter");

    using E = CertificatesModel::Exit;
    QTest::newRow("areas to families") << true << true << true << int(E::Stay) << true;
    QTest::newRow("home") << false << false << false << int(E::Home) << false;
    QTest::newRow("assistant") << false << false << true << int(E::Assistant) << false;
    // Opened from the diagram (even coming from the assistant): only hides.
    QTest::newRow("diagram") << false << true << true << int(E::None) << false;
}

void TestCertificatesModel::back()
{
    QFETCH(bool, atAreas);
    QFETCH(bool, fromDiagram);
    QFETCH(bool, fromAssistant);
    QFETCH(int, exit);
    QFETCH(bool, diagramAfter);
    Fixture f;
    CertificatesModel &m = *f.model;
    m.familyClick(0);
    m.areaHover(3, 0, 115);
    m.areaClick(0);
    m.certificateClick(0);
    bool dummy = false;
    if (!atAreas)
        m.back(dummy, false);
    QVERIFY(m.familiesShown() == !atAreas);

    bool diagram = fromDiagram;
    QCOMPARE(int(m.back(diagram, fromAssistant)), exit);
    QCOMPARE(diagram, diagramAfter);
    QVERIFY(m.familiesShown());
    QVERIFY(m.familyHeadingShown());
    QVERIFY(!m.areasShown());
    QVERIFY(!m.certificatesShown());
    QVERIFY(!m.buttonsShown());
    // One step back keeps the certificate panel; leaving hides it.
    QCOMPARE(m.resultShown(), atAreas);
}

void TestCertificatesModel::closeBoxLeavesForHomeFromAnyLevel()
{
    Fixture f;
    CertificatesModel &m = *f.model;
    m.familyClick(0);
    m.areaHover(3, 0, 115);
    m.certificateClick(0);
    bool diagram = true;
    m.closeBox(diagram);
    QVERIFY(!diagram);
    QVERIFY(m.familiesShown());
    QVERIFY(!m.areasShown());
    QVERIFY(!m.resultShown());
}

void TestCertificatesModel::headingTicks()
{
    Fixture f;
    CertificatesModel &m = *f.model;
    m.activate();
    // The headings slide in; the timer stops when the third one is home.
    QCOMPARE(m.headingLeft(1), 323);
    QCOMPARE(m.headingLeft(3), 656);
    m.familyClick(0);
    m.areaHover(3, 0, 115);
    int ticks = 0;
    while (m.headingTick() && ticks < 1000)
        ++ticks;
    QCOMPARE(m.headingLeft(3), 80);
    QCOMPARE(m.headingLeft(2), 49);
    QCOMPARE(m.headingLeft(1), 323); // the family heading was hidden
}

QTEST_APPLESS_MAIN(TestCertificatesModel)
#include "tst_certificates_model.moc"
