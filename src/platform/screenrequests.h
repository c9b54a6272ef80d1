#pragma once

#include <QString>
#include <QStringList>

// What an opener asks of another screen before showing it: run one of its
// handlers, show or hide one of its components, start or stop one of its
// timers. Screens are named as the navigator names them, components and
// handlers by their own names.
class ScreenRequests
{
public:
    virtual ~ScreenRequests() = default;
    virtual void call(const QString &screen, const QString &handler) = 0;
    // A handler that takes one whole number (a page, an item index). Requests
    // that cannot carry such a call leave it alone.
    virtual void callWith(const QString &screen, const QString &handler, int value)
    {
        Q_UNUSED(screen)
        Q_UNUSED(handler)
        Q_UNUSED(value)
    }
    virtual void setComponentVisible(const QString &screen, const QString &component, bool visible) = 0;
    virtual void clientAlign(const QString &screen, const QString &component) = 0;
    virtual void setTimerRunning(const QString &screen, const QString &timer, bool running) = 0;
};
