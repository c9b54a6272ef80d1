// The archive layer as the installer uses it: open, list and extract into a
// folder, with the input as the archive. Nothing may appear outside the
// folder, and a refused archive writes nothing at all.
#include "fuzzcommon.h"
#include "platform/ziparchive.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

QStringList everythingUnder(const QString &path)
{
    QStringList found;
    QDirIterator it(
        path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QDir &scratch = fuzz::scratch();
    const QString archivePath = scratch.filePath(QStringLiteral("setup"));
    const QString dest = scratch.filePath(QStringLiteral("dest"));
    QDir(dest).removeRecursively();
    QDir().mkpath(dest);
    fuzz::writeFile(QStringLiteral("setup"), fuzz::bytes(data, size));

    ZipArchive zip;
    if (zip.open(archivePath)) {
        zip.entryNames();
        // A small ceiling keeps every run quick; the checks are the same.
        const ZipArchive::ExtractResult r = zip.extract(QStringLiteral("*.*"), dest, 1 << 20);
        // Every file in the folder is one the extraction reports: a refused
        // or failed entry leaves nothing behind.
        for (const QString &path : everythingUnder(dest)) {
            if (QFileInfo(path).isFile() || QFileInfo(path).isSymLink())
                fuzz::require(r.extracted.contains(QDir(dest).relativeFilePath(path)),
                    "a file written that the extraction does not report");
        }
        zip.close();
    }
    // Only the archive and the folder: nothing was written beside them.
    const QStringList top = scratch.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    fuzz::require(
        top == (QStringList{QStringLiteral("dest"), QStringLiteral("setup")}), "something written outside the folder");
    return 0;
}
