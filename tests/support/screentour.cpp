#include "support/screentour.h"
#include "support/screenfixture.h"
#include "support/textfit.h"

#include "careers/counselscreen.h"
#include "careers/professionsscreen.h"
#include "catalogue/cataloguescreen.h"
#include "catalogue/certificatesscreen.h"
#include "chartsmodule/barchartview.h"
#include "home/assistantscreen.h"
#include "home/mazescreen.h"
#include "home/menuscreen.h"
#include "itineraries/itinerariesscreen.h"
#include "lomce/lomcescreen.h"
#include "platform/chartloader.h"
#include "platform/dialogs.h"
#include "platform/displaymode.h"
#include "platform/filedialogs.h"
#include "platform/paneltransitions.h"
#include "platform/shell.h"
#include "platform/sounds.h"
#include "print/dialogprintservice.h"
#include "screenkit/navigationstate.h"
#include "screenkit/regionmapview.h"
#include "screenkit/screennames.h"
#include "startup/creationplan.h"
#include "startup/initialisation.h"
#include "startup/installsettings.h"
#include "startup/screenregistry.h"
#include "statistics/statisticsscreen.h"
#include "store/datastore.h"
#include "store/messagesink.h"
#include "store/textsource.h"
#include "university/degreesscreen.h"
#include "vocational/higherfpscreen.h"
#include "vocational/initialfpscreen.h"
#include "vocational/intermediatescreen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>

namespace {

// Yes or no as the tour says; names are always "Ana".
class TourDialogs : public Dialogs
{
public:
    bool yes = false;
    int askYesNo(const QString &) override { return yes ? dialogresult::Yes : dialogresult::Cancel; }
    int askWithName(const QString &, QString &name) override
    {
        name = QStringLiteral("Ana");
        return yes ? dialogresult::Yes : dialogresult::Cancel;
    }
    bool confirm(const QString &, const QString &) override { return yes; }
    void inform(const QString &) override { }
};

// The print dialog of the guide with no printer installed: every print goes
// to a PDF file in the tour's folder, numbered in order by screen.
class TourPrintService : public DialogPrintService
{
public:
    TourPrintService(TourOutput &output, const QString &screen, PrintHeaderInfo header)
        : DialogPrintService(nullptr, std::move(header))
        , m_output(output)
        , m_screen(screen)
    {
    }

    Outcome print(const PrintJob &job) override;
    Outcome printFollowing(const PrintJob &job) override;

protected:
    bool hasPrinters() const override { return false; }
    QString askPdfPath(const QString &) override;
    void tellSaved(const QString &path) override;
    void reportFailure(const QString &) override { }

private:
    TourOutput &m_output;
    QString m_screen;
};

} // namespace

// What the tour keeps over a restart of the guide: its prints.
struct TourOutput
{
    QTemporaryDir temp;
    QString pdfFolder;
    QStringList pdfs;
    QList<PrintJob> jobs;
    QHash<QString, int> printed; // prints so far by screen
};

TourPrintService::Outcome TourPrintService::print(const PrintJob &job)
{
    m_output.jobs.append(job);
    return DialogPrintService::print(job);
}

TourPrintService::Outcome TourPrintService::printFollowing(const PrintJob &job)
{
    m_output.jobs.append(job);
    return DialogPrintService::printFollowing(job);
}

QString TourPrintService::askPdfPath(const QString &)
{
    const int n = ++m_output.printed[m_screen];
    return QDir(m_output.pdfFolder).filePath(QStringLiteral("%1-print%2.pdf").arg(m_screen).arg(n));
}

void TourPrintService::tellSaved(const QString &path)
{
    m_output.pdfs.append(path);
}

// The tour's time: while it runs on ticks, the real timer events of the
// screens' timers (those inside a window) are dropped; `settle` sends them.
class Tour::Ticks : public QObject
{
public:
    QObject *ticking = nullptr; // the timer whose tick the tour sends now
    bool clockRuns = false;     // a benchmark lets the clock drive them

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Timer || watched == ticking || clockRuns)
            return false;
        auto *timer = qobject_cast<QTimer *>(watched);
        if (!timer)
            return false;
        for (QObject *up = timer->parent(); up; up = up->parent())
            if (up->isWidgetType())
                return true;
        return false;
    }
};

