// The command line: up to three arguments, cut from the input at NUL bytes,
// over settings taken from its first byte.
#include "fuzzcommon.h"
#include "startup/installsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    InstallationSettings settings;
    if (size > 0) {
        settings.language = Language(data[0] & 3);
        settings.mazeWanted = data[0] & 4;
        ++data;
        --size;
    }
    QStringList args;
    for (const QByteArray &part : fuzz::bytes(data, size).split('\0')) {
        if (args.size() == 3)
            break;
        args.append(QString::fromLocal8Bit(part));
    }
    StartOptions o = optionsFromSettings(settings);
    const StartOptions before = o;
    applyCommandLine(args, o);
    static const QStringList folders{
        QString(), QStringLiteral("catVal\\"), QStringLiteral("galego\\"), QStringLiteral("euskera\\")};
    fuzz::require(folders.contains(languageFolder(o.language)), "an unknown language folder");
    fuzz::require(
        !isRegional(o.language) || !languageFolder(o.language).isEmpty() || languageFolder(before.language).isEmpty(),
        "language set without a folder");
    if (args.isEmpty() || args.at(0).isEmpty())
        fuzz::require(o.language == before.language && o.animationMode == before.animationMode,
            "options changed without a first argument");
    return 0;
}
