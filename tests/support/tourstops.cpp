#include "support/screentour.h"

#include "screenkit/screennames.h"
#include "screenkit/widgetrequests.h"

#include <QWidget>

namespace {

// The itineraries screen's diagram built to the end, its node buttons shown.
void completeDiagram(Tour &t)
{
    t.invoke("BotItinerariosClick");
    t.settle();
    for (int click = 0; click < 8; ++click) {
        t.click(screens::Itineraries);
        t.settle();
    }
}

// The popup of a node button (by name) on the finished diagram.
void nodePopup(Tour &t, const QString &button)
{
    completeDiagram(t);
    t.click(button);
    t.settle();
}

// The chart with every cover removed, arrow by arrow.
void uncoverChart(Tour &t)
{
    t.invoke("BotExplicaClick");
    t.settle();
    for (int arrow : {29, 1, 2, 28, 4, 3, 5, 6, 27, 24, 7, 8, 9, 10, 26, 30, 11, 12, 13})
        t.click(QStringLiteral("Image%1").arg(arrow));
    t.settle(600);
}

// The questionnaire face as door 9 opens it (leaving the face shown before),
// then an entry of the questionnaire; a questionnaire left open is started
// again from scratch.
void questionnaire(Tour &t, const char *entry)
{
    t.invoke("BitAcabarLogseClick");
    WidgetScreenRequests opener;
    opener.setComponentVisible(screens::Itineraries, QStringLiteral("BotItinerarios"), false);
    opener.setComponentVisible(screens::Itineraries, QStringLiteral("BotExplica"), false);
    opener.setComponentVisible(screens::Itineraries, QStringLiteral("botCuestio"), true);
    opener.clientAlign(screens::Itineraries, QStringLiteral("degradeIti"));
    t.open(screens::Itineraries);
    t.answerYes(true);
    t.invoke("acabarCuesClick");
    t.invoke(entry);
    t.answerYes(false);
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
        {screens::UniversityAccess, QStringLiteral("notas-de-corte"), [](Tour &t) { t.invoke("ShowCutOffPanel"); t.settle(); }},
        {screens::Itineraries, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Itineraries, QStringLiteral("diagrama"), [](Tour &t) { t.invoke("BotItinerariosClick"); t.settle(); }},
        {screens::Itineraries, QStringLiteral("popup-estrecho"), [](Tour &t) { nodePopup(t, QStringLiteral("BitBtn39")); }},
        {screens::Itineraries, QStringLiteral("popup-tira"), [](Tour &t) { nodePopup(t, QStringLiteral("BitBtn42")); }},
        {screens::Itineraries, QStringLiteral("popup-grados"), [](Tour &t) {
             nodePopup(t, QStringLiteral("B2"));
             t.click(QStringLiteral("botContextual"));
             t.settle();
         }},
        {screens::Itineraries, QStringLiteral("hoja-de-ruta"), [](Tour &t) {
             completeDiagram(t);
             t.answerYes(true);
             t.click(QStringLiteral("BitBtn4"));
             t.answerYes(false);
             t.settle();
         }},
        {screens::Itineraries, QStringLiteral("esquema"), [](Tour &t) { t.invoke("BotExplicaClick"); t.settle(); }},
        {screens::Itineraries, QStringLiteral("esquema-descubierto"), [](Tour &t) { uncoverChart(t); }},
        {screens::Itineraries, QStringLiteral("esquema-informacion"), [](Tour &t) {
             uncoverChart(t);
             t.click(QStringLiteral("Image16"));
             t.settle();
         }},
        {screens::Itineraries, QStringLiteral("cuestionario"), [](Tour &t) { questionnaire(t, "BotCuestio1Click"); }},
        {screens::Itineraries, QStringLiteral("cuestionario-corto-resultado"), [](Tour &t) {
             questionnaire(t, "BotCuestio3Click");
             t.invoke("BotResCuesClick");
             t.settle();
         }},
        {screens::Itineraries, QStringLiteral("cuestionario-informe"), [](Tour &t) {
             questionnaire(t, "BotCuestio1Click");
             t.invoke("BotResCuesClick");
             t.settle();
             t.answerYes(true);
             t.invoke("ImpResulClick");
             t.answerYes(false);
         }},
        {screens::Itineraries, QStringLiteral("cuestionario-estudios"), [](Tour &t) {
             questionnaire(t, "BotCuestio1Click");
             t.invoke("BotResCuesClick");
             t.pickRow(QStringLiteral("ListresCues"), 16);
             t.settle();
         }},
        {screens::Intermediate, QStringLiteral("titulos"), [](Tour &t) { t.settle(); t.invoke("botTit2Click"); t.settle(); }},
        {screens::Intermediate, QStringLiteral("lugares"), [](Tour &t) { t.settle(); t.invoke("botLug2Click"); t.settle(); }},
    };
}