// The screens' store, seams and context come from the test fixture; the tour
// answers its own questions, prints to PDF files and navigates by the registry.
struct TourWorld : ScreenFixture
{
    TourOutput *output = nullptr;
    QString error;
    RecordingMessageSink sink;
    TourDialogs dialogs;
    FixedDisplay modes;
    std::unique_ptr<DisplayModeControl> displayMode;
    std::vector<std::unique_ptr<TourPrintService>> prints;
    std::unique_ptr<ScreenRegistry> registry;
    QStringList expected;                // the components the stop exists to show
    QStringList faults;                  // clicks that found nothing to click
    QHash<QString, QPoint> regionPoints; // "map/code": a point of the region

    PrintService *printFor(const QString &screen)
    {
        prints.push_back(std::make_unique<TourPrintService>(
            *output, screen, PrintHeaderInfo{store.GirlBitmap, TextSource(store)(175), settings.CentreName}));
        return prints.back().get();
    }
};

Tour::Tour(const QString &guideFolder, const QString &pdfFolder, int language)
    : m_guideFolder(guideFolder)
    , m_language(language)
    , m_output(std::make_unique<TourOutput>())
    , m_ticks(std::make_unique<Ticks>())
{
    m_output->pdfFolder = pdfFolder.isEmpty() ? m_output->temp.path() : pdfFolder;
    // The statistics window's real charts, linked here.
    chartloader::useFactory(&chartsmodule::makeBarChart);
    QCoreApplication::instance()->installEventFilter(m_ticks.get());
    build();
}

void Tour::restart()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->hide();
    m_current = nullptr;
    m_world.reset();
    build();
}

void Tour::build()
{
    m_world = std::make_unique<TourWorld>();
    TourWorld &w = *m_world;
    w.output = m_output.get();
    const QString &guideFolder = m_guideFolder;
    const int language = m_language;
    // Panel rolls and wipes run on the clock, which does not move during a
    // tour: without them each stop shows its final state, not an overlay
    // left half-way by the previous one.
    transitions::setDuration(0);
    const QDir folder(guideFolder);
    InstallationSettings settings = readInstallationSettings(guideFolder);
    settings.language = Language(language);
    settings.mazeWanted = false;
    const QStringList args =
        language > 0 ? QStringList{QStringLiteral("x"), QStringLiteral("N"), QString::number(language)} : QStringList();
    initialiseGuide(w.store, w.settings, settings, args, w.sink, folder);
    if (w.store.AbortStart) {
        w.error = w.sink.messages.join(QLatin1Char('\n'));
        return;
    }
    w.displayMode = std::make_unique<DisplayModeControl>(w.modes, w.dialogs);
    w.registry = std::make_unique<ScreenRegistry>();
    ScreenRegistry &registry = *w.registry;
    registerScreens(registry, {});
    registry.setFactory(screens::Certificates,
        [&w](ScreenContext &c) -> QWidget * { return new TCertifica(c, w.printFor(QStringLiteral("Certifica"))); });
    registry.setFactory(screens::Catalogue,
        [&w](ScreenContext &c) -> QWidget * { return new TFormCat(c, w.printFor(QStringLiteral("FormCat"))); });
    registry.setFactory(screens::Intermediate,
        [&w](ScreenContext &c) -> QWidget * { return new TForm3(c, w.printFor(QStringLiteral("Form3"))); });
    registry.setFactory(screens::InitialTraining,
        [&w](ScreenContext &c) -> QWidget * { return new TFIniPro(c, w.printFor(QStringLiteral("FIniPro"))); });
    registry.setFactory(screens::HigherTraining, [&w](ScreenContext &c) -> QWidget * {
        TForm8::Seams seams;
        seams.print = w.printFor(QStringLiteral("Form8"));
        return new TForm8(c, seams);
    });
    registry.setFactory(screens::Professions,
        [&w](ScreenContext &c) -> QWidget * { return new Tprofe(c, w.printFor(QStringLiteral("profe"))); });
    registry.setFactory(screens::Counsel, [&w](ScreenContext &c) -> QWidget * {
        return new TFormCon(c, w.printFor(QStringLiteral("FormCon")), &w.files);
    });
    registry.setFactory(screens::Degrees,
        [&w](ScreenContext &c) -> QWidget * { return new TForm1(c, nullptr, w.printFor(QStringLiteral("Form1"))); });
    registry.setFactory(screens::Itineraries, [&w](ScreenContext &c) -> QWidget * {
        return new TForm2(c, w.printFor(QStringLiteral("Form2")), nullptr, &w.files);
    });

    DataStore &s = w.store;
    w.context.dialogs = &w.dialogs;
    w.context.navigator = &registry;
    w.context.displayMode = w.displayMode.get();
    w.context.guideFolder = guideFolder;

    for (const CreationStep &step : creationPlan(false)) {
        if (const ScreenDataLoader load = screenDataLoader(step.screen))
            load(s, w.sink, folder, w.settings);
        registry.create(step.screen, w.context);
        if (step.checkAfter && s.AbortStart) {
            w.error = w.sink.messages.join(QLatin1Char('\n'));
            return;
        }
    }
    // The maze is made only in animation mode; the tour shows it too. Its
    // resting frames count the tour's time.
    registry.create(screens::Maze, w.context);
    if (auto *maze = qobject_cast<Tform9 *>(registry.screen(screens::Maze)))
        maze->setClock([this] { return m_clockMs; });
}

