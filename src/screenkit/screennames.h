#pragma once

#include <QLatin1String>

// The registered names of the guide's screens. Every screen is created,
// shown, hidden and looked up by these names; no other file spells them.
//
//  name          constant          class          widget (src/)                    model (src/)                     test (tests/)
//  form0         Menu              Tform0         home/menuscreen                  home/menumodel                   home/tst_menu_screen, tst_menu_model
//  form9         Maze              Tform9         home/mazescreen                  home/mazemodel, mazerender       home/tst_maze_screen, tst_maze_model
//  Form5         Assistant         TForm5         home/assistantscreen             home/assistantmodel              home/tst_assistant_screen, tst_assistant_model
//  Form4         YesNo             TForm4         home/yesnodialog                 -                                home/tst_home_windows
//  Flomce        Lomce             TFlomce        lomce/lomcescreen                lomce/lomcemodel                 lomce/tst_lomce_screen, tst_lomce_model
//  Certifica     Certificates      TCertifica     catalogue/certificatesscreen     catalogue/certificatesmodel      catalogue/tst_certcat_screens, tst_certificates_model
//  FormCat       Catalogue         TFormCat       catalogue/cataloguescreen        catalogue/cataloguemodel         catalogue/tst_certcat_screens, tst_catalogue_model
//  Estadisticas  Statistics        TEstadisticas  statistics/statisticsscreen      statistics/statisticsmodel       statistics/tst_statistics_screen, tst_statistics_model
//  FormCon       Counsel           TFormCon       careers/counselscreen            careers/counselmodel             careers/tst_counsel_screen, tst_counsel_model
//  profe         Professions       Tprofe         careers/professionsscreen        careers/professionsmodel         careers/tst_professions_screen, tst_professions_model
//  Form1         Degrees           TForm1         university/degreesscreen         university/degreesmodel          university/tst_degrees_screen, tst_degrees_model
//  Form3         Intermediate      TForm3         vocational/intermediatescreen    vocational/intermediatemodel,    vocational/tst_intermediate_screen, tst_intermediate_model,
//                                                 (vocational/placeswidgets)       placesmodel                      tst_places_model
//  Form6         UniversityAccess  TForm6         university/universityaccessscreen  university/universityaccessmodel  university/tst_universityaccess_screen
//  Form7         StarMap           TForm7         university/starmapwindow         screenkit/regionmap              university/tst_degrees_screen
//  Form2         Itineraries       TForm2         itineraries/itinerariesscreen    itineraries/itinerariesmodel,    itineraries/tst_itineraries_screen, tst_itineraries_model,
//                                                                                  itinerarydiagrammodel,           tst_itinerary_diagram_model, tst_itinerary_popup_model,
//                                                                                  itinerarypopupmodel,             tst_itinerary_chart_model
//                                                                                  itinerarychartmodel
//  Form8         HigherTraining    TForm8         vocational/higherfpscreen        vocational/higherfpmodel,        vocational/tst_higherfp_screen, tst_higherfp_model
//                                                 (vocational/placeswidgets)       placesmodel
//  FIniPro       InitialTraining   TFIniPro       vocational/initialfpscreen       vocational/initialfpmodel        vocational/tst_initialfp_screen, tst_initialfp_model
//
// Every name has its factory in startup/screenregistry.cpp.
namespace screens {

inline constexpr QLatin1String Menu("form0");
inline constexpr QLatin1String Maze("form9");
inline constexpr QLatin1String Assistant("Form5");
inline constexpr QLatin1String YesNo("Form4");
inline constexpr QLatin1String Lomce("Flomce");
inline constexpr QLatin1String Certificates("Certifica");
inline constexpr QLatin1String Catalogue("FormCat");
inline constexpr QLatin1String Statistics("Estadisticas");
inline constexpr QLatin1String Counsel("FormCon");
inline constexpr QLatin1String Professions("profe");
inline constexpr QLatin1String Degrees("Form1");
inline constexpr QLatin1String Intermediate("Form3");
inline constexpr QLatin1String UniversityAccess("Form6");
inline constexpr QLatin1String Itineraries("Form2");
inline constexpr QLatin1String StarMap("Form7");
inline constexpr QLatin1String HigherTraining("Form8");
inline constexpr QLatin1String InitialTraining("FIniPro");

} // namespace screens
