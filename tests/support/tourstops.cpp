#include "support/screentour.h"

#include "screenkit/screennames.h"

namespace {

// The higher FP screen keeps its view between stops: four steps back lead
// to its FP menu from any of them.
void higherFpMenu(Tour &t)
{
    for (int step = 0; step < 4; ++step)
        t.invoke("BotRetrocederFPClick");
    t.settle();
}

// A title of the higher FP screen with its menu, then `then` on it.
std::function<void(Tour &)> higherFpTitle(std::function<void(Tour &)> then = {})
{
    return [then](Tour &t) {
        higherFpMenu(t);
        t.invoke("MenuFP1Click");
        t.pickRow(QStringLiteral("ListPreFam"), 1);
        t.pickRow(QStringLiteral("ListPreFam"), 1);
        t.pickRow(QStringLiteral("ListTitFP"), 0);
        t.settle();
        if (then) {
            then(t);
            t.settle();
        }
    };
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
        {screens::UniversityAccess, QStringLiteral("notas-de-corte"), [](Tour &t) { t.invoke("ShowCutOffPanel"); t.settle(); }},
        {screens::Itineraries, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Itineraries, QStringLiteral("diagrama"), [](Tour &t) { t.invoke("BotItinerariosClick"); t.settle(); }},
        {screens::Intermediate, QStringLiteral("titulos"), [](Tour &t) { t.settle(); t.invoke("botTit2Click"); t.settle(); }},
        {screens::Intermediate, QStringLiteral("lugares"), [](Tour &t) { t.settle(); t.invoke("botLug2Click"); t.settle(); }},
        {screens::HigherTraining, QStringLiteral("inicio"), [](Tour &t) { higherFpMenu(t); }},
        {screens::HigherTraining, QStringLiteral("grupos"), [](Tour &t) { higherFpMenu(t); t.invoke("MenuFP1Click"); t.settle(); }},
        {screens::HigherTraining, QStringLiteral("titulos"), [](Tour &t) {
             higherFpMenu(t); t.invoke("MenuFP1Click");
             t.pickRow(QStringLiteral("ListPreFam"), 1); t.pickRow(QStringLiteral("ListPreFam"), 1); t.settle();
         }},
        {screens::HigherTraining, QStringLiteral("menu-titulo"), higherFpTitle()},
        {screens::HigherTraining, QStringLiteral("requisitos"), higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit2")); })},
        {screens::HigherTraining, QStringLiteral("estudios"), higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit3")); })},
        {screens::HigherTraining, QStringLiteral("acceso"), higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit4")); })},
        {screens::HigherTraining, QStringLiteral("estadisticas"), higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFPTitEst")); })},
        {screens::HigherTraining, QStringLiteral("donde-estudiar"), higherFpTitle([](Tour &t) {
             t.click(QStringLiteral("MenuFpTit1")); t.settle(3); t.click(QStringLiteral("mapa"));
         })},
        {screens::HigherTraining, QStringLiteral("impreso"), higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit5")); })},
        {screens::HigherTraining, QStringLiteral("lugares"), [](Tour &t) { higherFpMenu(t); t.invoke("MenuFP2Click"); t.settle(3); }},
        {screens::HigherTraining, QStringLiteral("localidades"), [](Tour &t) {
             higherFpMenu(t); t.invoke("MenuFP2Click"); t.click(QStringLiteral("mapa"));
             t.pickRow(QStringLiteral("ListSelLugFP"), 0); t.settle();
         }},
        {screens::HigherTraining, QStringLiteral("centros"), [](Tour &t) {
             higherFpMenu(t); t.invoke("MenuFP2Click"); t.click(QStringLiteral("mapa"));
             t.pickRow(QStringLiteral("ListSelLugFP"), 0); t.pickRow(QStringLiteral("ListSelLugFP"), 0); t.settle();
         }},
    };
}
