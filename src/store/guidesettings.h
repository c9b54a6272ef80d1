#pragma once

#include <QString>

// The guide's language: Spanish or one of the three regional copies, each
// with a folder of its files. RegionalSpanish is a regional installation on
// the Spanish files (a language number on the command line that names no
// folder): the regional rules, such as degrees sorted by name, with no folder.
enum class Language { Spanish, Valencian, Galician, Basque, RegionalSpanish };

// The folder of a language's files: "catVal\", "galego\", "euskera\"; empty
// for Spanish and RegionalSpanish.
inline QString languageFolder(Language language)
{
    switch (language) {
    case Language::Valencian:
        return QStringLiteral("catVal\\");
    case Language::Galician:
        return QStringLiteral("galego\\");
    case Language::Basque:
        return QStringLiteral("euskera\\");
    case Language::Spanish:
    case Language::RegionalSpanish:
        break;
    }
    return QString();
}

// Whether the regional rules apply (every language but Spanish).
inline bool isRegional(Language language)
{
    return language != Language::Spanish;
}

// The guide's settings: what the installation's "tramvel.ini" and the
// command line decide, the values fixed at start and the names of the
// files the start-up loads. Read once by the start-up, then passed by
// reference to the loaders and the screens that read them.
struct GuideSettings
{
    QString CentreName;
    QString InfoHost; // server of the information pages, host[:port]; empty: none
    Language language = Language::Spanish;
    bool AnimationMode = false; // the maze game is the home screen
    // Hosts of the register of degrees and of the education portal (tramvel.ini
    // [web]); empty leaves their links inert.
    QString RegisterHost;
    QString PortalHost;

    // --- Start-up values ---------------------------------------------------
    // Widths of the lists' lines and of the map's name label; fixed.
    static constexpr int ListWidth = 60;
    static constexpr int NameWidth = 50;
    static constexpr int TableWidth = 60;
    static constexpr int MapLabelWidth = 115;
    int FontSizeOffset = 0; // -2 on screens of more than 100 pixels per inch
    QString ProgramFolder;  // the folder of the program's own files

    // File names fixed at start.
    QString SpriteCollectionFile = QStringLiteral("segdxg1.DXG");
    QString LibraryCollectionFile = QStringLiteral("biblio.DXG");
    QString MenuPictureFile1 = QStringLiteral("imagen");
    QString MenuPictureFile2 = QStringLiteral("imagen2");
    QString MenuTileFile = QStringLiteral("parte");
    QString FloorFile = QStringLiteral("suelo");
    QString RightFrameFile = QStringLiteral("marcode");
    QString LeftFrameFile = QStringLiteral("marcoiz");
    QString TopFrameFile = QStringLiteral("marcoar");
    QString SignPictureFile = QStringLiteral("rotulon.bmp");

    QString languageFolder() const { return ::languageFolder(language); }
    bool languageSet() const { return isRegional(language); }
    // The name of a data file that carries wording: the language folder in
    // front when one is in use.
    QString languageName(const QString &name) const { return languageFolder() + name; }
};
