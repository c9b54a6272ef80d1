#include "platform/canvasoverlay.h"
#include "platform/picturebox.h"
#include "platform/shadowlabel.h"
#include "screenkit/screennames.h"
#include "screenkit/widgetrequests.h"

#include <QLabel>
#include <QTimer>

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QWidget *redParent()
{
    auto *parent = new QWidget;
    parent->resize(60, 40);
    parent->setAutoFillBackground(true);
    QPalette pal = parent->palette();
    pal.setColor(QPalette::Window, QColor(200, 0, 0));
    parent->setPalette(pal);
    return parent;
}

} // namespace

// A screen with a handler another screen may ask for.
class SectionScreen : public QWidget
{
    Q_OBJECT
public:
    int calls = 0;
    Q_INVOKABLE void botinformacionClick() { ++calls; }
};

class TestMenuLayers : public QObject
{
    Q_OBJECT

private slots:
    void transparentPictureShowsTheScreenThrough();
    void shadowFallsRightAndDown();
    void overlayPutsBackWhatItSaved();
    void overlayShowsWhatIsDrawnUntilCleared();
    void requestsReachOtherScreens();
};

void TestMenuLayers::transparentPictureShowsTheScreenThrough()
{
    // White picture with a blue middle; white is its bottom-left colour.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            picture.setPixelColor(x, y, Qt::blue);

    std::unique_ptr<QWidget> parent(redParent());
    auto *box = new PictureBox(parent.get());
    box->setAutoSize(true);
    box->setPicture(picture);
    QCOMPARE(box->size(), QSize(10, 10));

    QImage shot = parent->grab().toImage();
    QCOMPARE(shot.pixelColor(1, 1), QColor(Qt::white));
    box->setTransparent(true);
    shot = parent->grab().toImage();
    QCOMPARE(shot.pixelColor(1, 1), QColor(200, 0, 0));
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::blue));

    // Stretched, the picture fills the box.
    box->setAutoSize(false);
    box->setStretch(true);
    box->setGeometry(0, 0, 40, 40);
    shot = parent->grab().toImage();
    QCOMPARE(shot.pixelColor(20, 20), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(2, 38), QColor(200, 0, 0));
}

void TestMenuLayers::shadowFallsRightAndDown()
{
    std::unique_ptr<QWidget> parent(redParent());
    parent->resize(120, 60);
    auto *label = new ShadowLabel(parent.get());
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(40);
    font.setBold(true);
    label->setFont(font);
    label->setText(QStringLiteral("I"));
    label->setFontColour(QColor(0, 0, 128));
    label->setShadowColour(Qt::white);
    label->setShadowSize(3);
    label->adjustSize();

    const QImage shot = parent->grab().toImage();
    int navyLeft = 1000, whiteLeft = 1000, navyTop = 1000, whiteTop = 1000;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c == QColor(0, 0, 128)) {
                navyLeft = qMin(navyLeft, x);
                navyTop = qMin(navyTop, y);
            } else if (c == QColor(Qt::white)) {
                whiteLeft = qMin(whiteLeft, x);
                whiteTop = qMin(whiteTop, y);
            }
        }
    QVERIFY(navyLeft < 1000);
    QCOMPARE(whiteLeft - navyLeft, 3);
    QCOMPARE(whiteTop - navyTop, 3);
    // The label has no background of its own.
    QCOMPARE(shot.pixelColor(label->width() - 1, 0), QColor(200, 0, 0));
}

void TestMenuLayers::overlayPutsBackWhatItSaved()
{
    QWidget screen;
    screen.resize(100, 80);
    CanvasOverlay overlay(&screen);
    QCOMPARE(overlay.size(), screen.size());
    QVERIFY(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));

    QImage figure(10, 10, QImage::Format_ARGB32);
    figure.fill(Qt::transparent);
    figure.setPixelColor(5, 5, Qt::green);
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::gray);

    overlay.drawStretched(QRect(0, 0, 20, 20), tile);
    const QImage saved = overlay.copy(QRect(15, 15, 10, 10));
    overlay.draw(QPoint(15, 15), figure);
    QCOMPARE(overlay.layer().pixelColor(20, 20), QColor(Qt::green));
    QCOMPARE(overlay.layer().pixelColor(16, 16), QColor(Qt::gray)); // drawn through the figure's transparency
    overlay.put(QPoint(15, 15), saved);
    QCOMPARE(overlay.layer().pixelColor(16, 16), QColor(Qt::gray));
    QCOMPARE(overlay.layer().pixelColor(20, 20).alpha(), 0); // see-through again

    // A rectangle reaching past the layer copies as see-through there.
    const QImage edge = overlay.copy(QRect(95, 75, 10, 10));
    QCOMPARE(edge.size(), QSize(10, 10));
    QCOMPARE(edge.pixelColor(9, 9).alpha(), 0);
    overlay.put(QPoint(95, 75), edge);

    overlay.clear();
    QCOMPARE(overlay.layer().pixelColor(5, 5).alpha(), 0);
}

