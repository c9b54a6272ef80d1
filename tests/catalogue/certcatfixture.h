#pragma once

#include "catalogue/certificatesmodel.h"
#include "store/datastore.h"

#include <QStringList>

#include <memory>

// A small store as the loaders leave it for the certificates and catalogue
// screens: "certifica" padded to 60 characters with its nine family lines,
// "certificaH" raw with its nine legend lines, and a few families, titles,
// programmes and information lines.
namespace certcat {

inline QString padded(const QString &line)
{
    return line.leftJustified(60, QLatin1Char(' '), true);
}

inline void fillTexts(DataStore &store)
{
    for (int n = 1; n <= 749; ++n)
        store.TextValues.set(n, QStringLiteral("T%1").arg(n));
}

// Certificate files before the screen prepares them.
inline void fillCertificateFiles(DataStore &store)
{
    const QStringList certifica = {
        QStringLiteral("26B     Administración y Comercio"), QStringLiteral("7       Construcción"),
        QStringLiteral("X X     Sin áreas"),   // blank positions, no areas
        QStringLiteral("22      Letra doble"), // a letter twice
        QString(), QString(), QString(), QString(), QStringLiteral("        Última"),
        // line 10 on: areas and certificates
        QStringLiteral("2-Administración y Gestión"),   // 1
        QStringLiteral("2Operaciones auxiliares"),      // 2
        QStringLiteral("2Actividades administrativas"), // 3
        QStringLiteral("6-Comercio"),                   // 4
        QStringLiteral("6Actividades de venta"),        // 5
        QStringLiteral(" -Sin familia"),                // 6
        QStringLiteral(" Certificado sin área"),        // 7
        QStringLiteral("B-Hostelería"),                 // 8, no certificates
        QStringLiteral("7-Edificación"),                // 9
        QStringLiteral("7Fábricas de albañilería"),     // 10, details missing
    };
    for (const QString &line : certifica)
        store.Certificates.set(++store.CertificateCount, padded(line));

    const QStringList certificaH = {
        QStringLiteral("1Nivel 1: sin requisitos"),
        QStringLiteral("2Título de Graduado en ESO"),
        QStringLiteral("3Título de Bachiller"),
        QStringLiteral("4Certificado nivel 1 del área de la familia"),
        QStringLiteral("5Certificado nivel 2"),
        QStringLiteral("2Prueba de acceso a ciclos"), // a second entry with key 2
        QStringLiteral("7Certificado de nivel 3"),
        QStringLiteral("8Prueba de competencias clave"),
        QStringLiteral(" Sin clave"), // a blank key
        // line 10 on, one per "certifica" line
        QStringLiteral("       Administración y Gestión"),
        QStringLiteral("1  430 Archivo y correspondencia."),
        QStringLiteral("28 800 Atención al cliente."),
        QStringLiteral("       Comercio"),
        QStringLiteral("XYZ 90 Sin requisitos reconocidos."),
        QStringLiteral("       Sin familia"),
        QStringLiteral("1  100 Sin área."),
        QStringLiteral("       Hostelería"),
        QStringLiteral("       Edificación"),
    };
    for (const QString &line : certificaH)
        store.CertificateDetails.set(++store.CertificateDetailCount, line);
}

// The certificates model over that store, texts "T1".."T749".
struct CertificatesFixture
{
    DataStore store;
    std::unique_ptr<CertificatesModel> model;

    CertificatesFixture()
    {
        fillTexts(store);
        fillCertificateFiles(store);
        model = std::make_unique<CertificatesModel>(store, prepareCertificateTables(store));
    }
};

} // namespace certcat
