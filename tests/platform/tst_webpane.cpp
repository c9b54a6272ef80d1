// The real web viewer, under a real X display (xvfb-run): pages served here
// on 127.0.0.1 load in the pane, every navigation that cannot load gives the
// notice in time, links that are not web pages do nothing, and the web engine
// stays out of this process and ends with the pane.

#include "platform/webpaneloader.h"
#include "support/screenfixture.h"
#include "university/universityaccessfixture.h"
#include "university/universityaccessscreen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

// Answers every request with `body`, or never answers when `silent`.
class PageServer : public QObject
{
public:
    explicit PageServer(QByteArray body, bool silent = false)
        : m_body(std::move(body))
        , m_silent(silent)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (m_silent || !m_request.contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                  "Connection: close\r\nContent-Length: " +
                        QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                    socket->disconnectFromHost();
                });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QByteArray request() const { return m_request; }

private:
    QTcpServer m_server;
    QByteArray m_body;
    bool m_silent;
    QByteArray m_request;
};

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// The web viewers this process started that still run.
int viewersRunning()
{
    int n = 0;
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (comm) state ppid ...
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (line.contains("(tramvel_web)") && rest.size() > 1 && rest.at(1) == self.toLatin1())
            ++n;
    }
    return n;
}

// The longest run of pixels of `colour` on one row of `picture`.
int longestRun(const QImage &picture, QRgb colour)
{
    int best = 0;
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        for (int x = 0; x < picture.width(); ++x) {
            run = (picture.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? run + 1 : 0;
            best = qMax(best, run);
        }
    }
    return best;
}

} // namespace

class TestWebPane : public QObject
{
    Q_OBJECT

private slots:
    void viewerThatCannotStart_data();
    void viewerThatCannotStart();
    void localPageLoadsOutsideThisProcess();
    void closedPortGivesTheNotice();
    void silentServerGivesTheNoticeAfterTheTimeout();
    void linksThatAreNotWebPagesDoNothing();
    void everyNavigationHasTheTimeLimit();
    void pageIsDrawnInTheGuidesWindow_data();
    void pageIsDrawnInTheGuidesWindow();
    void builtInPagesInEveryLanguage();
    void builtInPagesLinkToOneAnother();
    void missingBuiltInPageGivesTheNotice_data();
    void missingBuiltInPageGivesTheNotice();

private:
    // The pages of the compiled installation in one language's folder.
    static QString installedPages(const QString &folder)
    {
        return QStringLiteral(TRAMVEL_INSTALL_DIR "/infopages/") + folder;
    }

    static webpaneloader::Setup spanish(const QString &pagesFolder = QString())
    {
        return {pagesFolder, QStringLiteral("es"), QStringLiteral("Aviso"),
            QStringLiteral("No se ha podido abrir la página:"), QStringLiteral("Inténtelo más tarde."),
            QStringLiteral("Falta la página."), QStringLiteral("El visor se ha cerrado."), {}};
    }

    std::unique_ptr<WebPane> makePane(QWidget &window, const QString &pagesFolder = QString())
    {
        std::unique_ptr<WebPane> pane =
            webpaneloader::create(&window, QStringLiteral(TRAMVEL_WEB_VIEWER_PATH), spanish(pagesFolder));
        if (pane)
            pane->widget()->setGeometry(0, 0, 800, 600);
        window.resize(800, 600);
        window.show();
        return pane;
    }
};

void TestWebPane::viewerThatCannotStart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/tramvel_web")
                             << QStringLiteral("/nonexistent/tramvel_web is missing");
    QTest::newRow("relative") << QStringLiteral("tramvel_web") << QStringLiteral("tramvel_web is not an absolute path");
    QTest::newRow("not a program") << QStringLiteral("{plain}") << QStringLiteral("{plain} is not a program");
}

