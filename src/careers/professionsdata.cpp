#include "careers/professionsdata.h"

#include "platform/datafiles.h"
#include "platform/textfile.h"
#include "store/guidesettings.h"

namespace professions {

namespace {

// Every line is read as if followed by 22 blanks, so a short line gives
// blank fields rather than running off its end.
QString padded(const QString &line)
{
    return line + QString(22, QLatin1Char(' '));
}

QString field(const QString &line, int first, int last)
{
    return textfile::columns(line, first, last).leftJustified(last - first + 1, QLatin1Char(' '));
}

} // namespace

int phraseNumber(QStringView field)
{
    int i = 0;
    while (i < field.size() && field.at(i) == QLatin1Char(' '))
        ++i;
    int value = 0;
    for (; i < field.size() && field.at(i).isDigit() && field.at(i).unicode() < 128; ++i)
        value = value * 10 + (field.at(i).unicode() - '0');
    return value;
}

QStringList codeSlots(const QString &codes)
{
    const QString padded = codes.leftJustified(19, QLatin1Char(' '));
    return {padded.mid(0, 4), padded.mid(5, 4), padded.mid(10, 4), padded.mid(15, 4)};
}

void LoadShortPhrases(const QStringList &lines, ProfessionsData &data)
{
    data.ShortPhraseTable.clear();
    data.ShortPhraseCount = 0;
    for (const QString &raw : lines) {
        if (data.ShortPhraseCount >= ProfessionsData::MaxShortPhrases)
            break;
        const QString line = padded(raw);
        data.ShortPhraseTable.set(++data.ShortPhraseCount, {field(line, 1, 4), field(line, 6, 9), field(line, 11, 70)});
    }
}

void LoadLongPhrases(const QStringList &lines, ProfessionsData &data)
{
    data.LongPhraseTable.clear();
    data.LongPhraseCount = 0;
    for (const QString &raw : lines) {
        if (data.LongPhraseCount >= ProfessionsData::MaxLongPhrases)
            break;
        const QString line = padded(raw);
        data.LongPhraseTable.set(++data.LongPhraseCount, {field(line, 1, 115), field(line, 116, 134)});
    }
}

void LoadProfessionPhrases(const QStringList &lines, ProfessionsData &data)
{
    data.ProfessionPhraseNumbers.clear();
    data.ProfessionPhraseCount = 0;
    for (const QString &raw : lines) {
        if (data.ProfessionPhraseCount >= ProfessionsData::MaxProfessions)
            break;
        const QString line = padded(raw);
        data.ProfessionPhraseNumbers.set(
            ++data.ProfessionPhraseCount, {phraseNumber(field(line, 51, 53)), phraseNumber(field(line, 54, 56))});
    }
}

bool LoadProfessionFiles(const QDir &folder, const GuideSettings &settings, ProfessionsData &data, QStringList *missing)
{
    const QString prefix = settings.languageFolder();
    bool all = true;
    const auto load = [&](const char *name, textfile::TextLimits limits,
                          void (*fill)(const QStringList &, ProfessionsData &)) {
        const QString fileName = prefix + QLatin1String(name);
        QStringList lines;
        if (!datafiles::readLinesUpTo(folder, fileName, limits, &lines)) {
            all = false;
            if (missing)
                missing->append(fileName);
            lines.clear();
        }
        fill(lines, data);
    };
    using D = ProfessionsData;
    load("fracortas", {D::MaxShortPhrases, D::ShortPhraseWidth}, &LoadShortPhrases);
    load("fralargas", {D::MaxLongPhrases, D::LongPhraseWidth}, &LoadLongPhrases);
    load("profesio", {D::MaxProfessions, D::ProfessionLineWidth}, &LoadProfessionPhrases);
    return all;
}

} // namespace professions