Tour::~Tour()
{
    if (m_world && m_world->registry) {
        for (const QString &name : m_world->registry->createdNames())
            m_world->registry->hideScreen(name);
    }
    m_world.reset();
}

QString Tour::error() const
{
    return m_world->error;
}

QWidget *Tour::screenNamed(const QString &name) const
{
    return m_world->registry ? m_world->registry->screen(name) : nullptr;
}

namespace {

// The door of each screen on the main menu; a screen with none is opened
// from the screen that leads to it.
struct Door
{
    QLatin1String screen;
    const char *label;
    QLatin1String opens;
};

const Door doors[] = {
    {screens::Degrees, "LabelCarreras", screens::Degrees},
    {screens::UniversityAccess, "LabelCarreras", screens::Degrees},
    {screens::Catalogue, "LabelCat", screens::Catalogue},
    {screens::HigherTraining, "LabelFpS", screens::HigherTraining},
    {screens::Statistics, "LabelFpS", screens::HigherTraining},
    {screens::Itineraries, "LabelIti", screens::Itineraries},
    {screens::Intermediate, "LabelFPM", screens::Intermediate},
    {screens::InitialTraining, "LabelFPip", screens::InitialTraining},
    {screens::Professions, "LabelProfe", screens::Professions},
    {screens::Counsel, "LabelCuesB", screens::Counsel},
    {screens::Assistant, "LabelAsistente", screens::Assistant},
    {screens::Lomce, "Image1", screens::Lomce}, // the sign's picture
    {screens::Certificates, "LabelDejar", screens::Certificates},
};

} // namespace

QWidget *Tour::open(const QString &name)
{
    for (const Door &door : doors)
        if (name == door.screen)
            return openByDoor(QLatin1String(door.label), door.opens);
    leaveShownScreens();
    // The menu and the maze: the guide starts with one of them.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->hide();
    }
    m_world->expected.clear();
    m_world->faults.clear();
    m_current = screenNamed(name);
    if (!m_current)
        return nullptr;
    m_current->move(0, 0);
    m_world->registry->showScreen(name);
    QCoreApplication::processEvents();
    settle(10);
    return m_current;
}

void Tour::leaveShownScreens()
{
    // Screens that keep a mark or a view of the pupil's visit until it is
    // left by its own "Volver": the assistant marks the sections it opens,
    // the GM questionnaire keeps its answers, the itineraries screen keeps
    // its chart open.
    static const struct
    {
        QLatin1String screen;
        const char *back;
    } ways[] = {
        {screens::Assistant, "BotRetroAsis"},
        {screens::Intermediate, "BotSalirCues"},
        {screens::Itineraries, "BitAcabarLogse"},
    };
    for (const auto &way : ways) {
        QWidget *screen = screenNamed(way.screen);
        if (!screen || !screen->isVisible())
            continue;
        m_current = screen;
        const QString back = QLatin1String(way.back);
        if (seen(back)) {
            click(back);
            settle(20);
        }
    }
}