void TestWebPane::viewerThatCannotStart()
{
    QFETCH(QString, path);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("tramvel_web"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    path.replace(QStringLiteral("{plain}"), plain);
    problem.replace(QStringLiteral("{plain}"), plain);
    QWidget window;
    QVERIFY(!webpaneloader::create(&window, path));
    QCOMPARE(webpaneloader::problem(), problem);
}

void TestWebPane::localPageLoadsOutsideThisProcess()
{
    PageServer server("<!DOCTYPE html><html><head><title>Becas</title></head><body>Becas</body></html>");
    {
        QWidget window;
        std::unique_ptr<WebPane> pane = makePane(window);
        QVERIFY2(pane, qPrintable(webpaneloader::problem()));

        const QUrl url(QStringLiteral("http://127.0.0.1:%1/eltramvel/static.php?page=BecasUniversitarias&usu=IES%20A")
                           .arg(server.port()));
        pane->navigate(url);
        pane->focus();
        QTRY_COMPARE_WITH_TIMEOUT(pane->title(), QStringLiteral("Becas"), 20000);
        QVERIFY(server.request().startsWith("GET /eltramvel/static.php?page=BecasUniversitarias&usu=IES%20A HTTP/1.1"));
        QVERIFY(!pane->noticeShown());
        QCOMPARE(pane->address(), url);
        // The viewer's window sits in the pane, on the screen.
        QTRY_VERIFY(!pane->widget()->findChildren<QWidget *>().isEmpty());
        QVERIFY(pane->widget()->findChildren<QWidget *>().first()->isVisible());

        // This process has neither the engine nor what it needs from Qt.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("libQt6WebEngineCore"));
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
        QCOMPARE(viewersRunning(), 1);
    }
    // The viewer ends with its pane.
    QTRY_COMPARE_WITH_TIMEOUT(viewersRunning(), 0, 10000);
}

void TestWebPane::closedPortGivesTheNotice()
{
    QWidget window;
    std::unique_ptr<WebPane> pane = makePane(window);
    QVERIFY2(pane, qPrintable(webpaneloader::problem()));

    QElapsedTimer clock;
    clock.start();
    pane->navigate(QUrl(QStringLiteral("http://127.0.0.1:%1/eltramvel/static.php").arg(closedPort())));
    QTRY_VERIFY_WITH_TIMEOUT(pane->noticeShown(), 20000);
    QVERIFY(clock.elapsed() < WebPane::DefaultLoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane->title(), QStringLiteral("Aviso"), 20000);
}

void TestWebPane::silentServerGivesTheNoticeAfterTheTimeout()
{
    PageServer server(QByteArray(), true);
    QWidget window;
    std::unique_ptr<WebPane> pane = makePane(window);
    QVERIFY2(pane, qPrintable(webpaneloader::problem()));
    // Long enough for a viewer started cold to send its request, well short
    // of the default.
    pane->setLoadTimeout(5000);

    QElapsedTimer clock;
    clock.start();
    pane->navigate(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.port())));
    QTRY_VERIFY_WITH_TIMEOUT(pane->noticeShown(), 20000);
    // The notice comes by our timer at the latest; the engine may also give up on
    // the silent connection first, which must end in the same notice.
    QVERIFY(clock.elapsed() < WebPane::DefaultLoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane->title(), QStringLiteral("Aviso"), 20000);
    QVERIFY(!server.request().isEmpty());
}

void TestWebPane::linksThatAreNotWebPagesDoNothing()
{
    // The page follows its own links once loaded; a link that ran would
    // leave its mark in the title, one that is refused leaves "quieto".
    const struct
    {
        const char *name;
        const char *href;
    } links[] = {
        {"script", "javascript:document.title='ejecutado'"},
        {"script in capitals", " JavaScript:document.title='ejecutado'"},
        {"file", "file:///etc/passwd"},
    };
    for (const auto &link : links) {
        PageServer server(QByteArrayLiteral("<!DOCTYPE html><html><head><title>Inicio</title></head><body>"
                                            "<a id=\"l\" href=\"") +
            link.href +
            QByteArrayLiteral("\"><span id=\"s\">enlace</span></a><script>"
                              "window.onload = function () {"
                              "  document.getElementById('s').click();"
                              "  setTimeout(function () {"
                              "    if (document.title === 'Inicio') document.title = 'quieto';"
                              "  }, 500);"
                              "};</script></body></html>"));
        QWidget window;
        std::unique_ptr<WebPane> pane = makePane(window);
        QVERIFY2(pane, qPrintable(webpaneloader::problem()));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));
        pane->navigate(url);
        QTRY_VERIFY2_WITH_TIMEOUT(
            pane->title() == QLatin1String("quieto") || pane->title() == QLatin1String("ejecutado"), link.name, 20000);
        QVERIFY2(pane->title() == QLatin1String("quieto"), link.name);
        QCOMPARE(pane->address(), url);
        QVERIFY(!pane->noticeShown());
    }
}

