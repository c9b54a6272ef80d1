#include "support/screentour.h"

#include "home/mazescreen.h"
#include "platform/navigationstate.h"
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

#include <QListWidget>
#include <QWidget>

namespace {

// Back to the degrees screen's menu from the view an earlier stop left open
// (the tree panel goes back one level at a time).
void degreesMenu(Tour &t)
{
    const auto shown = [&t](const char *name) {
        const QWidget *widget = t.screen()->findChild<QWidget *>(QLatin1String(name));
        return widget && widget->isVisible();
    };
    for (int k = 0; k < 4 && !shown("PanelMenu"); ++k)
        t.invoke(shown("PanelTree") ? "ButtonRetroNClick" : "BotRetrocederClick");
    t.invoke("botinformacionClick");
    t.settle();
}

// The intermediate screen opened from the menu for the first time: the
// helicopter brings its buttons in.
void openWithIntro(Tour &t)
{
    // Back to the start menu from wherever the last stop left it.
    t.invoke("BotRetrocederFPClick");
    t.invoke("BotRetrocederFPClick");
    t.flags().HeliIntroPending = true;
    t.open(screens::Intermediate);
}

// Selects rows of a multi-select list as the pupil's clicks do.
void select(Tour &t, const QString &list, std::initializer_list<int> rows)
{
    auto *widget = t.screen()->findChild<QListWidget *>(list);
    for (int row : rows)
        if (widget && row < widget->count())
            widget->item(row)->setSelected(true);
}

// The interests questionnaire, opened afresh from the ESO questionnaire, up
// to `steps` arrows forward (interests, then activities).
void questionnaire(Tour &t, int steps)
{
    t.invoke("BotSalirCuesClick");
    t.flags().QuestionnaireMode = true;
    t.open(screens::Intermediate);
    t.settle();
    if (steps >= 1) {
        select(t, QStringLiteral("ListGM"), {0, 2, 4});
        t.click(QStringLiteral("BitFleGMde"));
        t.settle();
    }
    if (steps >= 2) {
        select(t, QStringLiteral("ListGM2"), {0, 1, 2, 3});
        t.click(QStringLiteral("BitFleGMde"));
        t.settle();
    }
}

// A title of the results shrunk beside the map.
void questionnaireTitle(Tour &t)
{
    questionnaire(t, 2);
    t.pickRow(QStringLiteral("ListGM"), 1);
    t.settle();
}

// The initial-training screen back at its groups, as an opener shows it.
void openInitial(Tour &t)
{
    for (int step = 0; step < 4 && t.screen()->isVisible(); ++step) {
        const QWidget *groups = t.screen()->findChild<QWidget *>(QStringLiteral("ListSelFp"));
        if (groups && groups->isVisible())
            break;
        t.invoke("BotRetrocederFPClick");
    }
    t.flags().TitlesMode = true;
    t.flags().PlacesMode = false;
    // An opening while the help still types clears its lines and lets its
    // count run on to the end; the opening after that types it whole.
    t.open(screens::InitialTraining);
    t.settle();
    t.open(screens::InitialTraining);
    for (const char *name : {"ListSelFp", "BotLug", "BotRetrocederFP"})
        if (QWidget *w = t.screen()->findChild<QWidget *>(QLatin1String(name)))
            w->show();
    t.settle();
}

// A programme of the first group open, with its map.
void openProgramme(Tour &t)
{
    openInitial(t);
    t.pickRow(QStringLiteral("ListSelFp"), 0);
    t.pickRow(QStringLiteral("ListTitFP"), 1);
    t.settle();
}

// The places view down to `depth`: 1 provinces, 2 localities, 3 centres.
void openPlaces(Tour &t, int depth)
{
    openInitial(t);
    t.click(QStringLiteral("BotLug"));
    if (depth >= 1)
        QMetaObject::invokeMethod(t.screen(), "mapaClick", Q_ARG(int, 1));
    for (int step = 2; step <= depth; ++step)
        t.pickRow(QStringLiteral("ListSelLugFP"), 0);
    t.settle();
}

} // namespace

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

namespace {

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
        {screens::Menu, QStringLiteral("puerta-senalada"),
            [](Tour &t) {
                t.settle();
                t.hover(QStringLiteral("LabelFpS"));
            }},
        {screens::Maze, QStringLiteral("inicio"), [](Tour &t) { t.settle(60); }},
        {screens::Maze, QStringLiteral("puertas"), [](Tour &t) { mazeAt(t, 20, -450); }},
        {screens::Maze, QStringLiteral("vuelta"), [](Tour &t) { mazeAt(t, -75, -438); }},
        {screens::Maze, QStringLiteral("pasillo"), [](Tour &t) { mazeAt(t, 20, -290); }},
        {screens::Maze, QStringLiteral("arriba"), [](Tour &t) { mazeAt(t, -300, -960); }},

