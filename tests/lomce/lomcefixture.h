#pragma once

#include "platform/cp1252.h"
#include "store/datastore.h"
#include "store/loadcontext.h"
#include "store/messagesink.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A guide folder holding small "informa_l" and "materias_l" files.
struct LomceFixture
{
    QTemporaryDir dir;
    DataStore store;
    RecordingMessageSink sink;
    LoadContext ctx{store, sink, QDir(dir.path())};

    // Positional lines 1..53 (hints and captions), then coded lines.
    static QStringList infoLines()
    {
        QStringList lines;
        for (int k = 1; k <= 40; ++k)
            lines << QStringLiteral("   Hint %1  ").arg(k);
        lines << "   Calendario"
              << "   Novedades"
              << "   Pulsa las flechas"
              << "   Sigue adelante"
              << "   Materias del curso"
              << "   Universidad"
              << "   Humanidades y CC. Sociales"
              << "   Evaluación final"
              << "   Académicas"
              << "   Aplicadas"
              << "   PMAR 2"
              << "   PMAR 3"
              << "   FP Básica";
        lines << "50Texto del paso 0"
              << "50- segunda línea"
              << "51Texto del paso 1"
              << "59Texto del paso 9"
              << " 5  PMAR"
              << " 5- Ámbito lingüístico"
              << "12De 4º al Bachillerato"
              << "70Curso"
              << "71Novedad"
              << "72 2014/15"
              << "73 Primaria"
              << "73 Primaria y FP Básica";
        return lines;
    }
    static QStringList subjectLines()
    {
        return {" 1  Troncales", " 1- Lengua", " 3- Latín", "30- Economía", "10- Filosofía", "14- Biología"};
    }

    LomceFixture()
    {
        write("informa_l", infoLines());
        write("materias_l", subjectLines());
    }

    void write(const QString &name, const QStringList &lines)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
};
