#include "dxgpack/dxgart.h"
#include "home/mazemodel.h"
#include "platform/dxgfile.h"
#include "platform/sprite.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

#include <functional>

namespace {

QImage plain(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

PictureCollection sample()
{
    PictureCollection c;
    QImage ring = plain(3, 2, qRgba(0, 0, 0, 0));
    ring.setPixel(1, 0, qRgba(255, 0, 0, 255));
    ring.setPixel(2, 1, qRgba(10, 20, 30, 128));
    c.add(QStringLiteral("puertaB"), ring);
    c.add(QStringLiteral("red"), plain(4, 4, qRgb(255, 0, 0)));
    c.add(QStringLiteral("green"), plain(4, 4, qRgb(0, 255, 0)));
    c.add(QStringLiteral("blue"), plain(4, 4, qRgb(0, 0, 255)));
    return c;
}

class CountingSprite : public ImageSprite
{
public:
    using ImageSprite::ImageSprite;
    int units = 0;
    void doMove(int moveUnits) override { units += moveUnits; }
};

} // namespace

using Mutation = std::function<void(QByteArray &)>;
Q_DECLARE_METATYPE(Mutation)

class TestMazeSprites : public QObject
{
    Q_OBJECT

private slots:
    void collectionRoundTrip();
    void badFilesAreRejected_data();
    void badFilesAreRejected();
    void everyTruncationIsRejected();
    void drawOrderAndOffset();
    void followedSpriteStaysOnItsPixel();
    void moveAndRemoveDead();
    void backgroundTiles();
    void artListsMakeTheWholeGame();
    void badArtListLines_data();
    void badArtListLines();
};

void TestMazeSprites::collectionRoundTrip()
{
    const PictureCollection original = sample();
    PictureCollection read;
    QString error;
    QVERIFY2(read.loadFromData(original.toData(), &error), qPrintable(error));
    QCOMPARE(read.names(), original.names());
    // Names are found in any letter case and keep their stored spelling.
    QVERIFY(read.find(QStringLiteral("puertab")));
    QVERIFY(read.find(QStringLiteral("PUERTAB")));
    QVERIFY(!read.find(QStringLiteral("puerta")));
    QCOMPARE(read.size(QStringLiteral("Puertab")), QSize(3, 2));
    const QImage image = read.find(QStringLiteral("puertab"))->convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(image.pixel(1, 0), qRgba(255, 0, 0, 255));
    QCOMPARE(qAlpha(image.pixel(2, 1)), 128);
    QVERIFY(qAbs(qBlue(image.pixel(2, 1)) - 30) <= 1);

    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("tst_maze_sprites.DXG"));
    QVERIFY(original.save(path));
    PictureCollection fromFile;
    QVERIFY(fromFile.load(path));
    QCOMPARE(fromFile.count(), 4);
    QFile::remove(path);
    QVERIFY(!fromFile.load(path, &error));
    QCOMPARE(fromFile.count(), 0);
}

void TestMazeSprites::badFilesAreRejected_data()
{
    QTest::addColumn<Mutation>("mutate");
    // Offsets: magic 0..3, version 4..7, count 8..11, first name length 12..13,
    // name "puertaB" 14..20, width 21..22, height 23..24, packed length 25..28,
    // packed pixels from 29 (unpacked length big-endian first).
    QTest::newRow("empty") << Mutation([](QByteArray &d) { d.clear(); });
    QTest::newRow("magic") << Mutation([](QByteArray &d) { d[0] = 'X'; });
    QTest::newRow("version") << Mutation([](QByteArray &d) { d[4] = 2; });
    QTest::newRow("count too high") << Mutation([](QByteArray &d) { d[8] = 5; });
    QTest::newRow("count huge") << Mutation([](QByteArray &d) { d[11] = char(0x7f); });
    QTest::newRow("empty name") << Mutation([](QByteArray &d) { d[12] = 0; });
    QTest::newRow("zero width") << Mutation([](QByteArray &d) {
        d[21] = 0;
        d[22] = 0;
    });
    QTest::newRow("width too big") << Mutation([](QByteArray &d) { d[22] = char(0x7f); });
    QTest::newRow("packed length past end") << Mutation([](QByteArray &d) { d[28] = char(0x7f); });
    QTest::newRow("forged unpacked length") << Mutation([](QByteArray &d) { d[29] = char(0x7f); });
    QTest::newRow("corrupt pixels") << Mutation([](QByteArray &d) {
        d[35] = char(d[35] ^ 0x5a);
        d[36] = char(d[36] ^ 0x33);
    });
    QTest::newRow("trailing bytes") << Mutation([](QByteArray &d) { d.append("x"); });
    QTest::newRow("duplicate name") << Mutation([](QByteArray &d) {
        PictureCollection twice;
        twice.add(QStringLiteral("a"), plain(1, 1, 0xffffffff));
        twice.add(QStringLiteral("b"), plain(1, 1, 0xffffffff));
        d = twice.toData();
        d[14] = 'B'; // the first name becomes "B": the same as "b"
    });
}

