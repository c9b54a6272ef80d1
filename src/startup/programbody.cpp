#include "startup/programbody.h"

#include "home/balloonhint.h"
#include "home/splashscreen.h"
#include "home/yesnodialog.h"
#include "platform/desktopshell.h"
#include "platform/dialogs.h"
#include "platform/displaymode.h"
#include "platform/moduleloader.h"
#include "platform/qtsounds.h"
#include "platform/singleinstance.h"
#include "platform/uifonts.h"
#include "platform/uitranslation.h"
#include "print/savewording.h"
#include "screenkit/navigationstate.h"
#include "screenkit/screennames.h"
#include "screenkit/widgetrequests.h"
#include "startup/creationplan.h"
#include "startup/exitprotocol.h"
#include "startup/fontwarmup.h"
#include "startup/initialisation.h"
#include "startup/installsettings.h"
#include "startup/screenregistry.h"
#include "store/datastore.h"
#include "store/guidesettings.h"
#include "store/latefiles.h"
#include "store/messagesink.h"
#include "store/storeloader.h"
#include "store/textsource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <thread>

namespace {

// Start-up messages in a message box (the store also writes them to
// standard error).
class MessageBoxSink : public MessageSink
{
public:
    explicit MessageBoxSink(FontWarmUp &fonts)
        : m_fonts(fonts)
    {
    }

    void showMessage(const QString &text) override
    {
        m_fonts.wait();
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
        box.exec();
    }

private:
    FontWarmUp &m_fonts;
};

// Passes the start's messages on and keeps them: the check of the
// installation names no file that one of them has named.
class KeepingSink : public MessageSink
{
public:
    explicit KeepingSink(MessageSink &to)
        : m_to(to)
    {
    }

    void showMessage(const QString &text) override
    {
        told.append(text);
        m_to.showMessage(text);
    }

    QStringList told;

private:
    MessageSink &m_to;
};

// The dialogs seam for the whole run: TForm4 once it exists, plain message
// boxes before.
class ProgramDialogs : public Dialogs
{
public:
    std::unique_ptr<Form4Dialogs> form4;
    // Makes TForm4 when the start has not made it yet.
    std::function<void()> makeForm4;

    int askYesNo(const QString &question) override
    {
        prepare();
        if (form4)
            return form4->askYesNo(question);
        return QMessageBox::question(nullptr, QString(), question) == QMessageBox::Yes ? dialogresult::Yes
                                                                                       : dialogresult::Cancel;
    }
    int askWithName(const QString &question, QString &name) override
    {
        prepare();
        return form4 ? form4->askWithName(question, name) : dialogresult::Cancel;
    }
    bool confirm(const QString &caption, const QString &text) override
    {
        prepare();
        if (form4)
            return form4->confirm(caption, text);
        return QMessageBox::question(nullptr, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }
    void inform(const QString &text) override { QMessageBox::information(nullptr, QString(), text); }

private:
    void prepare()
    {
        if (!form4 && makeForm4)
            makeForm4();
    }
};

class BodyCreator : public ScreenCreator
{
public:
    BodyCreator(ScreenRegistry &registry, ScreenContext &context, DataStore &store, const GuideSettings &settings,
        MessageSink &sink, const QDir &folder, TBienvenida &splash)
        : m_registry(registry)
        , m_context(context)
        , m_store(store)
        , m_settings(settings)
        , m_sink(sink)
        , m_folder(folder)
        , m_splash(splash)
    {
    }

    void createScreen(const QString &name) override
    {
        // A screen's pictures and tables are read when it is made; the home
        // screens show none of those pictures.
        if (name != QLatin1String(screens::Maze) && name != QLatin1String(screens::Menu))
            loadScreenPictures(m_store, m_sink, m_folder, m_settings);
        if (const ScreenDataLoader load = screenDataLoader(name))
            load(m_store, m_sink, m_folder, m_settings);
        m_registry.create(name, m_context);
        // A creation may abort the start and a later one clear the flag again
        // (the main menu does, after the maze game failed): the abort stays.
        m_aborted = m_aborted || m_store.AbortStart;
    }

    bool aborted() const { return m_aborted; }

    void setProgress(int value) override
    {
        // The bar repaints itself at once when its drawn length changes;
        // the rest of the splash stays as it was painted. The screens made
        // after the home screen have no bar to move.
        if (m_splash.isVisible())
            m_splash.ProgressBar1->setValue(value);
    }

private:
    ScreenRegistry &m_registry;
    ScreenContext &m_context;
    DataStore &m_store;
    const GuideSettings &m_settings;
    MessageSink &m_sink;
    QDir m_folder;
    TBienvenida &m_splash;
    bool m_aborted = false;
};

// The sound module, once the home screen is painted (the pupil sees it by
// then), so that neither that paint nor the first click waits for it: its
// libraries are mapped on a worker, which is the most of the cost, and the
// player takes the module on the GUI thread after.
class SoundsAfterHome : public QObject
{
public:
    SoundsAfterHome(QWidget *home, QtSoundPlayer &sounds)
        : m_home(home)
        , m_sounds(sounds)
    {
        qApp->installEventFilter(this);
    }

