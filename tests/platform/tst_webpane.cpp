// The real web module, under a real X display (xvfb-run): pages served here
// on 127.0.0.1 load, and a page that cannot load gives the notice in time.

#include "platform/webenginesetup.h"
#include "platform/webpaneloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

bool sandboxVariableWasSet = false;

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
                                  "Connection: close\r\nContent-Length: "
                                  + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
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

} // namespace

class TestWebPane : public QObject
{
    Q_OBJECT

private slots:
    void startPreparation();
    void moduleThatCannotLoad_data();
    void moduleThatCannotLoad();
    void localPageLoads();
    void closedPortGivesTheNotice();
    void silentServerGivesTheNoticeAfterTheTimeout();

private:
    std::unique_ptr<WebPane> makePane(QWidget &window)
    {
        std::unique_ptr<WebPane> pane = webpaneloader::create(&window, QStringLiteral(TRAMVEL_WEB_MODULE_PATH));
        if (pane)
            pane->widget()->setGeometry(0, 0, 800, 600);
        window.resize(800, 600);
        window.show();
        return pane;
    }
};

void TestWebPane::startPreparation()
{
    QVERIFY(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    if (geteuid() == 0 && !sandboxVariableWasSet)
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    else if (!sandboxVariableWasSet)
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
}

void TestWebPane::moduleThatCannotLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/libtramvel_web.so")
                             << QStringLiteral("/nonexistent/libtramvel_web.so is missing");
    QTest::newRow("relative") << QStringLiteral("libtramvel_web.so")
                              << QStringLiteral("libtramvel_web.so is not an absolute path");
    QTest::newRow("another module") << QStringLiteral(TRAMVEL_SOUND_MODULE_PATH)
                                    << QStringLiteral(TRAMVEL_SOUND_MODULE_PATH " is not this program's web module");
}

void TestWebPane::moduleThatCannotLoad()
{
    QFETCH(QString, path);
    QFETCH(QString, problem);
    QWidget window;
    QVERIFY(!webpaneloader::create(&window, path));
    QCOMPARE(webpaneloader::problem(), problem);
    // Asked again: the same answer, without another attempt.
    QVERIFY(!webpaneloader::create(&window, path));
}

void TestWebPane::localPageLoads()
{
    PageServer server("<!DOCTYPE html><html><head><title>Becas</title></head><body>Becas</body></html>");
    QWidget window;
    std::unique_ptr<WebPane> pane = makePane(window);
    QVERIFY2(pane, qPrintable(webpaneloader::problem()));

    const QUrl url(QStringLiteral("http://127.0.0.1:%1/eltramvel/static.php?page=BecasUniversitarias&usu=IES%20A")
                       .arg(server.port()));
    pane->navigate(url);
    pane->focus();
    QTRY_COMPARE_WITH_TIMEOUT(pane->title(), QStringLiteral("Becas"), 20000);
    QVERIFY(server.request().startsWith(
        "GET /eltramvel/static.php?page=BecasUniversitarias&usu=IES%20A HTTP/1.1"));
    QVERIFY(!pane->noticeShown());
    QCOMPARE(pane->address(), url);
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
    pane->setLoadTimeout(1500);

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

int main(int argc, char **argv)
{
    sandboxVariableWasSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    prepareWebEngine();
    QApplication app(argc, argv);
    TestWebPane test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webpane.moc"
