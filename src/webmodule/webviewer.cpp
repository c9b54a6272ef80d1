// tramvel_web: the guide's web viewer on Qt WebEngine, a program of its own
// so that the guide never loads the engine. The guide starts it the first
// time an information page is asked for, talks to it over standard input and
// output (platform/webviewerprotocol.h) and ends it by closing its input.
//   tramvel_web            a frameless window, whose id it writes out for the
//                          guide to embed in the information page
//   tramvel_web --window   an ordinary window of its own (where the guide's
//                          display cannot embed one)

#include "platform/webenginesetup.h"
#include "platform/webpane.h"
#include "platform/webviewerprotocol.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Links and forms that lead anywhere but to a web page do nothing: a page's
// "javascript:" link is run by the engine without asking the page object, so
// the click is stopped before it acts. Other links and the page's own
// handlers are left alone.
const char kLinkGuard[] = R"JS(
(function () {
  function webAddress(text) { return /^\s*https?:/i.test(String(text)); }
  function guard(event) {
    for (var n = event.target; n; n = n.parentNode) {
      if ((n.tagName === 'A' || n.tagName === 'AREA') && n.hasAttribute('href')) {
        if (!webAddress(n.href)) { event.preventDefault(); event.stopImmediatePropagation(); }
        return;
      }
    }
  }
  window.addEventListener('click', guard, true);
  window.addEventListener('auxclick', guard, true);
  window.addEventListener('submit', function (event) {
    if (!webAddress(event.target.action)) { event.preventDefault(); event.stopImmediatePropagation(); }
  }, true);
})();
)JS";

QString noticePage(const QString &text)
{
    QString body;
    for (const QString &line : text.split(QLatin1Char('\n')))
        body += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    return QStringLiteral("<!DOCTYPE html><html lang=\"es\"><head><meta charset=\"utf-8\">"
                          "<title>Aviso</title><style>"
                          "body{font-family:Arial,sans-serif;font-size:16px;color:#800000;"
                          "background:#fff0ce;margin:60px}"
                          "p{margin:0 0 12px 0;word-wrap:break-word}"
                          "</style></head><body>") +
        body + QStringLiteral("</body></html>");
}

class Page : public QWebEnginePage
{
public:
    Page(QWebEngineProfile *profile, QObject *parent)
        : QWebEnginePage(profile, parent)
    {
    }

    // The next "data:" navigation is the pane's own notice.
    void expectNotice() { m_noticeExpected = true; }
    // Called for every web page the main frame goes to: the first load, a
    // link, a form, a redirect or the page's own script.
    std::function<void(const QUrl &)> navigating;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (url.scheme() == QLatin1String("data") && m_noticeExpected && isMainFrame) {
            m_noticeExpected = false;
            return true;
        }
        if (!isMainFrame && url.scheme() == QLatin1String("about"))
            return true;
        if (!followsNavigation(url))
            return false;
        if (isMainFrame && navigating)
            navigating(url);
        return true;
    }

    // Pages that open windows open them here.
    QWebEnginePage *createWindow(WebWindowType) override { return this; }

private:
    bool m_noticeExpected = false;
};