    ~SoundsAfterHome() override
    {
        qApp->removeEventFilter(this);
        if (m_loader.joinable())
            m_loader.join();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_home && !m_loader.joinable()) {
            qApp->removeEventFilter(this);
            // The module the player loads: the one next to the program.
            const QString path = moduleloader::besideProgram(QtSoundPlayer::kModuleFileName);
            m_loader = std::thread([this, path] {
                QLibrary(path).load(); // a failure is the player's to tell
                QMetaObject::invokeMethod(
                    this, [this] { m_sounds.prepare(); }, Qt::QueuedConnection);
            });
        }
        return false;
    }

private:
    QWidget *m_home;
    QtSoundPlayer &m_sounds;
    std::thread m_loader;
};

// The screens after the home screen, one per turn of the event loop, begun
// once the home screen is painted (or half a second after it shows, should it
// never be painted) and once the check of the installation has been reported,
// and done long before a door of the menu has opened. The check runs on its
// worker while the home screen is made and painted: nothing waits for it
// before, and its message still comes before any of the later screens'. One
// screen asked for earlier is made at once (make), with those before it,
// after the check's message. When the check names a file the start needs, or
// a group sets AbortStart, the start ends as it would before the home screen:
// the loop ends with code 1.
class ScreensAfterHome : public QObject
{
public:
    // `report` names the damaged files, if any, and says whether the start
    // ends; `started` is called once the home screen has shown and the check
    // let the start go on.
    ScreensAfterHome(QWidget *home, CreationRun &run, std::function<bool()> report, std::function<void()> started)
        : m_home(home)
        , m_run(run)
        , m_report(std::move(report))
        , m_started(std::move(started))
    {
        m_turn.setSingleShot(true);
        m_turn.setInterval(0);
        connect(&m_turn, &QTimer::timeout, this, [this] {
            m_run.makeNext();
            next();
        });
        m_unpainted.setSingleShot(true);
        m_unpainted.setInterval(500);
        connect(&m_unpainted, &QTimer::timeout, this, &ScreensAfterHome::begin);
        m_unpainted.start();
        qApp->installEventFilter(this);
    }

    ~ScreensAfterHome() override { qApp->removeEventFilter(this); }

    void make(const QString &screen)
    {
        checked();
        if (m_ended)
            return;
        m_run.makeUpTo(screen);
        next();
    }

    // The home screen has shown.
    void homeShown()
    {
        m_homeShown = true;
        tellStarted();
    }

    // The check has finished (or must be waited for now): its message, then
    // the end of the start or the screens.
    void checked()
    {
        if (m_checked)
            return;
        m_checked = true;
        if (m_report()) {
            end();
            return;
        }
        m_checkPassed = true;
        tellStarted();
        next();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_home)
            begin();
        return false;
    }

private:
    void begin()
    {
        if (m_begun)
            return;
        m_begun = true;
        qApp->removeEventFilter(this);
        m_unpainted.stop();
        next();
    }

    void tellStarted()
    {
        if (m_homeShown && m_checkPassed && !m_told && !m_ended) {
            m_told = true;
            if (m_started)
                m_started();
        }
    }

    void end()
    {
        m_turn.stop();
        if (!m_ended) {
            m_ended = true;
            QCoreApplication::exit(1);
        }
    }

    void next()
    {
        if (m_run.failed())
            end();
        else if (m_begun && m_checkPassed && !m_ended && !m_run.finished())
            m_turn.start();
    }

    QWidget *m_home;
    CreationRun &m_run;
    std::function<bool()> m_report;
    std::function<void()> m_started;
    QTimer m_turn;
    QTimer m_unpainted;
    bool m_begun = false;
    bool m_checked = false;
    bool m_checkPassed = false;
    bool m_homeShown = false;
    bool m_told = false;
    bool m_ended = false;
};

// The language of Qt's own texts for the guide's language.
QLocale::Language qtLanguage(Language language)
{
    switch (language) {
    case Language::Valencian:
        return QLocale::Catalan;
    case Language::Galician:
        return QLocale::Galician;
    case Language::Basque:
        return QLocale::Basque;
    case Language::Spanish:
    case Language::RegionalSpanish:
        break;
    }
    return QLocale::Spanish;
}

} // namespace

