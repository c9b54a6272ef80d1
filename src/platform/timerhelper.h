#pragma once

#include <QTimer>

// QTimer::start() restarts a running timer from zero; the screens' timers
// are switched on by several handlers and must keep their pace.
inline void startIfStopped(QTimer &timer)
{
    if (!timer.isActive())
        timer.start();
}

// Brings `timer` to the wanted state without restarting it when it runs.
inline void setTimerRunning(QTimer &timer, bool running)
{
    if (running)
        startIfStopped(timer);
    else
        timer.stop();
}