void TestWebPane::everyNavigationHasTheTimeLimit()
{
    // A loaded page sends the pupil on to a server that never answers.
    PageServer silent(QByteArray(), true);
    const QByteArray target = "http://127.0.0.1:" + QByteArray::number(silent.port()) + "/siguiente";
    PageServer server("<!DOCTYPE html><html><head><title>Inicio</title></head><body>"
                      "<a id=\"l\" href=\"" +
        target +
        "\">siguiente</a><script>"
        "window.onload = function () { document.getElementById('l').click(); };"
        "</script></body></html>");
    QWidget window;
    std::unique_ptr<WebPane> pane = makePane(window);
    QVERIFY2(pane, qPrintable(webpaneloader::problem()));
    // Long enough for the first page on a busy machine (a shorter limit ended
    // it before its link was followed), well short of the default.
    pane->setLoadTimeout(5000);
    pane->navigate(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.port())));
    QTRY_VERIFY_WITH_TIMEOUT(!silent.request().isEmpty(), 20000);
    QElapsedTimer clock;
    clock.start();
    QTRY_VERIFY_WITH_TIMEOUT(pane->noticeShown(), 20000);
    QVERIFY(clock.elapsed() < WebPane::DefaultLoadTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(pane->title(), QStringLiteral("Aviso"), 20000);
    // The notice names the link's address, not the first page's.
    QCOMPARE(pane->address(), QUrl(QString::fromLatin1(target)));
}

void TestWebPane::pageIsDrawnInTheGuidesWindow_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("the school's server") << false;
    QTest::newRow("built-in, in Galician") << true;
}

void TestWebPane::pageIsDrawnInTheGuidesWindow()
{
    QFETCH(bool, builtIn);
    // Both headings are white on the guide's dark red across the pane.
    PageServer server("<!DOCTYPE html><html><head><title>Becas</title></head><body style=\"margin:0\">"
                      "<h1 style=\"margin:0;background:#800000;color:#fff\">Becas</h1></body></html>");
    ScreenFixture f;
    universityaccessfixture::fill(f.store);
    f.settings.CentreName = universityaccessfixture::centreName();
    f.settings.ProgramFolder = QStringLiteral(TRAMVEL_INSTALL_DIR);
    f.settings.language = builtIn ? Language::Galician : Language::Spanish;
    f.settings.InfoHost = builtIn ? QString() : QStringLiteral("127.0.0.1:%1").arg(server.port());
    TForm6 screen(f.context, [](QWidget *parent, const webpaneloader::Setup &setup) {
        return webpaneloader::create(parent, QStringLiteral(TRAMVEL_WEB_VIEWER_PATH), setup);
    });

    // "Becas universitarias", as the degrees screen's button opens it.
    screen.ShowInfoPage(2);
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    WebPane *pane = screen.webPane();
    QVERIFY2(pane, qPrintable(webpaneloader::problem()));
    const QString usu = QStringLiteral("IES%20R%C3%ADo%20Ebro%20%26%20Co%2B1");
    const QString title = builtIn ? QStringLiteral("Bolsas universitarias 2013/14") : QStringLiteral("Becas");
    QTRY_COMPARE_WITH_TIMEOUT(pane->title(), title, 20000);
    QVERIFY(!pane->noticeShown());
    if (builtIn)
        QCOMPARE(pane->address().toString(QUrl::FullyEncoded),
            "http://tramvel.invalid/eltramvel/static.php?page=BecasUniversitarias&usu=" + usu);
    else
        QVERIFY(server.request().startsWith(
            "GET /eltramvel/static.php?page=BecasUniversitarias&usu=" + usu.toLatin1() + " HTTP/1.1"));

    // What the screen shows where the guide's window has its pane.
    QWidget *place = screen.component(QStringLiteral("WebBrowser1"));
    const QRect area(place->mapToGlobal(QPoint(0, 0)), place->size());
    const auto headingRun = [&area] {
        return longestRun(QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(area), qRgb(128, 0, 0));
    };
    QTRY_VERIFY_WITH_TIMEOUT(headingRun() > 900, 20000);
}