int runTramvel(QApplication &app, const ProgramOptions &options)
{
    // Only one copy, decided before anything is loaded.
    SingleInstance instance(QStringLiteral("tramvel13_14.exe"), options.lockFolder);
    if (!instance.tryAcquire())
        return 0;

    app.setQuitOnLastWindowClosed(false);
    uifonts::installFontSubstitutions();
    std::unique_ptr<FontWarmUp> ownFonts;
    if (!options.fonts)
        ownFonts = std::make_unique<FontWarmUp>();
    FontWarmUp &fonts = options.fonts ? *options.fonts : *ownFonts;
    fonts.begin();
    uitranslation::installSpanishTranslations();

    const QDir folder(options.guideFolder);
    const InstallationSettings settings = readInstallationSettings(options.guideFolder);
    auto store = std::make_unique<DataStore>();
    GuideSettings guide;
    NavigationState flags;
    SectionStates sections;
    MessageBoxSink messageBoxes(fonts);
    KeepingSink sink(options.messages ? *options.messages : messageBoxes);
    // The installation and the files read later are checked meanwhile, and
    // named once the home screen is up, before the other screens are made.
    LateFilesCheck lateFiles;
    // The later screens' pictures are decoded when the first of those
    // screens is made.
    initialiseGuide(
        *store, guide, settings, options.arguments, sink, folder, &lateFiles, PictureLoad::WithTheirScreens);
    // Qt's own words (standard buttons, dialogs) in the guide's language.
    uitranslation::installTranslations(qtLanguage(guide.language));
    std::unique_ptr<TBienvenida> splashWindow;
    if (!store->AbortStart) {
        // The splash needs no font before it paints: it is made and shown
        // while the fonts finish, and the window system maps it while the
        // home screens are made. Nothing of the other screens is loaded
        // here: the home screen would wait for it, and they are made, with
        // their tables, after it shows.
        splashWindow = std::make_unique<TBienvenida>(store->GirlBitmap);
        splashWindow->show();
    }
    fonts.wait();
    if (store->AbortStart) {
        FreeDataStore(*store);
        return 1;
    }
    BalloonHints::install(app);

    QtSoundPlayer sounds(options.guideFolder);
    DesktopShell shell;
    std::unique_ptr<DisplayModes> modes;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        modes.reset(XRandrDisplay::create());
    if (!modes)
        modes = std::make_unique<FixedDisplay>();
    ProgramDialogs dialogs;
    DisplayModeControl displayMode(*modes, dialogs);

    bool ending = false;
    int rc = 1;
    {
        DataStore &s = *store;
        ScreenContext context{s, guide, flags, sections};
        ScreenRegistry registry;
        registerScreens(registry, [&dialogs, &s](QWidget *form) {
            dialogs.form4 =
                std::make_unique<Form4Dialogs>(*static_cast<TForm4 *>(form), TextSource(s)(savewording::OkButton));
        });

        TBienvenida &splash = *splashWindow;

        context.dialogs = &dialogs;
        context.navigator = &registry;
        context.sounds = &sounds;
        context.shell = &shell;
        context.displayMode = &displayMode;
        context.guideFolder = options.guideFolder;
        context.exitProgram = [&] {
            runExitProtocol(registry, guide.AnimationMode, displayMode, [&] {
                ending = true;
                // exit(), not quit(): quit() first asks every window to close,
                // and the home screen answers a close with the exit question.
                QCoreApplication::exit(0);
            });
        };
        bool splashOpen = true;
        std::function<void()> homeShown;
        context.closeSplash = [&] {
            if (!splashOpen)
                return;
            splashOpen = false;
            splash.close();
            if (homeShown)
                homeShown();
        };
        std::unique_ptr<SoundsAfterHome> soundsAfterHome;

        BodyCreator creator(registry, context, s, guide, sink, folder, splash);
        // The home screens now, the others once the home screen is up.
        CreationRun run(creationPlan(guide.AnimationMode), creator, [&creator] { return creator.aborted(); });
        const bool created = run.makeUpTo(screens::Menu);
        // The splash is painted before the home screen covers it: the window
        // system has mapped it meanwhile, or does so now.
        QElapsedTimer waited;
        waited.start();
        while (splash.windowHandle() && !splash.windowHandle()->isExposed() && waited.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        // Quitting before the event loop runs would be lost: check here.
        if (created && !creator.aborted() && !ending) {
            QWidget *home = registry.screen(context.homeScreen());
            // A damaged file the guide needs ends the start as a missing one does.
            ScreensAfterHome screensAfterHome(
                home, run, [&] { return endsTheStart(lateFiles.report(sink, s, sink.told)); },
                [&options] {
                    if (options.onHomeShown)
                        options.onHomeShown();
                });
            homeShown = [&screensAfterHome] { screensAfterHome.homeShown(); };
            const auto make = [&screensAfterHome](const QString &name) { screensAfterHome.make(name); };
            registry.setMaker(make);
            WidgetScreenRequests::setScreenMaker(make);
            dialogs.makeForm4 = [make] { make(QString(screens::YesNo)); };
            // The check's end is taken on this thread, in the event loop.
            lateFiles.whenFinished([&screensAfterHome] {
                QMetaObject::invokeMethod(
                    &screensAfterHome, [&screensAfterHome] { screensAfterHome.checked(); }, Qt::QueuedConnection);
            });
            // What the pupil waits for is there.
            creator.setProgress(100);
            soundsAfterHome = std::make_unique<SoundsAfterHome>(home, sounds);
            registry.showScreen(context.homeScreen());
            rc = app.exec();
            lateFiles.whenFinished(nullptr);
            homeShown = nullptr;
            dialogs.makeForm4 = nullptr;
            WidgetScreenRequests::setScreenMaker(nullptr);
            registry.setMaker(nullptr);
        } else if (ending && created && !creator.aborted()) {
            rc = 0; // a confirmed exit before the loop started
        }
        dialogs.form4.reset();
    } // the screens go before the tables they show
    FreeDataStore(*store);
    return rc;
}