void TestMazeSprites::badFilesAreRejected()
{
    QFETCH(Mutation, mutate);
    QByteArray data = sample().toData();
    mutate(data);
    if (QByteArray(QTest::currentDataTag()) == "corrupt pixels")
        QTest::ignoreMessage(QtWarningMsg, "qUncompress: Input data is corrupted");
    PictureCollection c;
    c.add(QStringLiteral("old"), plain(1, 1, 0));
    QString error;
    QVERIFY(!c.loadFromData(data, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(c.count(), 0);
}

void TestMazeSprites::everyTruncationIsRejected()
{
    const QByteArray data = sample().toData();
    for (int n = 0; n < data.size(); ++n) {
        PictureCollection c;
        QVERIFY2(!c.loadFromData(data.left(n)), qPrintable(QString::number(n)));
    }
}

void TestMazeSprites::drawOrderAndOffset()
{
    const PictureCollection c = sample();
    SpriteEngine engine;
    auto *red = engine.add<ImageSprite>(c);
    red->setPicture(QStringLiteral("red"));
    red->z = 1;
    auto *green = engine.add<ImageSprite>(c);
    green->setPicture(QStringLiteral("green"));
    green->z = 0;
    auto *blue = engine.add<ImageSprite>(c);
    blue->setPicture(QStringLiteral("blue"));
    blue->z = 1; // same Z as red, created later: on top
    blue->x = 2.4;
    engine.offset = QPointF(0.6, 1); // each rounded: blue at 2 + 1

    QImage surface(8, 8, QImage::Format_RGB32);
    surface.fill(Qt::black);
    {
        QPainter p(&surface);
        engine.draw(&p);
    }
    QCOMPARE(surface.pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(surface.pixel(1, 1), qRgb(255, 0, 0)); // red over green
    QCOMPARE(surface.pixel(3, 1), qRgb(0, 0, 255)); // blue over red
    QCOMPARE(surface.pixel(6, 4), qRgb(0, 0, 255));
    QCOMPARE(surface.pixel(7, 4), qRgb(0, 0, 0));

    blue->visible = false;
    red->z = -1;
    surface.fill(Qt::black);
    {
        QPainter p(&surface);
        engine.draw(&p);
    }
    QCOMPARE(surface.pixel(3, 1), qRgb(0, 255, 0));
    QCOMPARE(surface.pixel(5, 1), qRgb(0, 0, 0));
    QVERIFY(!blue->setPicture(QStringLiteral("nothing")));
    QCOMPARE(blue->pictureName(), QStringLiteral("blue"));
}

void TestMazeSprites::followedSpriteStaysOnItsPixel()
{
    // The view follows a walking sprite (offset = 476 - x, as the maze keeps
    // its pupil centred): it is drawn at column 476 every step, never a pixel
    // off when x + (476 - x) comes out a hair below 476. A fixed sprite lands
    // where the maze anchors its sign texts: its rounded X - the walker's
    // rounded X + 476.
    const PictureCollection c = sample();
    SpriteEngine engine;
    auto *walker = engine.add<ImageSprite>(c);
    walker->setPicture(QStringLiteral("red"));
    walker->x = 20;
    auto *sign = engine.add<ImageSprite>(c);
    sign->setPicture(QStringLiteral("blue"));
    sign->x = 200 * 2.0 / 3.0;
    QImage surface(1000, 4, QImage::Format_RGB32);
    for (int step = 0; step < 70; ++step) {
        walker->x -= 5.04;
        engine.offset = QPointF(476 - walker->x, 0);
        surface.fill(Qt::black);
        QPainter p(&surface);
        engine.draw(&p);
        p.end();
        const QString where = QStringLiteral("step %1").arg(step);
        QVERIFY2(surface.pixel(475, 0) == qRgb(0, 0, 0) && surface.pixel(476, 0) == qRgb(255, 0, 0), qPrintable(where));
        const int signColumn = int(std::nearbyint(sign->x)) - int(std::nearbyint(walker->x)) + 476;
        QVERIFY2(surface.pixel(signColumn - 1, 0) == qRgb(0, 0, 0) && surface.pixel(signColumn, 0) == qRgb(0, 0, 255),
            qPrintable(where));
    }
}

void TestMazeSprites::moveAndRemoveDead()
{
    const PictureCollection c = sample();
    SpriteEngine engine;
    auto *a = engine.add<CountingSprite>(c);
    auto *b = engine.add<CountingSprite>(c);
    engine.move(28);
    engine.move(22);
    QCOMPARE(a->units, 50);
    b->dead = true;
    engine.move(5);
    QCOMPARE(b->units, 50); // the dead do not move
    QCOMPARE(engine.count(), 2);
    engine.removeDead();
    QCOMPARE(engine.count(), 1);
    QCOMPARE(engine.sprites().front().get(), static_cast<ImageSprite *>(a));
}

void TestMazeSprites::backgroundTiles()
{
    PictureCollection c;
    QImage tile = plain(2, 2, qRgb(255, 255, 255));
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    c.add(QStringLiteral("background"), tile);
    SpriteEngine engine;
    auto *floor = engine.add<BackgroundSprite>(c);
    floor->setPicture(QStringLiteral("background"));
    floor->surfaceSize = QSize(6, 6);
    engine.offset = QPointF(-1, 0);
    QImage surface(6, 6, QImage::Format_RGB32);
    surface.fill(Qt::black);
    {
        QPainter p(&surface);
        engine.draw(&p);
    }
    QCOMPARE(surface.pixel(1, 0), qRgb(255, 0, 0));
    QCOMPARE(surface.pixel(5, 4), qRgb(255, 0, 0));
    QCOMPARE(surface.pixel(0, 0), qRgb(255, 255, 255));
}

void TestMazeSprites::artListsMakeTheWholeGame()
{
    PictureCollection first, second;
    QString error;
    QVERIFY2(
        dxgart::paintFromList(QStringLiteral(TRAMVEL_SPRITES_DIR "/segdxg1.txt"), first, &error), qPrintable(error));
    QVERIFY2(
        dxgart::paintFromList(QStringLiteral(TRAMVEL_SPRITES_DIR "/biblio.txt"), second, &error), qPrintable(error));
    // Every walking frame has the size the view's constants assume.
    for (const QString &name : first.names())
        if (name.startsWith(QLatin1String("man")))
            QCOMPARE(first.size(name), QSize(72, 168));
    QCOMPARE(first.size(QStringLiteral("puerta22")), second.size(QStringLiteral("puertaB")));
    QCOMPARE(second.size(QStringLiteral("puer3")), second.size(QStringLiteral("puertab")));
    // The walls are open where the passages are (x 252..401 of the picture).
    const QImage *wallTop = second.find(QStringLiteral("paredUp"));
    QCOMPARE(qAlpha(wallTop->pixel(300, 40)), 0);
    QCOMPARE(qAlpha(wallTop->pixel(200, 40)), 255);
    // The collections survive the file format and make a complete game.
    PictureCollection firstRead, secondRead;
    QVERIFY(firstRead.loadFromData(first.toData()));
    QVERIFY(secondRead.loadFromData(second.toData()));
    MazeGame game(firstRead, secondRead, {});
    QString missing;
    QVERIFY2(game.build(&missing), qPrintable(missing));
}

void TestMazeSprites::badArtListLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("too few fields") << "lupa 40 40";
    QTest::newRow("bad width") << "lupa x 40 magnifier 0";
    QTest::newRow("zero height") << "lupa 40 0 magnifier 0";
    QTest::newRow("huge") << "lupa 40000 40 magnifier 0";
    QTest::newRow("unknown kind") << "# fine\nlupa 40 40 teapot";
    QTest::newRow("opening past the end") << "pared 100 20 wallface 60 41";
}

void TestMazeSprites::badArtListLines()
{
    QFETCH(QString, text);
    PictureCollection c;
    QString error;
    QVERIFY(!dxgart::paintFromText(text, c, &error));
    QVERIFY(error.startsWith(QLatin1String("line ")));
}

QTEST_APPLESS_MAIN(TestMazeSprites)
#include "tst_maze_sprites.moc"
