// The web module: the guide's web pane on Qt WebEngine. The only part of the
// guide linked with Qt WebEngine; the program loads it the first time an
// information page is asked for.

#include "platform/webpane.h"

#include <QPointer>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <memory>

namespace {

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
                          "</style></head><body>")
        + body + QStringLiteral("</body></html>");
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

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (url.scheme() == QLatin1String("data") && m_noticeExpected && isMainFrame) {
            m_noticeExpected = false;
            return true;
        }
        if (!isMainFrame && url.scheme() == QLatin1String("about"))
            return true;
        return followsNavigation(url);
    }

    // Pages that open windows open them here.
    QWebEnginePage *createWindow(WebWindowType) override { return this; }

private:
    bool m_noticeExpected = false;
};

class ModulePane : public WebPane
{
public:
    explicit ModulePane(QWidget *parent)
        // Off the record: no cookies, cache or history written to disk.
        : m_profile(std::make_unique<QWebEngineProfile>())
    {
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QObject::connect(m_profile.get(), &QWebEngineProfile::downloadRequested,
                         [](QWebEngineDownloadRequest *download) { download->cancel(); });

        m_view = new QWebEngineView(parent);
        m_page = new Page(m_profile.get(), m_view);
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
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view,
                         [this](const QWebEngineLoadingInfo &info) {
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

    ~ModulePane() override
    {
        // The page goes before the profile it uses.
        m_timer.stop();
        if (m_view) {
            delete m_page.data();
            delete m_view.data();
        }
    }

    QWidget *widget() override { return m_view; }

    void navigate(const QUrl &url) override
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

    void showNotice(const QString &text) override
    {
        m_loading = false;
        m_timer.stop();
        m_notice = true;
        m_page->triggerAction(QWebEnginePage::Stop);
        m_page->expectNotice();
        m_page->setHtml(noticePage(text));
    }

    void focus() override
    {
        if (m_view)
            m_view->setFocus(Qt::OtherFocusReason);
    }

    QUrl address() const override { return m_address; }
    QString title() const override { return m_page ? m_page->title() : QString(); }
    bool noticeShown() const override { return m_notice; }
    void setLoadTimeout(int milliseconds) override { m_timeout = qMax(1, milliseconds); }

private:
    void showFailure()
    {
        const QString address = m_address.toDisplayString();
        showNotice(QStringLiteral("No se ha podido abrir la página:\n") + address
                   + QStringLiteral("\nCompruebe la conexión a Internet o inténtelo más tarde."));
    }

    std::unique_ptr<QWebEngineProfile> m_profile;
    QPointer<QWebEngineView> m_view;
    QPointer<Page> m_page;
    QTimer m_timer;
    QUrl m_address;
    int m_timeout = DefaultLoadTimeoutMs;
    bool m_loading = false;
    bool m_notice = false;
};

} // namespace

extern "C" Q_DECL_EXPORT WebPane *tramvelWebPane1(QWidget *parent)
{
    return new ModulePane(parent);
}
