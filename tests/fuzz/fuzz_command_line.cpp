// The command line: up to three arguments, cut from the input at NUL bytes,
// over settings taken from its first byte.
#include "fuzzcommon.h"
#include "startup/installsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    InstallationSettings settings;
    if (size > 0) {
        settings.language = data[0] & 3;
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
    static const QStringList folders{QString(), QStringLiteral("catVal\\"),
                                     QStringLiteral("galego\\"), QStringLiteral("euskera\\")};
    fuzz::require(folders.contains(o.languageFolder), "an unknown language folder");
    fuzz::require(!o.languageSet || !o.languageFolder.isEmpty() || before.languageFolder.isEmpty(),
                  "language set without a folder");
    if (args.isEmpty() || args.at(0).isEmpty())
        fuzz::require(o.languageFolder == before.languageFolder && o.languageSet == before.languageSet
                          && o.animationMode == before.animationMode,
                      "options changed without a first argument");
    return 0;
}