        {screens::Assistant, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Assistant, QStringLiteral("eso"),
            [](Tour &t) {
                t.click(QStringLiteral("BotEso"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("eso-flecha1"),
            [](Tour &t) {
                t.click(QStringLiteral("BotEso"));
                t.settle();
                t.click(QStringLiteral("Image4"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("eso-diversificacion"),
            [](Tour &t) {
                t.click(QStringLiteral("BotEso"));
                t.settle();
                t.click(QStringLiteral("Image4"));
                t.settle();
                t.click(QStringLiteral("BotDiversi"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("eso-flecha2"),
            [](Tour &t) {
                t.click(QStringLiteral("BotEso"));
                t.settle();
                t.click(QStringLiteral("Image3"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("eso-flecha3"),
            [](Tour &t) {
                t.click(QStringLiteral("BotEso"));
                t.settle();
                t.click(QStringLiteral("Image2"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("bachi-flecha1"),
            [](Tour &t) {
                t.click(QStringLiteral("BotBachi"));
                t.settle();
                t.click(QStringLiteral("Image8"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("bachi-fpgs"),
            [](Tour &t) {
                t.click(QStringLiteral("BotBachi"));
                t.settle();
                t.click(QStringLiteral("Image8"));
                t.settle();
                t.click(QStringLiteral("BotFP2"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("bachi-flecha2"),
            [](Tour &t) {
                t.click(QStringLiteral("BotBachi"));
                t.settle();
                t.click(QStringLiteral("Image7"));
                t.settle();
            }},
        {screens::Assistant, QStringLiteral("bachi-flecha3"),
            [](Tour &t) {
                t.click(QStringLiteral("BotBachi"));
                t.settle();
                t.click(QStringLiteral("Image6"));
                t.settle();
            }},

        {screens::Lomce, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Lomce, QStringLiteral("novedades"),
            [](Tour &t) {
                for (int n = 0; n < 3; ++n) {
                    t.click(QStringLiteral("BitFleDe"));
                    t.settle();
                }
            }},
        {screens::Lomce, QStringLiteral("novedades-final"),
            [](Tour &t) {
                for (int n = 0; n < 12; ++n) {
                    t.click(QStringLiteral("BitFleDe"));
                    t.settle();
                }
            }},
        {screens::Lomce, QStringLiteral("implantacion"),
            [](Tour &t) {
                t.click(QStringLiteral("BitImplanta"));
                t.settle();
            }},

        {screens::Certificates, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Certificates, QStringLiteral("familia"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListSelFp"), 0);
                t.settle();
            }},
        {screens::Certificates, QStringLiteral("certificado"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListSelFp"), 0);
                t.settle();
                t.pickRow(QStringLiteral("ListTitFP"), 1);
                t.settle();
            }},
        {screens::Certificates, QStringLiteral("impreso"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListSelFp"), 0);
                t.settle();
                t.pickRow(QStringLiteral("ListTitFP"), 1);
                t.settle();
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},

        {screens::Catalogue, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Catalogue, QStringLiteral("familia"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListFam"), 1);
                t.settle();
            }},
        {screens::Catalogue, QStringLiteral("titulo"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListFam"), 1);
                t.settle();
                t.pickRow(QStringLiteral("ListCat1"), 0);
                t.settle();
            }},
        {screens::Catalogue, QStringLiteral("certificado"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListFam"), 1);
                t.settle();
                t.pickRow(QStringLiteral("ListCat5"), 0);
                t.settle();
            }},
        {screens::Catalogue, QStringLiteral("ultimas-familias"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListFam"), 25);
                t.settle();
            }},
        {screens::Catalogue, QStringLiteral("impreso"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListFam"), 1);
                t.settle();
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},

        {screens::Statistics, QStringLiteral("centros"),
            [](Tour &t) {
                t.invoke("labelEstad1Click");
                t.settle();
            }},
        {screens::Statistics, QStringLiteral("familias"),
            [](Tour &t) {
                t.invoke("labelEstad3Click");
                t.settle();
            }},
        {screens::Statistics, QStringLiteral("estudios-trabajo"),
            [](Tour &t) {
                t.invoke("labelEstad4Click");
                t.settle();
            }},

        {screens::Counsel, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Counsel, QStringLiteral("cualidades"),
            [](Tour &t) {
                t.click(QStringLiteral("Menucua"));
                t.settle();
            }},
        {screens::Counsel, QStringLiteral("intereses"),
            [](Tour &t) {
                t.click(QStringLiteral("MenuGus"));
                t.settle();
            }},
        {screens::Counsel, QStringLiteral("resultado"),
            [](Tour &t) {
                t.click(QStringLiteral("Menucua"));
                t.settle();
                for (int row = 0; row < 12; row += 2)
                    t.pickRow(QStringLiteral("ListCua"), row);
                t.click(QStringLiteral("VerResul"));
                t.settle();
            }},

        {screens::Professions, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Professions, QStringLiteral("frase"),
            [](Tour &t) {
                t.settle();
                t.pickRow(QStringLiteral("ListCues"), 0);
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Degrees, QStringLiteral("todos-los-grados"),
            [](Tour &t) {
                t.invoke("menunuevo1Click");
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("universidades-mapa"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("menuCarUni3Click");
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("universidades-comunidad"), [](Tour &t) { degreesCommunity(t); }},
        {screens::Degrees, QStringLiteral("rejilla-universidad"),
            [](Tour &t) {
                degreesCommunity(t);
                t.pickRow(QStringLiteral("ListComunidad"), 0);
                t.settle();
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("dobles-grados"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotDoblesClick");
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("dobles-de-un-grado"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotDoblesClick");
                t.settle();
                t.pickRow(QStringLiteral("ListComunidad"), 1);
                t.settle();
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("perfil"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("menunuevo1Click");
                t.settle();
                t.pickRow(QStringLiteral("Listramas"), 0);
                t.settle();
                t.pickRow(QStringLiteral("listgrados"), 1);
                t.settle();
                t.click(QStringLiteral("BotSal"));
                t.settle();
                t.click(QStringLiteral("BotImprimirN"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("masteres"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotMasterClick");
                t.settle();
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("artes-plasticas"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotArtesPlasClick");
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("artes-plasticas-especialidad"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotArtesPlasClick");
                t.click(QStringLiteral("BotArtesEsp"));
                t.pickRow(QStringLiteral("ListComunidad"), 3);
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("artes-plasticas-mapa"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotArtesPlasClick");
                t.click(QStringLiteral("BotArtesLug"));
                t.click(QStringLiteral("mapa"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("artes-plasticas-impreso"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotArtesPlasClick");
                t.click(QStringLiteral("BotImprimirN"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("musica-lugares"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotMusicaClick");
                t.click(QStringLiteral("BotArtesLug"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("danza-lugares"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotDanzaClick");
                t.click(QStringLiteral("BotArtesLug"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("dramatico-impreso"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("BotDramaticoClick");
                t.click(QStringLiteral("BotArtesEsp"));
                t.click(QStringLiteral("BotImprimirN"));
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("otros-estudios"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("menui6Click");
                t.settle();
            }},
        {screens::Degrees, QStringLiteral("otros-estudios-pagina"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("menui6Click");
                t.pickRow(QStringLiteral("ListComunidad"), 1);
                t.settle();
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},
        // The diagram stays open: these two come last of the degrees screen.
        {screens::Degrees, QStringLiteral("estructura-paso-3"),
            [](Tour &t) {
                degreesMenu(t);
                t.invoke("botinfo1Click");
                t.settle(400);
                for (int step = 1; step <= 3; ++step) {
                    t.click(QStringLiteral("BotAvanza"));
                    t.settle(step < 3 ? 400 : 80);
                }
            }},
        {screens::Degrees, QStringLiteral("estructura-final"),
            [](Tour &t) {
                for (int step = 4; step <= 9; ++step) {
                    t.click(QStringLiteral("BotAvanza"));
                    t.settle(800);
                }
            }},
        {screens::UniversityAccess, QStringLiteral("notas-de-corte"),
            [](Tour &t) {
                t.invoke("ShowCutOffPanel");
                t.settle();
            }},
        {screens::Itineraries, QStringLiteral("inicio"), [](Tour &t) { t.settle(); }},
        {screens::Itineraries, QStringLiteral("diagrama"),
            [](Tour &t) {
                t.invoke("BotItinerariosClick");
                t.settle();
            }},
        {screens::Itineraries, QStringLiteral("popup-estrecho"),
            [](Tour &t) { nodePopup(t, QStringLiteral("BitBtn39")); }},
        {screens::Itineraries, QStringLiteral("popup-tira"), [](Tour &t) { nodePopup(t, QStringLiteral("BitBtn42")); }},
        {screens::Itineraries, QStringLiteral("popup-grados"),
            [](Tour &t) {
                nodePopup(t, QStringLiteral("B2"));
                t.click(QStringLiteral("botContextual"));
                t.settle();
            }},
        {screens::Itineraries, QStringLiteral("hoja-de-ruta"),
            [](Tour &t) {
                completeDiagram(t);
                t.answerYes(true);
                t.click(QStringLiteral("BitBtn4"));
                t.answerYes(false);
                t.settle();
            }},
        {screens::Itineraries, QStringLiteral("esquema"),
            [](Tour &t) {
                t.invoke("BotExplicaClick");
                t.settle();
            }},
        {screens::Itineraries, QStringLiteral("esquema-descubierto"), [](Tour &t) { uncoverChart(t); }},
        {screens::Itineraries, QStringLiteral("esquema-informacion"),
            [](Tour &t) {
                uncoverChart(t);
                t.click(QStringLiteral("Image16"));
                t.settle();
            }},
        {screens::Itineraries, QStringLiteral("cuestionario"), [](Tour &t) { questionnaire(t, "BotCuestio1Click"); }},
        {screens::Itineraries, QStringLiteral("cuestionario-corto-resultado"),
            [](Tour &t) {
                questionnaire(t, "BotCuestio3Click");
                t.invoke("BotResCuesClick");
                t.settle();
            }},
        {screens::Itineraries, QStringLiteral("cuestionario-informe"),
            [](Tour &t) {
                questionnaire(t, "BotCuestio1Click");
                t.invoke("BotResCuesClick");
                t.settle();
                t.answerYes(true);
                t.invoke("ImpResulClick");
                t.answerYes(false);
            }},
        {screens::Itineraries, QStringLiteral("cuestionario-estudios"),
            [](Tour &t) {
                questionnaire(t, "BotCuestio1Click");
                t.invoke("BotResCuesClick");
                t.pickRow(QStringLiteral("ListresCues"), 16);
                t.settle();
            }},
        {screens::Intermediate, QStringLiteral("titulos"),
            [](Tour &t) {
                t.settle();
                t.invoke("botTit2Click");
                t.settle();
            }},
        {screens::Intermediate, QStringLiteral("lugares"),
            [](Tour &t) {
                t.settle();
                t.invoke("botLug2Click");
                t.settle();
            }},
        {screens::Intermediate, QStringLiteral("intro-vuelo"),
            [](Tour &t) {
                openWithIntro(t);
                t.settle(15);
            }},
        {screens::Intermediate, QStringLiteral("intro-caja1"),
            [](Tour &t) {
                openWithIntro(t);
                t.settle(50);
            }},
        {screens::Intermediate, QStringLiteral("intro-cajas"),
            [](Tour &t) {
                openWithIntro(t);
                t.settle();
            }},
        {screens::Intermediate, QStringLiteral("cuestionario-intereses"), [](Tour &t) { questionnaire(t, 0); }},
        {screens::Intermediate, QStringLiteral("cuestionario-actividades"), [](Tour &t) { questionnaire(t, 1); }},
        {screens::Intermediate, QStringLiteral("cuestionario-resultados"), [](Tour &t) { questionnaire(t, 2); }},
        {screens::Intermediate, QStringLiteral("cuestionario-titulo"), [](Tour &t) { questionnaireTitle(t); }},
        {screens::Intermediate, QStringLiteral("cuestionario-centros"),
            [](Tour &t) {
                questionnaireTitle(t);
                QMetaObject::invokeMethod(t.screen(), "mapaClick", Q_ARG(int, 1));
                t.settle();
            }},
        {screens::Intermediate, QStringLiteral("cuestionario-impreso"),
            [](Tour &t) {
                questionnaireTitle(t);
                QMetaObject::invokeMethod(t.screen(), "mapaClick", Q_ARG(int, 1));
                t.settle();
                t.answerYes(true);
                t.click(QStringLiteral("BotImprimirCuesGM"));
                t.answerYes(false);
                t.settle();
            }},
        {screens::InitialTraining, QStringLiteral("inicio"), [](Tour &t) { openInitial(t); }},
        {screens::InitialTraining, QStringLiteral("programas"),
            [](Tour &t) {
                openInitial(t);
                t.pickRow(QStringLiteral("ListSelFp"), 0);
                QMetaObject::invokeMethod(t.screen(), "ListTitFPMouseMove", Q_ARG(int, 2));
                t.settle();
            }},
        {screens::InitialTraining, QStringLiteral("programa"), [](Tour &t) { openProgramme(t); }},
        {screens::InitialTraining, QStringLiteral("requisitos"),
            [](Tour &t) {
                openProgramme(t);
                t.click(QStringLiteral("BotRequisitos"));
                t.settle();
            }},
        {screens::InitialTraining, QStringLiteral("modulos"),
            [](Tour &t) {
                openProgramme(t);
                t.click(QStringLiteral("BotAsig"));
                t.settle();
            }},
        {screens::InitialTraining, QStringLiteral("trabajo"),
            [](Tour &t) {
                openProgramme(t);
                t.click(QStringLiteral("BotTra"));
                t.settle();
            }},
        {screens::InitialTraining, QStringLiteral("centros"),
            [](Tour &t) {
                openProgramme(t);
                QMetaObject::invokeMethod(t.screen(), "mapaClick", Q_ARG(int, 1));
                t.settle();
            }},
        {screens::InitialTraining, QStringLiteral("impreso"),
            [](Tour &t) {
                openProgramme(t);
                QMetaObject::invokeMethod(t.screen(), "mapaClick", Q_ARG(int, 1));
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},
        {screens::InitialTraining, QStringLiteral("lugares"), [](Tour &t) { openPlaces(t, 0); }},
        {screens::InitialTraining, QStringLiteral("lugares-provincias"), [](Tour &t) { openPlaces(t, 1); }},
        {screens::InitialTraining, QStringLiteral("lugares-localidades"), [](Tour &t) { openPlaces(t, 2); }},
        {screens::InitialTraining, QStringLiteral("lugares-centros"), [](Tour &t) { openPlaces(t, 3); }},
        {screens::InitialTraining, QStringLiteral("lugares-impreso"),
            [](Tour &t) {
                openPlaces(t, 3);
                t.click(QStringLiteral("BotImprimir"));
                t.settle();
            }},
        {screens::HigherTraining, QStringLiteral("inicio"), [](Tour &t) { higherFpMenu(t); }},
        {screens::HigherTraining, QStringLiteral("grupos"),
            [](Tour &t) {
                higherFpMenu(t);
                t.invoke("MenuFP1Click");
                t.settle();
            }},
        {screens::HigherTraining, QStringLiteral("titulos"),
            [](Tour &t) {
                higherFpMenu(t);
                t.invoke("MenuFP1Click");
                t.pickRow(QStringLiteral("ListPreFam"), 1);
                t.pickRow(QStringLiteral("ListPreFam"), 1);
                t.settle();
            }},
        {screens::HigherTraining, QStringLiteral("menu-titulo"), higherFpTitle()},
        {screens::HigherTraining, QStringLiteral("requisitos"),
            higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit2")); })},
        {screens::HigherTraining, QStringLiteral("estudios"),
            higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit3")); })},
        {screens::HigherTraining, QStringLiteral("acceso"),
            higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit4")); })},
        {screens::HigherTraining, QStringLiteral("estadisticas"),
            higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFPTitEst")); })},
        {screens::HigherTraining, QStringLiteral("donde-estudiar"), higherFpTitle([](Tour &t) {
             t.click(QStringLiteral("MenuFpTit1"));
             t.settle(3);
             t.click(QStringLiteral("mapa"));
         })},
        {screens::HigherTraining, QStringLiteral("impreso"),
            higherFpTitle([](Tour &t) { t.click(QStringLiteral("MenuFpTit5")); })},
        {screens::HigherTraining, QStringLiteral("lugares"),
            [](Tour &t) {
                higherFpMenu(t);
                t.invoke("MenuFP2Click");
                t.settle(3);
            }},
        {screens::HigherTraining, QStringLiteral("localidades"),
            [](Tour &t) {
                higherFpMenu(t);
                t.invoke("MenuFP2Click");
                t.click(QStringLiteral("mapa"));
                t.pickRow(QStringLiteral("ListSelLugFP"), 0);
                t.settle();
            }},
        {screens::HigherTraining, QStringLiteral("centros"),
            [](Tour &t) {
                higherFpMenu(t);
                t.invoke("MenuFP2Click");
                t.click(QStringLiteral("mapa"));
                t.pickRow(QStringLiteral("ListSelLugFP"), 0);
                t.pickRow(QStringLiteral("ListSelLugFP"), 0);
                t.settle();
            }},
    };
}
