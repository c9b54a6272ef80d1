/*
 * Checks that the menu pictures built into the program equal their SVG sources drawn at the same
 * size, and that the picture file decoder rejects malformed bytes. Each data row gives a drawing
 * name, the image the menu art hands out, one frame's size and the frame count. The comparison
 * test looks that name up in the drawings table, checks the table's size against frame width times
 * count, then draws the SVG with the entry's onWhite flag and compares the two pixel for pixel.
 */
#include "datac/datacompiler.h"
#include "screenkit/menuart.h"
#include "screenkit/menuartfile.h"

#include <QtTest>

// The menu's art comes drawn from the build: each picture the guide takes
// must be the picture its SVG source gives when drawn at that size, as the
// guide drew it at run time before, and a damaged picture file is refused.
class MenuArtTest : public QObject
{
    Q_OBJECT
private slots:
    void picturesAreTheirDrawings_data();
    void picturesAreTheirDrawings();
    void damagedFilesAreRefused();
};

void MenuArtTest::picturesAreTheirDrawings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage>("taken");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("frames");

    // Frame i's rows are copied to byte offset i * width * 4, since ARGB32 takes four bytes a
    // pixel; every frame is taken to be as large as frame 0.
    const auto whole = [](const ImageStrip &strip) {
        // The frames side by side again, as the strip was cut.
        const QSize frame = strip.frame(0).size();
        QImage image(frame.width() * strip.count(), frame.height(), QImage::Format_ARGB32);
        for (int i = 0; i < strip.count(); ++i) {
            const QImage f = strip.frame(i).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < frame.height(); ++y)
                std::memcpy(image.scanLine(y) + i * frame.width() * 4, f.constScanLine(y), size_t(frame.width()) * 4);
        }
        return image;
    };
    QTest::newRow("guide") << "guia" << whole(menuart::guideFrames()) << menu::GuideFrameSize << 8;
    QTest::newRow("door") << "puerta" << whole(menuart::doorFrames()) << menu::GuideFrameSize << 5;
    // The icon strip is 44 frames of 30x30, so its joined image must be 1320 by 30.
    QTest::newRow("icons") << "iconos" << whole(menuart::icons()) << QSize(30, 30) << 44;
    QTest::newRow("LOMCE sign") << "lomce" << menuart::lomcePicture() << QSize(105, 65) << 1;
    QTest::newRow("bubble") << "bocadillo" << menuart::bubblePicture() << QSize(195, 140) << 1;
}

void MenuArtTest::picturesAreTheirDrawings()
{
    QFETCH(QString, name);
    QFETCH(QImage, taken);
    QFETCH(QSize, frame);
    QFETCH(int, frames);

    const auto &drawings = menuartfile::drawings();
    const auto it =
        std::find_if(drawings.cbegin(), drawings.cend(), [&](const auto &d) { return name == QLatin1String(d.name); });
    QVERIFY(it != drawings.cend());
    // The expected whole size is the frames side by side: the guide strip is eight guide frames
    // wide.
    const QSize size(frame.width() * frames, frame.height());
    QCOMPARE(it->size, size);

    const QImage drawn =
        datac::renderMenuDrawing(QStringLiteral(TRAMVEL_MENU_DRAWINGS "/%1.svg").arg(name), size, it->onWhite);
    QVERIFY(!drawn.isNull());
    QCOMPARE(taken.size(), size);
    QCOMPARE(taken.convertToFormat(QImage::Format_ARGB32), drawn);
    // Something is drawn, and the icons stand on white.
    bool drawing = false;
    // The scan ends at the first pixel that differs from the top-left one, so a picture of a
    // single colour fails.
    for (int y = 0; y < size.height() && !drawing; ++y)
        for (int x = 0; x < size.width() && !drawing; ++x)
            drawing = drawn.pixel(x, y) != drawn.pixel(0, 0);
    QVERIFY(drawing);
    if (it->onWhite)
        QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::white));
}

void MenuArtTest::damagedFilesAreRefused()
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, qRgba(10 * x, 20 * y, 200, 50 + 100 * x));
    const QByteArray bytes = menuartfile::encode(picture);
    // The expected length is a 12-byte header plus 3 * 2 pixels of four bytes each, 36 in all.
    QCOMPARE(bytes.size(), 12 + 3 * 2 * 4);
    QCOMPARE(menuartfile::decode(bytes, QSize(3, 2)), picture);

    // Changing only the first byte makes the header no longer match, while the length stays right.
    QByteArray otherMagic = bytes;
    otherMagic[0] = 'X';
    QByteArray longer = bytes;
    longer.append('\0');
    const struct
    {
        const char *what;
        QByteArray bytes;
        QSize size;
    } refused[] = {
        {"another size asked", bytes, QSize(2, 3)},
        {"cut short", bytes.left(bytes.size() - 1), QSize(3, 2)},
        {"a byte too many", longer, QSize(3, 2)},
        {"not a picture", otherMagic, QSize(3, 2)},
        {"header only", bytes.left(12), QSize(3, 2)},
        {"empty", QByteArray(), QSize(3, 2)},
    };
    // Every altered input, or a size that differs from the encoded one, must decode to a null
    // image.
    for (const auto &row : refused)
        QVERIFY2(menuartfile::decode(row.bytes, row.size).isNull(), row.what);
}

QTEST_MAIN(MenuArtTest)
#include "tst_menu_art.moc"
