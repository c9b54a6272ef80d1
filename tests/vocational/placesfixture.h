#pragma once

#include "store/datastore.h"
#include "store/regionmaps.h"
#include "store/screenprep.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QtEndian>

#include <memory>

// A small country for the centres-by-place tests, on the guide's province codes:
//   1 Andalucia (12..): Almeria (1I), Cadiz (1J, long localities), Sevilla (1K)
//   2 Asturias (17): no province lines, its own code 36
//   3 Galicia (18..): Lugo (3J), Ourense (14): two place files
// plus a Catalan block in "lu4" for the comarca map. GM titles 10..14,
// GS title 3, PCPI programme 2.
class PlacesFixture
{
public:
    // One place-file line: letter, locality (17 or 35 wide), centre name,
    // the 9-character field; column 45 takes `code45` when given.
    static QString centre(QChar letter, const QString &locality, const QString &name, const QString &field,
        bool longLocality = false, QChar code45 = QChar())
    {
        QString body = (locality.leftJustified(longLocality ? 35 : 17, QLatin1Char(' ')) + name)
                           .leftJustified(44, QLatin1Char(' '))
                           .left(44);
        if (!code45.isNull())
            body[43] = code45;
        return QString(letter) + body + field.leftJustified(9, QLatin1Char(' ')).left(9);
    }

    // Block records built line by line.
    struct Block
    {
        QMap<int, QList<int>> lines;
        CentreTitleBlock make() const
        {
            QByteArray bytes(CentreTitleBlock::Bytes, '\0');
            for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
                const qint64 base = qint64(it.key() - 1) * CentreTitleBlock::EntryIntegers * 4;
                qToLittleEndian<qint32>(qint32(it.value().size()), bytes.data() + base);
                for (int k = 0; k < it.value().size(); ++k)
                    qToLittleEndian<qint32>(it.value().at(k), bytes.data() + base + 4 * (k + 1));
            }
            CentreTitleBlock block;
            block.setBytes(bytes.constData());
            return block;
        }
    };

    PlacesFixture()
        : store(std::make_unique<DataStore>())
        , s(*store)
    {
        const QStringList communities = {"12Andalucia", "17Asturias", "18Galicia"};
        int line = 0;
        for (const QString &c : communities)
            s.Communities.set(++line, c.leftJustified(60, QLatin1Char(' ')));
        const QStringList provinces = {"01Almeria", "01Cadiz", "01Sevilla", "03Lugo", "03Ourense"};
        line = 19;
        for (const QString &p : provinces)
            s.Communities.set(++line, p.leftJustified(60, QLatin1Char(' ')));
        s.CommunityLineCount = line;

        // The guide's own codes: 12 "1I", 13 "1J", 14 "1K", 17 "36", 18 "3J",
        // 19 "14", 34 "45", 35 "4A".
        FillProvinceCodeTable(s);

        const QList<QString> lu1 = {
            centre('I', "Almeria", "IES Alfa", "950000001"),
            centre('I', "Almeria", "IES Beta", "950000002"),
            centre('I', "Nijar", "IES Gamma", "950000003"),
            centre('I', "Almeria", "IES Delta", "950000004"),
            centre('I', "Roquetas", "IES Sin Medio", "950000005"),
            centre('J', "Jerez de la Frontera Norte", "IES Uno", "956000001", true),
            centre('J', "Jerez de la Frontera Sur", "IES Dos", "956000002", true),
            centre('4', "Ourense", "IES As Burgas", "988000001"),
            centre('4', "Ourense", "IES Otero", "988000002"),
            centre('4', "Ourense", "IES Xesus", "988000003"),
            centre('K', "Sevilla", "IES Giralda", "954000001"),
            centre('K', "Sevilla", "IES Triana", "954000002"),
            centre('K', "Sevilla", "IES Vacio", "954000003"),
            centre('K', "Dos Hermanas", "IES Ibarburu", "954000004"),
        };
        const QList<QString> lu2 = {};
        const QList<QString> lu3 = {
            centre('6', "Oviedo", "IES Naranco", "985000001"),
            centre('6', "Oviedo", "IES Aramo", "985000002"),
            centre('6', "Oviedo", "IES Leopoldo", "985000003"),
            centre('6', "Gijon", "IES Calderon", "985000004"),
            centre('6', "Gijon", "IES Jovellanos", "985000005"),
            centre('J', "Lugo", "IES Lucus", "982000001"),
            centre('J', "Monforte", "IES Lemos", "982000002"),
        };
        const QList<QString> lu4 = {
            centre('5', "Barcelona", "IES Rambla", "930000001", false, 'a'),
            centre('A', "Badalona", "IES Badalona", "930000002", false, 'b'),
            centre('5', "Girona", "IES Sense Cicles", "972000001", false, 'c'),
            centre('5', "Lleida", "IES Segria", "973000001", false, 'b'),
        };
        fill(s.PlaceCentres1, s.PlaceCentreCount1, lu1);
        fill(s.PlaceCentres2, s.PlaceCentreCount2, lu2);
        fill(s.PlaceCentres3, s.PlaceCentreCount3, lu3);
        fill(s.PlaceCentres4, s.PlaceCentreCount4, lu4);

        Block gm1, gm2, gm3, gm4, gs1, ip1;
        gm1.lines = {{1, {10}}, {2, {11}}, {3, {10}}, {4, {12}}, {6, {10, 10}}, {7, {13}}, {8, {10}}, {9, {11}},
            {10, {12}}, {11, {11}}, {12, {11, 12}}, {14, {13}}};
        gm3.lines = {{1, {10}}, {2, {12}}, {3, {11}}, {4, {14}}, {5, {10}}, {6, {10}}, {7, {14}}};
        gm4.lines = {{1, {11}}, {2, {12}}, {4, {10}}};
        gs1.lines = {{1, {3}}, {5, {3}}};
        ip1.lines = {{1, {2}}};
        s.CentreGmTitles.set(1, gm1.make());
        s.CentreGmTitles.set(2, gm2.make());
        s.CentreGmTitles.set(3, gm3.make());
        s.CentreGmTitles.set(4, gm4.make());
        s.CentreGsTitles.set(1, gs1.make());
        s.CentrePcpiProgrammes.set(1, ip1.make());

        for (int t = 10; t <= 14; ++t)
            s.GmTitles.set(t, QStringLiteral("Tecnico %1").arg(t).leftJustified(60, QLatin1Char(' ')));
        s.GmTitleCount = 14;
        s.GsTitles.set(3, QStringLiteral("Tecnico Superior 3").leftJustified(60, QLatin1Char(' ')));
        s.PcpiProgrammes.set(2, QStringLiteral(" Programa dos"));
        s.TextValues.set(172, "PCPI");
        s.TextValues.set(292, "Ningun centro imparte este titulo");

        // Comarca 13 and the Barcelona sub-area 42 of the Catalan block.
        s.ComarcaCodes.set(13, "5b");
        s.ComarcaNames.set(13, "Barcelones Nord");
        s.ComarcaCodes.set(42, "5a");
        s.ComarcaNames.set(42, "Barcelona ciutat");
        s.ComarcaCount = 42;
        prepareHigherTrainingScreenTables(s);
    }

    static void fill(TextTable &table, int &count, const QList<QString> &lines)
    {
        count = 0;
        for (const QString &l : lines)
            table.set(++count, l);
    }

    std::unique_ptr<DataStore> store;
    DataStore &s;
};
