// The installer's unpacking with many entries: an archive of N small files
// (60,000 by default) behind a program, refused for their number under the
// usual cap, then unpacked with the cap raised to N, and a reinstall over
// that. Prints the times in milliseconds.
//   build/bench/installer_bench [entries] [scratch folder]
#include "installer/rawzip.h"
#include "platform/ziparchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int entries = args.size() > 1 ? args.at(1).toInt() : 60000;
    QTemporaryDir scratch(args.size() > 2 ? args.at(2) + QStringLiteral("/installer_bench-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/installer_bench-XXXXXX"));
    if (entries <= 0 || entries > 65535 || !scratch.isValid()) {
        std::fprintf(stderr, "usage: installer_bench [entries, at most 65535] [scratch folder]\n");
        return 2;
    }
    QList<RawEntry> list;
    list.reserve(entries);
    for (int i = 0; i < entries; ++i)
        list.append(storedEntry("carpeta" + QByteArray::number(i % 100) + "/fichero" + QByteArray::number(i),
            "contenido " + QByteArray::number(i)));
    const QString setup = scratch.filePath(QStringLiteral("setup"));
    QFile out(setup);
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray(4096, 'P') + rawZip(list)) <= 0)
        return 1;
    out.close();
    const QString dest = scratch.filePath(QStringLiteral("dest"));
    QDir().mkpath(dest);

    auto run = [&](const char *what, int cap) {
        ZipArchive zip;
        QElapsedTimer clock;
        clock.start();
        if (!zip.open(setup))
            return false;
        const ZipArchive::ExtractResult r =
            zip.extract(QStringLiteral("*.*"), dest, ZipArchive::DefaultMaxTotalBytes, cap);
        std::printf("%-40s %8lld ms  %s\n", what, static_cast<long long>(clock.elapsed()),
            r.ok() ? "written" : qPrintable(QStringLiteral("refused: ") + r.failed.value(0)));
        return true;
    };
    std::printf("%d entries\n", entries);
    run("under the usual cap", ZipArchive::DefaultMaxEntries);
    run("cap raised: fresh folder", entries);
    run("cap raised: over the first", entries);
    return 0;
}
