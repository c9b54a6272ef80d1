#include "support/screentour.h"

#include "home/assistantmodel.h"
#include "home/menumodel.h"
#include "screenkit/screencontext.h"
#include "screenkit/screennames.h"
#include "screenkit/widgetrequests.h"
#include "startup/screenregistry.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

// Every registered screen is built, and every screen, component, timer and
// handler that another screen reaches by name exists: a name that resolves
// to nothing would be a click that does nothing.
class ScreenNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyNameHasAFactory();
    void everyNameCalledByNameResolves();
};

namespace {

const QStringList allScreens = {screens::Menu, screens::Maze, screens::Assistant, screens::YesNo, screens::Lomce,
    screens::Certificates, screens::Catalogue, screens::Statistics, screens::Counsel, screens::Professions,
    screens::Degrees, screens::Intermediate, screens::UniversityAccess, screens::Itineraries, screens::StarMap,
    screens::HigherTraining, screens::InitialTraining};

// What one screen asks of another by name, as the opening steps say it.
using Step = menu::OpeningStep;

} // namespace

void ScreenNamesTest::everyNameHasAFactory()
{
    ScreenRegistry registry;
    registerScreens(registry, {});
    for (const QString &name : allScreens)
        QVERIFY2(registry.hasFactory(name), qPrintable(name));
}

void ScreenNamesTest::everyNameCalledByNameResolves()
{
    const QString guide = qEnvironmentVariable("TRAMVEL_INSTALL_DIR");
    QVERIFY2(QDir(guide).exists(), "no installation folder");
    Tour tour(guide, QString());
    QVERIFY2(tour.error().isEmpty(), qPrintable(tour.error()));
    for (const QString &name : allScreens)
        QVERIFY2(tour.screenNamed(name), qPrintable(name));

    // The doors of the menu and of the maze, with the helicopter intro
    // pending and played; the assistant's options of every stage and its
    // back in both homes.
    QList<Step> steps;
    for (int door = 1; door <= menu::AssistantDoor; ++door)
        for (bool heli : {true, false})
            for (menu::Home home : {menu::Home::Menu, menu::Home::Maze})
                steps << menu::doorOpening(door, heli, home);
    QStringList options;
    for (int stage = 0; stage <= 10; ++stage)
        options << AssistantModel::optionsOfStage(stage);
    for (const QString &option : options)
        steps << assistantOption(option);
    steps << assistantBack(false) << assistantBack(true);
    // The maze's own ways out, and the calls the screens make of each other.
    const auto step = [](Step::Kind kind, QLatin1String screen, const char *name = "") {
        return Step{kind, QString(screen), QString::fromLatin1(name)};
    };
    steps << step(Step::Show, screens::Menu) << step(Step::Show, screens::Certificates)
          << step(Step::Show, screens::Lomce) << step(Step::Call, screens::StarMap, "ShowStars")
          << step(Step::Call, screens::StarMap, "HideStars")
          << step(Step::Call, screens::UniversityAccess, "ShowCutOffPanel")
          << step(Step::Call, screens::UniversityAccess, "ShowWeightingPanel")
          << step(Step::Call, screens::Statistics, "labelEstad1Click")
          << step(Step::Call, screens::Statistics, "labelEstad3Click")
          << step(Step::Call, screens::Statistics, "labelEstad4Click") << step(Step::Show, screens::Statistics)
          << step(Step::Show, screens::UniversityAccess);
    const QList<std::pair<QLatin1String, const char *>> callsWithNumber = {
        {screens::UniversityAccess, "ShowInfoPage(int)"},
        {screens::Degrees, "MapaEstrellasClick(int)"},
    };

    int resolved = 0;
    for (const Step &s : steps) {
        if (s.screen.isEmpty())
            continue; // flags, hints and the help step name no screen
        QVERIFY2(allScreens.contains(s.screen), qPrintable(s.describe()));
        QWidget *screen = WidgetScreenRequests::findScreen(s.screen);
        QVERIFY2(screen, qPrintable(s.describe()));
        switch (s.kind) {
        case Step::Call:
            QVERIFY2(screen->metaObject()->indexOfMethod((s.name.toLatin1() + "()").constData()) >= 0,
                qPrintable(s.describe()));
            break;
        case Step::SetVisible:
        case Step::ClientAlign:
            QVERIFY2(screen->findChild<QWidget *>(s.name), qPrintable(s.describe()));
            break;
        case Step::StartTimer:
            QVERIFY2(screen->findChild<QTimer *>(s.name), qPrintable(s.describe()));
            break;
        default:
            break;
        }
        ++resolved;
    }
    for (const auto &[name, handler] : callsWithNumber) {
        QWidget *screen = WidgetScreenRequests::findScreen(name);
        QVERIFY2(screen && screen->metaObject()->indexOfMethod(handler) >= 0, handler);
    }
    QVERIFY(resolved > 60);
}

QTEST_MAIN(ScreenNamesTest)
#include "tst_screen_names.moc"
