// The reference of the start-up benchmark: a bare Qt Widgets program that
// shows one 1024x768 window (the probe reports its first paint and ends it).

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1024, 768);
    window.show();
    return app.exec();
}
