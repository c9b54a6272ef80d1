#include "platform/icontextdelegate.h"
#include "print/printservice.h"
#include "screenkit/screenkit.h"
#include "store/datastore.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>

class ScreenKitTest : public QObject
{
    Q_OBJECT
private slots:
    // Missing strip pictures still leave 16-pixel strips, on the given fill;
    // present ones set the strips' size; every piece is a named component.
    void frameStrips()
    {
        DataStore store;
        QWidget screen;
        screen.resize(1024, 768);
        QHash<QString, QWidget *> components;
        const screenkit::Frame bare = screenkit::addFloorAndFrame(&screen, components, store,
            {QStringLiteral("floor"), QStringLiteral("left"), QStringLiteral("right")}, QColor(10, 20, 30));
        QCOMPARE(bare.topHeight, 16);
        QCOMPARE(components.value(QStringLiteral("floor")), bare.floor);
        QCOMPARE(components.value(QStringLiteral("left"))->geometry(), QRect(0, 0, 16, 768));
        QCOMPARE(components.value(QStringLiteral("right"))->geometry(), QRect(1008, 0, 16, 768));
        QCOMPARE(components.value(QStringLiteral("TilArr"))->geometry(), QRect(0, 0, 1024, 16));
        QCOMPARE(bare.floor->pixmap().toImage().pixelColor(500, 400), QColor(10, 20, 30));

        store.LeftFrameBitmap = QImage(24, 8, QImage::Format_RGB32);
        store.LeftFrameBitmap.fill(Qt::red);
        store.RightFrameBitmap = QImage(30, 8, QImage::Format_RGB32);
        store.TopFrameBitmap = QImage(1024, 40, QImage::Format_RGB32);
        QHash<QString, QWidget *> more;
        const screenkit::Frame framed = screenkit::addFloorAndFrame(
            &screen, more, store, {QStringLiteral("f"), QStringLiteral("l"), QStringLiteral("r")});
        QCOMPARE(framed.topHeight, 40);
        auto *left = qobject_cast<QLabel *>(more.value(QStringLiteral("l")));
        QCOMPARE(left->geometry(), QRect(0, 0, 24, 768));
        QCOMPARE(left->pixmap().toImage().pixelColor(5, 700), QColor(Qt::red));
        QCOMPARE(more.value(QStringLiteral("r"))->geometry(), QRect(994, 0, 30, 768));

        // Screens that lay the same floor keep one picture of it between them.
        QWidget other;
        QHash<QString, QWidget *> others;
        const screenkit::Frame same = screenkit::addFloorAndFrame(
            &other, others, store, {QStringLiteral("f"), QStringLiteral("l"), QStringLiteral("r")});
        QCOMPARE(same.floor->pixmap().cacheKey(), framed.floor->pixmap().cacheKey());
        QVERIFY(same.floor->pixmap().cacheKey() != bare.floor->pixmap().cacheKey()); // another fill
    }

    // An invalid colour leaves that part alone; button text changes only when asked.
    void colours()
    {
        QPushButton button;
        const QColor buttonText = button.palette().color(QPalette::ButtonText);
        screenkit::setColours(&button, QColor(), Qt::blue);
        QVERIFY(!button.autoFillBackground());
        QCOMPARE(button.palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(button.palette().color(QPalette::ButtonText), buttonText);

        screenkit::setColours(&button, Qt::yellow, Qt::green, screenkit::TextRoles::WithButtonText);
        QVERIFY(button.autoFillBackground());
        QCOMPARE(button.palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(button.palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(Qt::green));
        screenkit::setColours(&button, Qt::red, QColor());
        QCOMPARE(button.palette().color(QPalette::Text), QColor(Qt::green));
    }

    // A screen given a print service uses it and builds none of its own.
    void printServiceGivenOrOwn()
    {
        DataStore store;
        QWidget screen;
        std::unique_ptr<PrintService> own;
        PrintService *made = screenkit::printServiceFor(nullptr, own, &screen, store, QStringLiteral("T"), QString());
        QVERIFY(made);
        QCOMPARE(made, own.get());
        std::unique_ptr<PrintService> none;
        QCOMPARE(screenkit::printServiceFor(made, none, &screen, store, QStringLiteral("T"), QString()), made);
        QVERIFY(!none);
    }

    // Rows keep their fixed height and each row's icon is asked for at the
    // row's corner plus the offset.
    void iconRows()
    {
        QListWidget list;
        list.resize(200, 200);
        QList<QPair<QPoint, int>> drawn;
        list.setItemDelegate(new IconTextDelegate(
            [&](QPainter &, QPoint at, int row) {
                drawn.append({at, row});
            },
            {QPoint(2, 0), QMargins(35, 2, 2, 0), 30}, &list));
        list.addItems({QStringLiteral("uno"), QStringLiteral("dos")});
        QCOMPARE(list.visualItemRect(list.item(1)).height(), 30);
        list.grab();
        QVERIFY(drawn.contains(qMakePair(list.visualItemRect(list.item(1)).topLeft() + QPoint(2, 0), 1)));
    }
};

QTEST_MAIN(ScreenKitTest)
#include "tst_screenkit.moc"