class Viewer
{
public:
    explicit Viewer(QWidget *parent)
        // Off the record: no cookies, cache or history written to disk.
        : m_profile(std::make_unique<QWebEngineProfile>())
    {
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QObject::connect(m_profile.get(), &QWebEngineProfile::downloadRequested,
            [](QWebEngineDownloadRequest *download) { download->cancel(); });

        QWebEngineScript guard;
        guard.setName(QStringLiteral("linkguard"));
        guard.setSourceCode(QString::fromUtf8(kLinkGuard));
        guard.setInjectionPoint(QWebEngineScript::DocumentCreation);
        guard.setWorldId(QWebEngineScript::ApplicationWorld);
        guard.setRunsOnSubFrames(true);
        m_profile->scripts()->insert(guard);

        m_view = new QWebEngineView(parent);
        m_page = new Page(m_profile.get(), m_view);
        // Every navigation has the same time limit and notice as the first.
        m_page->navigating = [this](const QUrl &url) {
            m_address = url;
            m_notice = false;
            m_loading = true;
            m_timer.start(m_timeout);
            report();
        };
        QObject::connect(m_page, &QWebEnginePage::titleChanged, m_view, [this] { report(); });
        QWebEngineSettings *settings = m_page->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        m_view->setPage(m_page);

        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, m_view, [this] {
            if (!m_loading)
                return;
            m_loading = false;
            m_page->triggerAction(QWebEnginePage::Stop);
            showFailure();
        });
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view, [this](const QWebEngineLoadingInfo &info) {
            if (!m_loading)
                return;
            switch (info.status()) {
            case QWebEngineLoadingInfo::LoadSucceededStatus:
                m_loading = false;
                m_timer.stop();
                break;
            case QWebEngineLoadingInfo::LoadFailedStatus:
                m_loading = false;
                m_timer.stop();
                showFailure();
                break;
            default:
                // Started, or stopped because another navigation replaced it.
                break;
            }
        });
    }

    ~Viewer()
    {
        // The page goes before the profile it uses.
        m_timer.stop();
        if (m_view) {
            delete m_page.data();
            delete m_view.data();
        }
    }

    QWidget *widget() { return m_view; }

    void navigate(const QUrl &url)
    {
        m_address = url;
        if (!followsNavigation(url)) {
            m_loading = false;
            m_timer.stop();
            showFailure();
            return;
        }
        m_notice = false;
        m_loading = true;
        m_page->load(url);
        m_timer.start(m_timeout);
    }

    void showNotice(const QString &text)
    {
        m_loading = false;
        m_timer.stop();
        m_notice = true;
        m_page->triggerAction(QWebEnginePage::Stop);
        m_page->expectNotice();
        m_page->setHtml(noticePage(text));
        report();
    }

    // What the guide shows of the viewer: the notice, the address and the title.
    QByteArray state() const
    {
        return webviewer::message("state",
            {m_notice ? QStringLiteral("1") : QStringLiteral("0"), m_address.toString(),
                m_page ? m_page->title() : QString()});
    }

    void focus()
    {
        if (m_view)
            m_view->setFocus(Qt::OtherFocusReason);
    }

    QString title() const { return m_page ? m_page->title() : QString(); }

    // Told whenever the address, the title or the notice changes.
    std::function<void()> changed;
    void setLoadTimeout(int milliseconds) { m_timeout = qMax(1, milliseconds); }

private:
    void report()
    {
        if (changed)
            changed();
    }

    void showFailure()
    {
        const QString address = m_address.toDisplayString();
        showNotice(QStringLiteral("No se ha podido abrir la página:\n") + address +
            QStringLiteral("\nCompruebe la conexión a Internet o inténtelo más tarde."));
    }

    std::unique_ptr<QWebEngineProfile> m_profile;
    QPointer<QWebEngineView> m_view;
    QPointer<Page> m_page;
    QTimer m_timer;
    QUrl m_address;
    int m_timeout = WebPane::DefaultLoadTimeoutMs;
    bool m_loading = false;
    bool m_notice = false;
};

// The guide's messages, read from standard input as they come.
class GuideInput
{
public:
    explicit GuideInput(Viewer &viewer)
        : m_viewer(viewer)
        , m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { readInput(); });
    }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            // The guide closed the page, or ended.
            m_notifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_pending.append(buffer, got);
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            handle(webviewer::parse(m_pending.left(end)));
            m_pending.remove(0, end + 1);
        }
    }

    void handle(const webviewer::Message &m)
    {
        if (m.word == "navigate" && m.fields.size() == 1)
            m_viewer.navigate(QUrl(m.fields.first()));
        else if (m.word == "notice" && m.fields.size() == 1)
            m_viewer.showNotice(m.fields.first());
        else if (m.word == "timeout" && m.fields.size() == 1)
            m_viewer.setLoadTimeout(m.fields.first().toInt());
        else if (m.word == "focus")
            m_viewer.focus();
    }

    Viewer &m_viewer;
    QSocketNotifier m_notifier;
    QByteArray m_pending;
};

void send(const QByteArray &line)
{
    const char *data = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size_t(left));
        if (written <= 0)
            return;
        data += written;
        left -= written;
    }
}

} // namespace

int main(int argc, char **argv)
{
    prepareWebEngine();
    QApplication app(argc, argv);
    const bool ownWindow = app.arguments().contains(QStringLiteral("--window"));

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto viewer = std::make_unique<Viewer>(&window);
    layout->addWidget(viewer->widget());
    viewer->changed = [&viewer, &window, ownWindow] {
        send(viewer->state());
        if (ownWindow)
            window.setWindowTitle(viewer->title());
    };
    GuideInput input(*viewer);

    window.resize(1024, 726);
    if (!ownWindow) {
        // Mapped away from the screen until the guide takes it into its page.
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::X11BypassWindowManagerHint);
        window.move(-4000, -4000);
    }
    window.show();
    if (!ownWindow)
        send("window " + QByteArray::number(quint64(window.winId())) + '\n');
    send(viewer->state());
    const int rc = app.exec();
    viewer.reset(); // the page and its profile before the engine goes
    return rc;
}
