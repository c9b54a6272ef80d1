#include "platform/balloonshape.h"
#include "platform/dialogs.h"
#include "platform/displaymode.h"
#include "platform/screenhelpers.h"
#include "platform/shell.h"
#include "support/fakes.h"

#include <QPainter>
#include <QtTest>

class ScreenHelpersTest : public QObject
{
    Q_OBJECT
private slots:
    void gradientRows();
    void gradientEmptyRect();
    void tilePositions();
    void tileImagePixels();
    void balloonGeometry();
    void balloonShape();
    void displayModeQuestion();
    void displayModeOffer();
    void xrandrQuery();
    void pupilNameLoop();
    void webAddresses();
};

void ScreenHelpersTest::gradientRows()
{
    QImage image(5, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    {
        QPainter painter(&image);
        FillGradient(painter, 1, 0, 4, 100, Qt::white, colours::Gradient);
    }
    QCOMPARE(image.pixelColor(1, 0), QColor(Qt::white));
    // 255 + Ceil(99 * (128 - 255) / 100) = 130; 255 + Ceil(-252.45) = 3.
    QCOMPARE(image.pixelColor(2, 99), QColor(130, 3, 3));
    // Row 1: Ceil(-1.27) = -1, Ceil(-2.55) = -2.
    QCOMPARE(image.pixelColor(3, 1), QColor(254, 253, 253));
    // The right end is excluded, the left one included.
    QCOMPARE(image.pixelColor(4, 50), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(0, 50), QColor(Qt::blue));
    // Rising components round up too: black to green, row 1 of 3 -> Ceil(42.67).
    QCOMPARE(gradientRowColour(1, 3, Qt::black, QColor(0, 128, 0)), QColor(0, 43, 0));
}

void ScreenHelpersTest::gradientEmptyRect()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    FillGradient(painter, 0, 3, 4, 3, Qt::white, Qt::black);
    FillGradient(painter, 0, 3, 4, 1, Qt::white, Qt::black);
    painter.end();
    for (int y = 0; y < 4; ++y)
        QCOMPARE(image.pixelColor(0, y), QColor(Qt::blue));
}

void ScreenHelpersTest::tilePositions()
{
    QCOMPARE(::tilePositions(QSize(7, 5), QSize(3, 2)),
        (QList<QPoint>{{0, 0}, {3, 0}, {6, 0}, {0, 2}, {3, 2}, {6, 2}, {0, 4}, {3, 4}, {6, 4}}));
    QCOMPARE(::tilePositions(QSize(6, 2), QSize(3, 2)), (QList<QPoint>{{0, 0}, {3, 0}}));
    QVERIFY(::tilePositions(QSize(6, 2), QSize(0, 2)).isEmpty());
    QVERIFY(::tilePositions(QSize(0, 0), QSize(3, 2)).isEmpty());
}

void ScreenHelpersTest::tileImagePixels()
{
    QImage tile(3, 2, QImage::Format_RGB32);
    tile.fill(Qt::white);
    tile.setPixelColor(0, 0, Qt::red);
    tile.setPixelColor(2, 1, Qt::green);
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::black);
    TileImage(image, tile);
    QCOMPARE(image.pixelColor(6, 4), QColor(Qt::red)); // a copy cut at both edges
    QCOMPARE(image.pixelColor(5, 3), QColor(Qt::green));
    QCOMPARE(image.pixelColor(3, 2), QColor(Qt::red));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    TileImage(image, QImage()); // nothing to draw with: no crash, no change
    QCOMPARE(image.pixelColor(6, 4), QColor(Qt::red));
}

void ScreenHelpersTest::balloonGeometry()
{
    // Text 200 x 45 (three wrapped lines): 10 wider and 30 taller than the
    // platform's hint (6 x 2 margin).
    const QSize window = balloon::windowSize(QSize(200, 45));
    QCOMPARE(window, QSize(216, 77));
    const QRect text = balloon::textRect(window);
    QCOMPARE(text.top(), 27);
    QCOMPARE(text.left(), 5);
    QCOMPARE(text.width(), 206);
    QCOMPARE(text.height(), 45);
}