QWidget *Tour::openByDoor(const QString &label, const QString &screen)
{
    QWidget *target = screenNamed(screen);
    if (!open(screens::Menu) || !target)
        return nullptr;
    target->move(0, 0);
    const QWidget *menu = m_current;
    click(label);
    // The door rises, the view zooms into it and the section opens.
    if (!settleUntil([&] { return target->isVisible() && !menu->isVisible(); })) {
        QStringList shown;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                shown << window->objectName();
        m_world->faults << QStringLiteral("door %1 did not open %2 (shown: %3)").arg(label, screen, shown.join(u' '));
        return nullptr;
    }
    m_current = target;
    settle(10);
    return m_current;
}

bool Tour::settleUntil(const std::function<bool()> &done, int rounds)
{
    for (int r = 0; r < rounds; ++r) {
        if (done())
            return true;
        settle(1);
    }
    return done();
}

static QWidget *findVisible(QWidget *current, const QString &name)
{
    if (current) {
        if (auto *w = current->findChild<QWidget *>(name); w && w->isVisible())
            return w;
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->objectName() == name)
            return window;
        if (auto *w = window->findChild<QWidget *>(name); w && w->isVisible())
            return w;
    }
    if (current)
        return current->findChild<QWidget *>(name);
    return nullptr;
}

QPoint Tour::centreOf(const QString &name, QWidget **window) const
{
    QWidget *target = findVisible(m_current, name);
    if (window)
        *window = nullptr;
    if (!target || !target->isVisible())
        return QPoint();
    if (window)
        *window = target->window();
    return target->mapTo(target->window(), target->rect().center());
}

// The window a click at `at` goes to (the current screen's when none is
// given), with the pointer brought there; null, and said, when there is none.
QWindow *Tour::pointTo(QPoint at, QWidget *window, const char *what)
{
    if (!window)
        window = m_current;
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle) {
        qWarning("tour: no window to %s at (%d, %d)", what, at.x(), at.y());
        return nullptr;
    }
    QTest::mouseMove(handle, at);
    return handle;
}

void Tour::clickAt(QPoint at, QWidget *window)
{
    QWindow *handle = pointTo(at, window, "click");
    if (!handle)
        return;
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    followShownScreen();
}

void Tour::doubleClickAt(QPoint at, QWidget *window)
{
    QWindow *handle = pointTo(at, window, "double-click");
    if (!handle)
        return;
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    followShownScreen();
}

void Tour::moveAt(QPoint at, QWidget *window)
{
    if (!window)
        window = m_current;
    if (QWindow *handle = window ? window->windowHandle() : nullptr)
        QTest::mouseMove(handle, at);
    QCoreApplication::processEvents();
}

void Tour::followShownScreen()
{
    // A click that opened another screen makes it the current one.
    if (!m_current || m_current->isVisible() || !m_world->registry)
        return;
    for (const QString &name : m_world->registry->createdNames())
        if (QWidget *screen = screenNamed(name); screen && screen->isVisible()) {
            m_current = screen;
            return;
        }
}

// The component a pupil's pointer would reach by `name`, or null with the
// fault noted: not found, or not in sight at its centre.
static QWidget *reachable(QWidget *current, const QString &name, QStringList &faults, bool warn = true)
{
    QWidget *target = findVisible(current, name);
    const QString why = target ? whyUnseen(target) : QStringLiteral("not found");
    if (why.isEmpty())
        return target;
    faults << QStringLiteral("cannot reach %1: %2").arg(name, why);
    if (warn)
        qWarning("tour: cannot reach %s: %s", qPrintable(name), qPrintable(why));
    return nullptr;
}

void Tour::click(const QString &name)
{
    // A pupil waits while something flying passes over what they want to
    // click, however slowly the machine moves it.
    settleUntil([&] {
        QStringList unseen;
        return reachable(m_current, name, unseen, false) != nullptr;
    });
    if (QWidget *target = reachable(m_current, name, m_world->faults))
        clickAt(target->mapTo(target->window(), target->rect().center()), target->window());
}

void Tour::doubleClick(const QString &name)
{
    QWidget *target = reachable(m_current, name, m_world->faults);
    if (!target)
        return;
    doubleClickAt(target->mapTo(target->window(), target->rect().center()), target->window());
}

void Tour::hover(const QString &name)
{
    QWidget *target = reachable(m_current, name, m_world->faults);
    if (!target)
        return;
    QTest::mouseMove(target->window()->windowHandle(), target->mapTo(target->window(), target->rect().center()));
    QCoreApplication::processEvents();
}

