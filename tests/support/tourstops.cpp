#include "support/screentour.h"

#include "screenkit/screennames.h"

#include <QWidget>

namespace {

// Back to the degrees screen's menu from the view an earlier stop left open.
void degreesMenu(Tour &t)
{
    const auto shown = [&t](const char *name) {
        const QWidget *widget = t.screen()->findChild<QWidget *>(QLatin1String(name));
        return widget && widget->isVisible();
    };
    if (shown("PanelTree"))
        t.invoke("ButtonRetroNClick");
    for (int k = 0; k < 3 && !shown("PanelMenu"); ++k)
        t.invoke("BotRetrocederClick");
    t.settle();
}

} // namespace

// Every built screen in its main states: one row per state (see screentour.h).
QList<TourStop> tourStops()
{
    return {
        {screens::Menu, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Maze, QStringLiteral("inicio"), [](Tour &t) { t.settle(60); }},

        {screens::Assistant, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Assistant, QStringLiteral("eso"), [](Tour &t) { t.click(QStringLiteral("L41")); t.settle(); }},
        {screens::Assistant, QStringLiteral("eso-flecha1"), [](Tour &t) {
             t.click(QStringLiteral("L41")); t.settle();
             t.click(QStringLiteral("Image4")); t.settle();
         }},
        {screens::Assistant, QStringLiteral("eso-diversificacion"), [](Tour &t) {
             t.click(QStringLiteral("L41")); t.settle();
             t.click(QStringLiteral("Image4")); t.settle();
             t.click(QStringLiteral("BotDiversi")); t.settle();
         }},
        {screens::Assistant, QStringLiteral("eso-flecha2"), [](Tour &t) {
             t.click(QStringLiteral("L41")); t.settle();
             t.click(QStringLiteral("Image3")); t.settle();
         }},
        {screens::Assistant, QStringLiteral("eso-flecha3"), [](Tour &t) {
             t.click(QStringLiteral("L41")); t.settle();
             t.click(QStringLiteral("Image2")); t.settle();
         }},
        {screens::Assistant, QStringLiteral("bachi-flecha1"), [](Tour &t) {
             t.click(QStringLiteral("Lb1")); t.settle();
             t.click(QStringLiteral("Image8")); t.settle();
         }},
        {screens::Assistant, QStringLiteral("bachi-fpgs"), [](Tour &t) {
             t.click(QStringLiteral("Lb1")); t.settle();
             t.click(QStringLiteral("Image8")); t.settle();
             t.click(QStringLiteral("BotFP2")); t.settle();
         }},
        {screens::Assistant, QStringLiteral("bachi-flecha2"), [](Tour &t) {
             t.click(QStringLiteral("Lb1")); t.settle();
             t.click(QStringLiteral("Image7")); t.settle();
         }},
        {screens::Assistant, QStringLiteral("bachi-flecha3"), [](Tour &t) {
             t.click(QStringLiteral("Lb1")); t.settle();
             t.click(QStringLiteral("Image6")); t.settle();
         }},

        {screens::Lomce, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Lomce, QStringLiteral("implantacion"), [](Tour &t) {
             t.click(QStringLiteral("BitImplanta")); t.settle();
         }},

        {screens::Certificates, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Certificates, QStringLiteral("familia"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListSelFp"), 0); t.settle();
         }},
        {screens::Certificates, QStringLiteral("certificado"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListSelFp"), 0); t.settle();
             t.pickRow(QStringLiteral("ListTitFP"), 1); t.settle();
         }},
        {screens::Certificates, QStringLiteral("impreso"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListSelFp"), 0); t.settle();
             t.pickRow(QStringLiteral("ListTitFP"), 1); t.settle();
             t.click(QStringLiteral("BotImprimir")); t.settle();
         }},

        {screens::Catalogue, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Catalogue, QStringLiteral("familia"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListFam"), 1); t.settle();
         }},
        {screens::Catalogue, QStringLiteral("titulo"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListFam"), 1); t.settle();
             t.pickRow(QStringLiteral("ListCat1"), 0); t.settle();
         }},
        {screens::Catalogue, QStringLiteral("impreso"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListFam"), 1); t.settle();
             t.click(QStringLiteral("BotImprimir")); t.settle();
         }},

        {screens::Statistics, QStringLiteral("centros"), [](Tour &t) { t.invoke("labelEstad1Click"); t.settle(); }},
        {screens::Statistics, QStringLiteral("familias"), [](Tour &t) { t.invoke("labelEstad3Click"); t.settle(); }},
        {screens::Statistics, QStringLiteral("estudios-trabajo"), [](Tour &t) { t.invoke("labelEstad4Click"); t.settle(); }},

        {screens::Counsel, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Counsel, QStringLiteral("cualidades"), [](Tour &t) { t.click(QStringLiteral("Menucua")); t.settle(); }},
        {screens::Counsel, QStringLiteral("intereses"), [](Tour &t) { t.click(QStringLiteral("MenuGus")); t.settle(); }},
        {screens::Counsel, QStringLiteral("resultado"), [](Tour &t) {
             t.click(QStringLiteral("Menucua")); t.settle();
             for (int row = 0; row < 12; row += 2)
                 t.pickRow(QStringLiteral("ListCua"), row);
             t.click(QStringLiteral("VerResul")); t.settle();
         }},

        {screens::Professions, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Professions, QStringLiteral("frase"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListCues"), 0); t.settle();
         }},
        {screens::Degrees, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Degrees, QStringLiteral("todos-los-grados"), [](Tour &t) { t.invoke("menunuevo1Click"); t.settle(); }},
        {screens::Degrees, QStringLiteral("artes-plasticas"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotArtesPlasClick"); t.settle();
         }},
        {screens::Degrees, QStringLiteral("artes-plasticas-especialidad"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotArtesPlasClick"); t.click(QStringLiteral("BotArtesEsp"));
             t.pickRow(QStringLiteral("ListComunidad"), 3); t.settle();
         }},
        {screens::Degrees, QStringLiteral("artes-plasticas-mapa"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotArtesPlasClick"); t.click(QStringLiteral("BotArtesLug"));
             t.click(QStringLiteral("mapa")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("artes-plasticas-impreso"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotArtesPlasClick"); t.click(QStringLiteral("BotImprimirN")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("musica-lugares"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotMusicaClick"); t.click(QStringLiteral("BotArtesLug")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("danza-lugares"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotDanzaClick"); t.click(QStringLiteral("BotArtesLug")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("dramatico-impreso"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotDramaticoClick"); t.click(QStringLiteral("BotArtesEsp"));
             t.click(QStringLiteral("BotImprimirN")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("otros-estudios"), [](Tour &t) {
             degreesMenu(t); t.invoke("menui6Click"); t.settle();
         }},
        {screens::Degrees, QStringLiteral("otros-estudios-pagina"), [](Tour &t) {
             degreesMenu(t); t.invoke("menui6Click"); t.pickRow(QStringLiteral("ListComunidad"), 1); t.settle();
             t.click(QStringLiteral("BotImprimir")); t.settle();
         }},
        // The diagram stays open: these two come last of the degrees screen.
        {screens::Degrees, QStringLiteral("estructura-paso-3"), [](Tour &t) {
             degreesMenu(t); t.invoke("botinfo1Click"); t.settle(400);
             for (int step = 1; step <= 3; ++step) {
                 t.click(QStringLiteral("BotAvanza")); t.settle(step < 3 ? 400 : 80);
             }
         }},
        {screens::Degrees, QStringLiteral("estructura-final"), [](Tour &t) {
             for (int step = 4; step <= 9; ++step) {
                 t.click(QStringLiteral("BotAvanza")); t.settle(800);
             }
         }},
        {screens::UniversityAccess, QStringLiteral("notas-de-corte"), [](Tour &t) { t.invoke("ShowCutOffPanel"); t.settle(); }},
        {screens::Itineraries, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Itineraries, QStringLiteral("diagrama"), [](Tour &t) { t.invoke("BotItinerariosClick"); t.settle(); }},
        {screens::Intermediate, QStringLiteral("titulos"), [](Tour &t) { t.settle(); t.invoke("botTit2Click"); t.settle(); }},
        {screens::Intermediate, QStringLiteral("lugares"), [](Tour &t) { t.settle(); t.invoke("botLug2Click"); t.settle(); }},
    };
}