void ScreenHelpersTest::balloonShape()
{
    const QRegion shape = balloon::shape(QSize(216, 77));
    QVERIFY(shape.contains(QPoint(23, 2)));  // the pointer's tip
    QVERIFY(shape.contains(QPoint(25, 15))); // inside the pointer
    QVERIFY(!shape.contains(QPoint(5, 5)));  // beside the pointer
    QVERIFY(!shape.contains(QPoint(60, 10)));
    QVERIFY(!shape.contains(QPoint(0, 20))); // rounded corners are cut
    QVERIFY(!shape.contains(QPoint(215, 76)));
    QVERIFY(shape.contains(QPoint(108, 50)));
    QVERIFY(shape.contains(QPoint(0, 50))); // straight sides reach the edge
    QVERIFY(shape.contains(QPoint(215, 50)));
    QVERIFY(shape.boundingRect() == QRect(0, 0, 216, 77) || shape.boundingRect().top() <= 1);
    // The frame bands lie inside the shape.
    const QRegion inner = balloon::inset(shape, 2);
    QVERIFY(!inner.contains(QPoint(0, 50)));
    QVERIFY(!inner.contains(QPoint(1, 50)));
    QVERIFY(inner.contains(QPoint(2, 50)));
    QVERIFY(shape.subtracted(inner).contains(QPoint(108, 75)));
    QVERIFY(balloon::shape(QSize(0, 0)).isEmpty());
}

void ScreenHelpersTest::displayModeQuestion()
{
    const struct
    {
        int mode;
        QSize screen;
        int depth;
        bool ask;
    } cases[] = {
        {0, {1280, 1024}, 32, false},
        {1, {1280, 1024}, 32, true},
        {0, {800, 600}, 32, false},
        {0, {800, 600}, 8, true},
        {0, {1024, 768}, 8, false},
        {1, {1024, 768}, 16, false},
        {1, {1024, 768}, 8, true},
        {1, {1024, 600}, 32, true},
    };
    for (const auto &c : cases)
        QCOMPARE(displayModeQuestionNeeded(c.mode, c.screen, c.depth), c.ask);
}

void ScreenHelpersTest::displayModeOffer()
{
    class Modes : public DisplayModes
    {
    public:
        bool listed = true;
        int switches = 0, restores = 0;
        bool DisplayModeAvailable(QSize size) override { return listed && size == QSize(1024, 768); }
        bool switchTo(QSize) override
        {
            ++switches;
            return true;
        }
        void restore() override { ++restores; }
    };
    {
        Modes modes;
        RecordingDialogs dialogs;
        dialogs.confirmAnswers = {true};
        bool sharedFlag = false; // the store's DisplayModeChanged
        DisplayModeControl control(modes, dialogs, &sharedFlag);
        control.OfferDisplayMode(1, QSize(1280, 1024), 32, QStringLiteral("q"));
        QCOMPARE(dialogs.asked.size(), 1);
        QVERIFY(control.displayModeChanged());
        QVERIFY(sharedFlag);
        QCOMPARE(modes.switches, 1);
        control.RestoreDisplayMode();
        QCOMPARE(modes.restores, 1);
        QVERIFY(!sharedFlag);
    }
    {
        // No switch possible: the display is left alone and nothing is asked.
        Modes modes;
        modes.listed = false;
        RecordingDialogs dialogs;
        DisplayModeControl control(modes, dialogs);
        control.OfferDisplayMode(1, QSize(1280, 1024), 32, QStringLiteral("q"));
        QVERIFY(dialogs.asked.isEmpty());
        QVERIFY(!control.displayModeChanged());
    }
    {
        Modes modes;
        RecordingDialogs dialogs;
        dialogs.confirmAnswers = {false};
        DisplayModeControl control(modes, dialogs);
        control.OfferDisplayMode(1, QSize(1280, 1024), 32, QStringLiteral("q"));
        QVERIFY(!control.displayModeChanged());
        QCOMPARE(modes.switches, 0);
        control.RestoreDisplayMode();
        QCOMPARE(modes.restores, 0);
    }
}

