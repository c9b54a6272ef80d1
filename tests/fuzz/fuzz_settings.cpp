// "tramvel.ini" as a school might leave it.
#include "fuzzcommon.h"
#include "startup/installsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::writeFile(QStringLiteral("tramvel.ini"), fuzz::bytes(data, size));
    const InstallationSettings s = readInstallationSettings(fuzz::scratch().path());
    fuzz::require(s.language >= Language::Spanish && s.language <= Language::Basque, "a language outside 0..3");
    fuzz::require(s.directXLimit >= -1 && s.directXLimit <= 9, "a drawing version outside 0..9");
    const int version = DirectXMajorVersion(s);
    fuzz::require(version >= 0 && version <= 9, "a drawing version outside 0..9");
    const StartOptions o = optionsFromSettings(s);
    fuzz::require(isRegional(o.language) == !languageFolder(o.language).isEmpty(), "language set without a folder");
    return 0;
}
