#include "support/screentour.h"

#include "home/mazescreen.h"
#include "screenkit/screennames.h"

namespace {

// The maze with its pupil standing at (x, y) of the hall, the title gone.
void mazeAt(Tour &t, double x, double y)
{
    auto *maze = qobject_cast<Tform9 *>(t.screen());
    if (!maze || !maze->game())
        return;
    MazeGame &game = *maze->game();
    maze->setMouseSource([] { return QPoint(900, 120); });
    game.introWalk = false;
    game.click(QPoint(512, 384));
    game.pupil()->x = x;
    game.pupil()->y = y;
    for (int n = 0; n < 40; ++n)
        maze->frame();
}

} // namespace

// Every built screen in its main states: one row per state (see screentour.h).
QList<TourStop> tourStops()
{
    return {
        {screens::Menu, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Maze, QStringLiteral("inicio"), [](Tour &t) { t.settle(60); }},
        {screens::Maze, QStringLiteral("puertas"), [](Tour &t) { mazeAt(t, 20, -450); }},
        {screens::Maze, QStringLiteral("vuelta"), [](Tour &t) { mazeAt(t, -75, -438); }},
        {screens::Maze, QStringLiteral("pasillo"), [](Tour &t) { mazeAt(t, 20, -290); }},
        {screens::Maze, QStringLiteral("arriba"), [](Tour &t) { mazeAt(t, -300, -960); }},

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
        {screens::Lomce, QStringLiteral("novedades"), [](Tour &t) {
             for (int n = 0; n < 3; ++n) {
                 t.click(QStringLiteral("BitFleDe"));
                 t.settle();
             }
         }},
        {screens::Lomce, QStringLiteral("novedades-final"), [](Tour &t) {
             for (int n = 0; n < 12; ++n) {
                 t.click(QStringLiteral("BitFleDe"));
                 t.settle();
             }
         }},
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
        {screens::Catalogue, QStringLiteral("certificado"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListFam"), 1); t.settle();
             t.pickRow(QStringLiteral("ListCat5"), 0); t.settle();
         }},
        {screens::Catalogue, QStringLiteral("ultimas-familias"), [](Tour &t) {
             t.settle(); t.pickRow(QStringLiteral("ListFam"), 25); t.settle();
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
    };
}
