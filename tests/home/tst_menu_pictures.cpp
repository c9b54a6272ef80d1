#include "platform/imagestrip.h"
#include "platform/keyedimage.h"

#include <QPainter>
#include <QtTest>

class TestMenuPictures : public QObject
{
    Q_OBJECT

private slots:
    void bottomLeftColourIsSeeThrough();
    void stripFrames();
};

void TestMenuPictures::bottomLeftColourIsSeeThrough()
{
    const QColor key(255, 0, 255), red(200, 0, 0);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(red);
    picture.setPixelColor(0, 2, key);                 // bottom left
    picture.setPixelColor(2, 0, key);                 // the same colour elsewhere
    picture.setPixelColor(3, 2, QColor(255, 0, 254)); // one step away from the key

    QCOMPARE(keyedimage::keyColour(picture), key);
    const QImage out = keyedimage::transparentCopy(picture);
    QCOMPARE(out.size(), picture.size());
    QCOMPARE(out.pixelColor(0, 2).alpha(), 0);
    QCOMPARE(out.pixelColor(2, 0).alpha(), 0);
    QCOMPARE(out.pixelColor(3, 2), QColor(255, 0, 254));
    QCOMPARE(out.pixelColor(1, 1), red);
    QCOMPARE(out.pixelColor(1, 1).alpha(), 255);

    // A picture on white loses its white background, not only one colour named in advance.
    QImage onWhite(3, 3, QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    onWhite.setPixelColor(1, 1, Qt::blue);
    const QImage w = keyedimage::transparentCopy(onWhite);
    QCOMPARE(w.pixelColor(2, 0).alpha(), 0);
    QCOMPARE(w.pixelColor(1, 1), QColor(Qt::blue));

    QVERIFY(keyedimage::transparentCopy(QImage()).isNull());
    QVERIFY(!keyedimage::keyColour(QImage()).isValid());
}

void TestMenuPictures::stripFrames()
{
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    QImage strip(12, 2, QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i)
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 2; ++y)
                strip.setPixelColor(i * 4 + x, y, colours[i]);

    const ImageStrip list(strip, QSize(4, 2), 3, false);
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.frame(1).size(), QSize(4, 2));
    QCOMPARE(list.frame(1).pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(list.frame(2).pixelColor(3, 1), QColor(Qt::blue));
    QVERIFY(list.frame(-1).isNull());
    QVERIFY(list.frame(3).isNull());

    // A strip too short for the count leaves the missing frames empty, and
    // drawing one of them (or a number past the list) draws nothing.
    const ImageStrip shortList(strip, QSize(4, 2), 5, false);
    QCOMPARE(shortList.count(), 5);
    QVERIFY(!shortList.frame(2).isNull());
    QVERIFY(shortList.frame(3).isNull());
    QImage canvas(8, 2, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        shortList.draw(painter, QPoint(0, 0), 4);
        shortList.draw(painter, QPoint(0, 0), 99);
        shortList.draw(painter, QPoint(4, 0), 0);
    }
    QCOMPARE(canvas.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(canvas.pixelColor(4, 0), QColor(Qt::red));

    // Keyed frames: each frame's own bottom-left colour is see-through.
    QImage keyedStrip = strip;
    keyedStrip.setPixelColor(4, 1, Qt::white);
    keyedStrip.setPixelColor(6, 0, Qt::white);
    const ImageStrip keyed(keyedStrip, QSize(4, 2), 3, true);
    QCOMPARE(keyed.frame(1).pixelColor(2, 0).alpha(), 0);
    QCOMPARE(keyed.frame(1).pixelColor(1, 0), QColor(Qt::green));
    QCOMPARE(keyed.frame(0).pixelColor(0, 1).alpha(), 0); // red is frame 0's key
}

QTEST_APPLESS_MAIN(TestMenuPictures)
#include "tst_menu_pictures.moc"