void Tour::key(int key)
{
    QWidget *window = QApplication::activeWindow() ? QApplication::activeWindow() : m_current;
    if (window && window->windowHandle())
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
    QCoreApplication::processEvents();
    followShownScreen();
}

// The centre of row `row` of a list in its window, brought into view; a
// null point with the fault noted when the row cannot be reached.
static QPoint rowPoint(QWidget *current, const QString &name, int row, QStringList &faults)
{
    // Only the row must be in sight: something may stand over the rest.
    auto *list = qobject_cast<QListWidget *>(findVisible(current, name));
    const QString why = list ? whyUnseen(list) : QStringLiteral("not found");
    if (!why.isEmpty() && !why.startsWith(QLatin1String("covered"))) {
        faults << QStringLiteral("cannot reach %1: %2").arg(name, why);
        return QPoint();
    }
    if (row >= list->count()) {
        faults << QStringLiteral("cannot reach %1 row %2: the list has %3").arg(name).arg(row).arg(list->count());
        return QPoint();
    }
    list->scrollToItem(list->item(row));
    const QPoint at = list->viewport()->mapTo(list->window(), list->visualItemRect(list->item(row)).center());
    const QWidget *top = list->window()->childAt(at);
    if (!top || (top != list && !list->isAncestorOf(top))) {
        faults << QStringLiteral("cannot reach %1 row %2: covered by %3")
                      .arg(name)
                      .arg(row)
                      .arg(top ? top->objectName() : QStringLiteral("nothing"));
        return QPoint();
    }
    return at;
}

void Tour::pickRow(const QString &name, int row)
{
    settleUntil([&] {
        QStringList unseen;
        return !rowPoint(m_current, name, row, unseen).isNull();
    });
    const QPoint at = rowPoint(m_current, name, row, m_world->faults);
    if (!at.isNull())
        clickAt(at, findVisible(m_current, name)->window());
}

void Tour::pickDropDownRow(int row)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->inherits("QComboBoxPrivateContainer"))
            continue;
        auto *view = window->findChild<QAbstractItemView *>();
        if (!view || row >= view->model()->rowCount())
            break;
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        clickAt(view->viewport()->mapTo(window, rect.center()), window);
        return;
    }
    m_world->faults << QStringLiteral("cannot reach row %1 of a drop-down list: none is open").arg(row);
}

void Tour::hoverRow(const QString &name, int row)
{
    const QPoint at = rowPoint(m_current, name, row, m_world->faults);
    if (at.isNull())
        return;
    QTest::mouseMove(findVisible(m_current, name)->window()->windowHandle(), at);
    QCoreApplication::processEvents();
}

void Tour::clickRegion(const QString &name, int code)
{
    auto *map = qobject_cast<RegionMapView *>(reachable(m_current, name, m_world->faults));
    if (!map)
        return;
    QWidget *window = map->window();
    int named = 0;
    const QMetaObject::Connection watch =
        QObject::connect(map, &RegionMapView::hovered, [&named](int region, int, int) { named = region; });
    // The pointer names the region there: the map under it, not another.
    const auto names = [&](QPoint p) {
        named = 0;
        QTest::mouseMove(window->windowHandle(), p);
        return named == code && window->childAt(p) == map;
    };
    // Several screens have a map of the same name, each at its own place:
    // a point kept from another is checked before it is used.
    const QString key = QStringLiteral("%1/%2/%3").arg(name).arg(int(map->map())).arg(code);
    QPoint at = m_world->regionPoints.value(key);
    if (!at.isNull() && !names(at))
        at = QPoint();
    // Otherwise the pointer sweeps the map until the map names the region.
    for (int y = 4; y < map->height() && at.isNull(); y += 8)
        for (int x = 4; x < map->width() && at.isNull(); x += 8) {
            const QPoint p = map->mapTo(window, QPoint(x, y));
            if (names(p))
                at = p;
        }
    QObject::disconnect(watch);
    if (at.isNull()) {
        m_world->faults << QStringLiteral("cannot reach %1 region %2").arg(name).arg(code);
        return;
    }
    m_world->regionPoints.insert(key, at);
    clickAt(at, window);
}

bool Tour::seen(const QString &name) const
{
    const QWidget *widget = findVisible(m_current, name);
    return widget && whyUnseen(widget).isEmpty();
}

