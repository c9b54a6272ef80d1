#include "store/bitmapfile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A picture with a different colour in every pixel, so a swapped channel,
// a flipped row or a lost padding byte shows.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 59 % 256, (x + y) * 11 % 256));
    return image;
}

QByteArray asBmp(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

bool decode(const QByteArray &bytes, QImage *image)
{
    return bitmapfile::decodeBmp24(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), image);
}

} // namespace

class TestBitmapFile : public QObject
{
    Q_OBJECT
private slots:
    // Row padding differs with the width modulo 4.
    void matchesTheImageReader_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1x1") << 1 << 1;
        QTest::newRow("odd width 3") << 3 << 2;
        QTest::newRow("width 5") << 5 << 7;
        QTest::newRow("width 6") << 6 << 3;
        QTest::newRow("map-sized") << 281 << 196;
    }
    void matchesTheImageReader()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QByteArray bytes = asBmp(pattern(width, height));
        QCOMPARE(quint16(qFromLittleEndian<quint16>(bytes.constData() + 28)), quint16(24));

        QImage expected;
        QVERIFY(expected.loadFromData(bytes, "BMP"));
        QImage fast;
        QVERIFY(decode(bytes, &fast));
        QCOMPARE(fast.format(), expected.format());
        QCOMPARE(fast.size(), expected.size());
        QCOMPARE(fast.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(fast, expected);
    }

    // A negative height stores the rows top first.
    void readsTopDownRows()
    {
        const QImage image = pattern(3, 4);
        QByteArray bytes = asBmp(image);
        const qint64 offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
        const qint64 stride = 12; // 3 * 3 bytes padded to 4
        QByteArray flipped = bytes.left(offset);
        for (int row = 3; row >= 0; --row)
            flipped += bytes.mid(offset + row * stride, stride);
        qToLittleEndian<qint32>(-4, flipped.data() + 22);

        QImage fast;
        QVERIFY(decode(flipped, &fast));
        QCOMPARE(fast, image);
    }

    // What the fast path does not read is refused untouched, and load()
    // still gets it through the image reader.
    void leavesOtherFilesToTheImageReader()
    {
        QTemporaryDir dir;
        const QImage image = pattern(5, 3);
        QByteArray indexed = asBmp(image.convertToFormat(QImage::Format_Indexed8));
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        const QByteArray whole = asBmp(image);
        // `same`: the picture comes through whole.
        const struct
        {
            const char *name;
            QByteArray bytes;
            bool same;
        } cases[] = {
            {"indexed", indexed, true},
            {"png", png, true},
            {"cut short", whole.left(whole.size() - 1), false},
            {"header only", whole.left(54), false},
            {"empty", QByteArray(), false},
        };
        for (const auto &c : cases) {
            QImage untouched(2, 2, QImage::Format_RGB32);
            untouched.fill(Qt::blue);
            QImage probe = untouched;
            QVERIFY2(!decode(c.bytes, &probe), c.name);
            QVERIFY2(probe == untouched, c.name);

            const QString path = dir.filePath(QString::fromLatin1(c.name));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
            file.close();
            QImage loaded;
            QImage reader;
            const bool readerLoads = reader.load(path, "BMP") || reader.load(path);
            QCOMPARE(bitmapfile::load(path, &loaded), readerLoads);
            if (c.same) {
                QVERIFY2(loaded == reader, c.name);
                QVERIFY2(loaded.convertToFormat(QImage::Format_RGB32) == image, c.name);
            }
        }
        QImage none;
        QVERIFY(!bitmapfile::load(dir.filePath("missing"), &none));
    }
};

QTEST_APPLESS_MAIN(TestBitmapFile)
#include "tst_bitmapfile.moc"