void TestMenuLayers::overlayShowsWhatIsDrawnUntilCleared()
{
    std::unique_ptr<QWidget> screen(redParent());
    auto *overlay = new CanvasOverlay(screen.get());
    QImage figure(4, 4, QImage::Format_ARGB32);
    figure.fill(Qt::green);
    QImage seeThrough(20, 20, QImage::Format_ARGB32_Premultiplied);
    seeThrough.fill(Qt::transparent);
    const struct
    {
        const char *step;
        QColor at10, at30;
    } steps[] = {
        {"made", QColor(200, 0, 0), QColor(200, 0, 0)},
        {"draw", QColor(Qt::green), QColor(200, 0, 0)},
        {"clear", QColor(200, 0, 0), QColor(200, 0, 0)},
        {"stretch", QColor(Qt::green), QColor(Qt::green)},
        {"put", QColor(Qt::green), QColor(200, 0, 0)},
        {"release", QColor(200, 0, 0), QColor(200, 0, 0)},
        {"draw", QColor(Qt::green), QColor(200, 0, 0)},
    };
    for (const auto &s : steps) {
        const QByteArray step(s.step);
        if (step == "draw")
            overlay->draw(QPoint(9, 9), figure);
        else if (step == "clear")
            overlay->clear();
        else if (step == "stretch")
            overlay->drawStretched(QRect(0, 0, 40, 40), figure);
        else if (step == "put")
            overlay->put(QPoint(20, 20), seeThrough);
        else if (step == "release")
            overlay->release();
        const QImage shot = screen->grab().toImage();
        QVERIFY2(shot.pixelColor(10, 10) == s.at10, s.step);
        QVERIFY2(shot.pixelColor(30, 30) == s.at30, s.step);
    }

    // Resized, the layer keeps what was drawn and is see-through where it grew.
    overlay->resize(80, 50);
    QCOMPARE(overlay->layer().size(), QSize(80, 50));
    QCOMPARE(overlay->layer().pixelColor(10, 10), QColor(Qt::green));
    QCOMPARE(overlay->layer().pixelColor(70, 45).alpha(), 0);
}

void TestMenuLayers::requestsReachOtherScreens()
{
    SectionScreen screen;
    screen.setObjectName(screens::Degrees);
    screen.resize(200, 100);
    auto *panel = new QLabel(&screen);
    panel->setObjectName(QStringLiteral("PanelFP"));
    panel->hide();
    auto *backdrop = new QLabel(&screen);
    backdrop->setObjectName(QStringLiteral("degradeIti"));
    backdrop->setGeometry(5, 5, 10, 10);
    auto *heli = new QTimer(&screen);
    heli->setObjectName(QStringLiteral("heli"));
    heli->setInterval(1000);

    WidgetScreenRequests requests;
    requests.call(screens::Degrees, QStringLiteral("botinformacionClick"));
    QCOMPARE(screen.calls, 1);
    requests.setComponentVisible(screens::Degrees, QStringLiteral("PanelFP"), true);
    QVERIFY(!panel->isHidden());
    requests.clientAlign(screens::Degrees, QStringLiteral("degradeIti"));
    QCOMPARE(backdrop->geometry(), QRect(0, 0, 200, 100));
    requests.setTimerRunning(screens::Degrees, QStringLiteral("heli"), true);
    QVERIFY(heli->isActive());
    requests.setTimerRunning(screens::Degrees, QStringLiteral("heli"), false);
    QVERIFY(!heli->isActive());

    // What does not exist is carried out nowhere and reported: a handler the
    // screen lacks, a screen that does not exist, a component or timer it lacks.
    struct Reporting : WidgetScreenRequests
    {
        QStringList missing;
        void missingTarget(const QString &what) override { missing.append(what); }
    } reporting;
    reporting.call(screens::Degrees, QStringLiteral("BotCuestioClick"));
    reporting.callWith(screens::Degrees, QStringLiteral("botinformacionClick"), 1);
    reporting.call(screens::Professions, QStringLiteral("BotCuestioClick"));
    reporting.setComponentVisible(screens::Degrees, QStringLiteral("PanelFP2"), false);
    reporting.clientAlign(screens::HigherTraining, QStringLiteral("PanelFP"));
    reporting.setTimerRunning(screens::Degrees, QStringLiteral("PanelFP"), true);
    QCOMPARE(screen.calls, 1);
    QVERIFY(!panel->isHidden());
    QCOMPARE(reporting.missing,
        (QStringList{u"call BotCuestioClick(): no such handler on screen \"Form1\""_s,
            u"call botinformacionClick(int): no such handler on screen \"Form1\""_s,
            u"call BotCuestioClick(): no screen \"profe\""_s,
            u"component PanelFP2: no such child of screen \"Form1\""_s, u"component PanelFP: no screen \"Form8\""_s,
            u"timer PanelFP: no such child of screen \"Form1\""_s}));
}

QTEST_MAIN(TestMenuLayers)
#include "tst_menu_layers.moc"