void Tour::fault(const QString &what)
{
    m_world->faults << what;
    qWarning("tour: %s", qPrintable(what));
}

void Tour::expectSeen(const QString &name)
{
    m_world->expected << name;
}

QStringList Tour::faults(const QString &label)
{
    QStringList found;
    for (const QString &fault : std::exchange(m_world->faults, {}))
        found << label + QStringLiteral(": tour ") + fault;
    for (const QString &name : std::as_const(m_world->expected)) {
        const QWidget *widget = findVisible(m_current, name);
        const QString why = widget ? whyUnseen(widget) : QStringLiteral("not found");
        if (!why.isEmpty())
            found << label + QStringLiteral(": ") + name + QStringLiteral(": hidden (") + why + QLatin1Char(')');
    }
    return found;
}

// The screens' timers now running: those of the windows shown.
static QList<QTimer *> runningTimers()
{
    QList<QTimer *> running;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (QTimer *timer : window->findChildren<QTimer *>())
            if (timer->isActive())
                running << timer;
    }
    return running;
}

void Tour::settle(int rounds)
{
    for (int r = 0; r < rounds; ++r) {
        const QList<QTimer *> timers = runningTimers();
        m_clockMs += 33;
        // One tick each; a timer that an earlier one stopped or deleted is
        // passed over.
        QList<QPointer<QTimer>> alive(timers.cbegin(), timers.cend());
        for (const QPointer<QTimer> &timer : alive) {
            if (!timer || !timer->isActive())
                continue;
            QTimerEvent tick(timer->timerId());
            m_ticks->ticking = timer;
            QCoreApplication::sendEvent(timer, &tick);
            m_ticks->ticking = nullptr;
        }
        QCoreApplication::processEvents();
        if (timers.isEmpty())
            break;
    }
    followShownScreen();
}

int Tour::settleToRest(int still, int most)
{
    QList<QTimer *> last = runningTimers();
    int same = 0;
    int ticks = 0;
    while (ticks < most && same < still) {
        settle(1);
        ++ticks;
        QList<QTimer *> now = runningTimers();
        if (now.isEmpty())
            break;
        same = now == last ? same + 1 : 0;
        last = std::move(now);
    }
    return ticks;
}

void Tour::letClockRun(bool run)
{
    m_ticks->clockRuns = run;
}

NavigationState &Tour::flags()
{
    return m_world->flags;
}

GuideSettings &Tour::settings()
{
    return m_world->settings;
}

DataStore &Tour::store()
{
    return m_world->store;
}

QStringList Tour::pdfFiles() const
{
    return m_output->pdfs;
}

QList<PrintJob> Tour::takePrintJobs()
{
    return std::exchange(m_output->jobs, {});
}

void Tour::answerYes(bool yes)
{
    m_world->dialogs.yes = yes;
}

QList<QWidget *> visibleWindows(const QWidget *first)
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow())
            windows.append(window);
    }
    std::stable_sort(windows.begin(), windows.end(), [first](const QWidget *a, const QWidget *b) {
        if ((a == first) != (b == first))
            return a == first;
        return a->objectName() < b->objectName();
    });
    return windows;
}

QStringList misfitsHere(Tour &tour, const QString &label)
{
    QStringList found = tour.faults(label);
    for (QWidget *window : visibleWindows()) {
        for (const TextOverflow &o : findMisfits(window))
            found << label + QStringLiteral(": ") + o.describe();
        // The itinerary diagram's captions are painted, out of the widgets' reach.
        if (auto *itineraries = qobject_cast<TForm2 *>(window)) {
            for (const TextOverflow &o : findDiagramMisfits(itineraries->paintedDiagram()))
                found << label + QStringLiteral(": ") + o.describe();
            // So are the chart's shapes, under labels of their own.
            if (auto *chart = itineraries->findChild<QWidget *>(QStringLiteral("PanelExplica"));
                chart && chart->isVisible())
                for (const TextOverflow &o : findCaptionOverlaps(chart))
                    found << label + QStringLiteral(": ") + o.describe();
        }
    }
    for (const PrintJob &job : tour.takePrintJobs()) {
        for (const TextOverflow &o : findPrintMisfits(job))
            found << label + QStringLiteral(" \"") + job.title + QStringLiteral("\": ") + o.describe();
    }
    return found;
}