void TestWebPane::builtInPagesInEveryLanguage()
{
    const struct
    {
        const char *folder;
        const char *language;
    } languages[] = {{"es", "es"}, {"catVal", "ca"}, {"galego", "gl"}, {"euskera", "eu"}};
    const char *const pages[] = {"Selectividad", "Universidad", "BecasUniversitarias", "Residencias"};
    QSet<QString> titles;
    for (const auto &language : languages) {
        QWidget window;
        std::unique_ptr<WebPane> pane = makePane(window, installedPages(QString::fromLatin1(language.folder)));
        QVERIFY2(pane, qPrintable(webpaneloader::problem()));
        for (const char *page : pages) {
            const QString where = QStringLiteral("%1/%2").arg(language.folder, page);
            QFile file(installedPages(QString::fromLatin1(language.folder)) + '/' + page + ".html");
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(where));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language.language)), qPrintable(where));
            const QString title = QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(html).captured(1);
            const QUrl url(
                QStringLiteral("http://tramvel.invalid/eltramvel/static.php?page=%1&usu=IES%20R%C3%ADo").arg(page));
            pane->navigate(url);
            QTRY_VERIFY2_WITH_TIMEOUT(pane->title() == title, qPrintable(where), 20000);
            QVERIFY2(!pane->noticeShown(), qPrintable(where));
            QCOMPARE(pane->address(), url);
            titles.insert(title);
        }
    }
    // Sixteen pages, each with a title of its own.
    QCOMPARE(titles.size(), 16);
}

void TestWebPane::builtInPagesLinkToOneAnother()
{
    // A pages folder of the test's own: the first page follows its link.
    QTemporaryDir folder;
    const auto write = [&folder](const char *name, const QByteArray &html) {
        QFile file(folder.filePath(QString::fromLatin1(name) + ".html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
    };
    write("Selectividad",
        "<!DOCTYPE html><html><head><title>Selectividad</title></head><body>"
        "<a id=\"l\" href=\"static.php?page=Universidad\">Universidad</a><script>"
        "window.onload = function () { document.getElementById('l').click(); };"
        "</script></body></html>");
    write("Universidad", "<!DOCTYPE html><html><head><title>Universidad</title></head><body></body></html>");
    QWidget window;
    std::unique_ptr<WebPane> pane = makePane(window, folder.path());
    QVERIFY2(pane, qPrintable(webpaneloader::problem()));
    pane->navigate(QUrl(QStringLiteral("http://tramvel.invalid/eltramvel/static.php?page=Selectividad&usu=A")));
    QTRY_COMPARE_WITH_TIMEOUT(pane->title(), QStringLiteral("Universidad"), 20000);
    QCOMPARE(pane->address(), QUrl(QStringLiteral("http://tramvel.invalid/eltramvel/static.php?page=Universidad")));
    QVERIFY(!pane->noticeShown());
}

void TestWebPane::missingBuiltInPageGivesTheNotice_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("not installed") << QStringLiteral("page=Residencias&usu=IES%20A");
    QTest::newRow("no such page") << QStringLiteral("page=Otra&usu=IES%20A");
    QTest::newRow("a path for a name") << QStringLiteral("page=..%2F..%2Fes%2FResidencias&usu=IES%20A");
    QTest::newRow("a path in the centre") << QStringLiteral("page=Residencias&usu=..%2F..%2Fes");
}

void TestWebPane::missingBuiltInPageGivesTheNotice()
{
    QFETCH(QString, query);
    // Every page is there but Residencias; the one beside the folder must
    // not be found through the address either.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("es")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("pages")));
    QFile outside(root.filePath(QStringLiteral("es/Residencias.html")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("<!DOCTYPE html><html><head><title>Fuera</title></head><body></body></html>");
    outside.close();
    QWidget window;
    std::unique_ptr<WebPane> pane = makePane(window, root.filePath(QStringLiteral("pages")));
    QVERIFY2(pane, qPrintable(webpaneloader::problem()));
    const QUrl url(QStringLiteral("http://tramvel.invalid/eltramvel/static.php?") + query);
    pane->navigate(url);
    QTRY_VERIFY_WITH_TIMEOUT(pane->noticeShown(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(pane->title(), QStringLiteral("Aviso"), 20000);
    QCOMPARE(pane->address(), url);
}

QTEST_MAIN(TestWebPane)
#include "tst_webpane.moc"
