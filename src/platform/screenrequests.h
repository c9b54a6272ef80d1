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

class RecordingScreenRequests : public ScreenRequests
{
public:
    QStringList calls;   // "call:Form1.botinformacionClick", "call:Form6.ShowInfoPage(2)", "visible:Form8.PanelFP=1", ...
    void call(const QString &screen, const QString &handler) override
    {
        calls.append(QStringLiteral("call:%1.%2").arg(screen, handler));
    }
    void callWith(const QString &screen, const QString &handler, int value) override
    {
        calls.append(QStringLiteral("call:%1.%2(%3)").arg(screen, handler).arg(value));
    }
    void setComponentVisible(const QString &screen, const QString &component, bool visible) override
    {
        calls.append(QStringLiteral("visible:%1.%2=%3").arg(screen, component).arg(int(visible)));
    }
    void clientAlign(const QString &screen, const QString &component) override
    {
        calls.append(QStringLiteral("align:%1.%2").arg(screen, component));
    }
    void setTimerRunning(const QString &screen, const QString &timer, bool running) override
    {
        calls.append(QStringLiteral("timer:%1.%2=%3").arg(screen, timer).arg(int(running)));
    }
};