void ScreenHelpersTest::xrandrQuery()
{
    const QString text = QStringLiteral("Screen 0: minimum 8 x 8, current 1920 x 1080, maximum 32767 x 32767\n"
                                        "HDMI-1 disconnected (normal left inverted right x axis y axis)\n"
                                        "DP-1 connected 1280x1024+0+0 (normal) 376mm x 301mm\n"
                                        "   1280x1024     60.02*+  75.02\n"
                                        "   800x600       60.32\n"
                                        "eDP-1 connected primary 1920x1080+1280+0 (normal) 344mm x 194mm\n"
                                        "   1920x1080     60.01*+\n"
                                        "   1024x768      60.00\n"
                                        "   1024x768i     60.00\n");
    const XRandrDisplay::Output out = XRandrDisplay::parseQuery(text);
    QCOMPARE(out.name, QStringLiteral("eDP-1"));
    QCOMPARE(out.current, QSize(1920, 1080));
    QCOMPARE(out.modes, (QList<QSize>{{1920, 1080}, {1024, 768}}));
    // Without a primary output the first connected one counts.
    const XRandrDisplay::Output first = XRandrDisplay::parseQuery(text.left(text.indexOf("eDP-1")));
    QCOMPARE(first.name, QStringLiteral("DP-1"));
    QVERIFY(!first.modes.contains(QSize(1024, 768)));
}

void ScreenHelpersTest::pupilNameLoop()
{
    {
        // An empty answer is asked again; the name keeps at most 45 characters.
        RecordingDialogs dialogs;
        dialogs.answers = {6, 6};
        dialogs.typedNames = {QString(), QString(50, QLatin1Char('a')) + "  "};
        const auto name = askPupilName(dialogs, QStringLiteral("Nombre"));
        QCOMPARE(dialogs.asked.size(), 2);
        QVERIFY(name.has_value());
        QCOMPARE(*name, QString(45, QLatin1Char('a')));
    }
    {
        // Blanks are text: a name of blanks is a name, kept as typed.
        RecordingDialogs dialogs;
        dialogs.answers = {6};
        dialogs.typedNames = {QStringLiteral("   ")};
        QCOMPARE(askPupilName(dialogs, QStringLiteral("Nombre")).value(), QStringLiteral("   "));
    }
    {
        RecordingDialogs dialogs;
        dialogs.answers = {6, 2};
        dialogs.typedNames = {QString(), QStringLiteral("Ana")};
        QVERIFY(!askPupilName(dialogs, QStringLiteral("Nombre")).has_value());
    }
    {
        RecordingDialogs dialogs;
        dialogs.answers = {6};
        const auto name = askPupilName(dialogs, QStringLiteral("Nombre"), QStringLiteral("Luis  "));
        QCOMPARE(dialogs.asked.first().nameShown, QStringLiteral("Luis  "));
        QCOMPARE(name.value(), QStringLiteral("Luis  "));
    }
}

void ScreenHelpersTest::webAddresses()
{
    QCOMPARE(webAddressUrl(QStringLiteral(" www.uv.es ")), QUrl(QStringLiteral("http://www.uv.es")));
    QCOMPARE(
        webAddressUrl(QStringLiteral("https://www.ucm.es/a b")).toString(), QStringLiteral("https://www.ucm.es/a b"));
    QVERIFY(!webAddressUrl(QString()).isValid());
    QVERIFY(!webAddressUrl(QStringLiteral("file:///etc/passwd")).isValid());
    QVERIFY(!webAddressUrl(QStringLiteral("javascript:alert(1)")).isValid());
}

QTEST_APPLESS_MAIN(ScreenHelpersTest)
#include "tst_screen_helpers.moc"
