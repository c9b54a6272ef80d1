// Both programs of the start-up benchmark report the moment their first
// window has been painted: the monotonic clock, in nanoseconds, on one line of
// standard output. The parent subtracts its own clock at the spawn.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

class FirstPaintReporter : public QObject
{
public:
    // Reports the first paint of a shown top-level widget of `size` once
    // `armed()` says so; then ends the program.
    explicit FirstPaintReporter(QSize size) : m_size(size) { qApp->installEventFilter(this); }

    void arm() { m_armed = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_armed && !m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget *window = static_cast<QWidget *>(watched)->window();
            if (window->isVisible() && window->size() == m_size) {
                m_seen = true;
                // Runs after the whole window has been painted and flushed.
                QTimer::singleShot(0, qApp, [] {
                    timespec ts{};
                    clock_gettime(CLOCK_MONOTONIC, &ts);
                    std::printf("%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            }
        }
        return false;
    }

private:
    QSize m_size;
    bool m_armed = false;
    bool m_seen = false;
};

// The reference: one bare 1024x768 window, reported when painted.
inline int showBareWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaintReporter reporter(QSize(1024, 768));
    QWidget window;
    window.setFixedSize(1024, 768);
    reporter.arm();
    window.show();
    return app.exec();
}
