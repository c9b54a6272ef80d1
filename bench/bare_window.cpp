// The reference of the start-up benchmark: a bare Qt Widgets program that
// shows one 1024x768 window and ends once it has been painted.

#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaintReporter reporter(QSize(1024, 768));
    QWidget window;
    window.setFixedSize(1024, 768);
    reporter.arm();
    window.show();
    return app.exec();
}
