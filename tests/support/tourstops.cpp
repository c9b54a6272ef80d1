#include "support/screentour.h"

#include "screenkit/screennames.h"

#include <QWidget>

namespace {

// The degrees screen back on its menu, whatever view the last stop left open.
void degreesMenu(Tour &t)
{
    const auto shown = [&t](const char *name) {
        const QWidget *w = t.screen()->findChild<QWidget *>(QString::fromLatin1(name));
        return w && w->isVisible();
    };
    for (int i = 0; i < 4 && !shown("PanelMenu"); ++i)
        t.invoke(shown("PanelTree") ? "ButtonRetroNClick" : "BotRetrocederClick");
    t.invoke("botinformacionClick");
    t.settle();
}

// The universities of community 1 listed from the map.
void degreesCommunity(Tour &t)
{
    degreesMenu(t);
    t.invoke("menuCarUni3Click");
    QMetaObject::invokeMethod(t.screen(), "mapaClick", Q_ARG(int, 1));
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
        {screens::Degrees, QStringLiteral("universidades-mapa"), [](Tour &t) {
             degreesMenu(t); t.invoke("menuCarUni3Click"); t.settle();
         }},
        {screens::Degrees, QStringLiteral("universidades-comunidad"), [](Tour &t) { degreesCommunity(t); }},
        {screens::Degrees, QStringLiteral("rejilla-universidad"), [](Tour &t) {
             degreesCommunity(t); t.pickRow(QStringLiteral("ListComunidad"), 0); t.settle();
             t.click(QStringLiteral("BotImprimir")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("dobles-grados"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotDoblesClick"); t.settle();
         }},
        {screens::Degrees, QStringLiteral("dobles-de-un-grado"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotDoblesClick"); t.settle();
             t.pickRow(QStringLiteral("ListComunidad"), 1); t.settle();
             t.click(QStringLiteral("BotImprimir")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("perfil"), [](Tour &t) {
             degreesMenu(t); t.invoke("menunuevo1Click"); t.settle();
             t.pickRow(QStringLiteral("Listramas"), 0); t.settle();
             t.pickRow(QStringLiteral("listgrados"), 1); t.settle();
             t.click(QStringLiteral("BotSal")); t.settle();
             t.click(QStringLiteral("BotImprimirN")); t.settle();
         }},
        {screens::Degrees, QStringLiteral("masteres"), [](Tour &t) {
             degreesMenu(t); t.invoke("BotMasterClick"); t.settle();
             t.click(QStringLiteral("BotImprimir")); t.settle();
         }},
        {screens::UniversityAccess, QStringLiteral("notas-de-corte"), [](Tour &t) { t.invoke("ShowCutOffPanel"); t.settle(); }},
        {screens::Itineraries, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Itineraries, QStringLiteral("diagrama"), [](Tour &t) { t.invoke("BotItinerariosClick"); t.settle(); }},
        {screens::Intermediate, QStringLiteral("titulos"), [](Tour &t) { t.settle(); t.invoke("botTit2Click"); t.settle(); }},
        {screens::Intermediate, QStringLiteral("lugares"), [](Tour &t) { t.settle(); t.invoke("botLug2Click"); t.settle(); }},
    };
}
