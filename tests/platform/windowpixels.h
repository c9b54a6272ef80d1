#pragma once

#include <QBackingStore>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <QWidget>

// Pixels of windows in tests of how labels repaint.

// A window painted with a gradient, so that what lies under a label differs
// from pixel to pixel.
class GradientWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(rect(), gradient);
    }
};

// What the window shows: its backing store, as the window system gets it.
inline QImage shown(QWidget &window)
{
    QPaintDevice *device = window.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return static_cast<const QImage *>(device)->copy();
}

// Text blended over a backdrop kept opaque may round its edge pixels one
// step apart from text blended over the panels themselves: no eye sees it.
inline bool looksAlike(const QImage &a, const QImage &b)
{
    if (a.isNull() || a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 || qAbs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    }
    return true;
}

// A window and its twin given the same place and shown; whether both are
// exposed.
inline bool showTwins(QWidget &window, QWidget &twin, const QRect &geometry)
{
    for (QWidget *w : {&window, &twin}) {
        w->setGeometry(geometry);
        w->show();
    }
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowExposed(&twin);
}
