#pragma once

#include "platform/screenrequests.h"

class QWidget;

// Requests carried out on the top-level widgets of the application: a screen
// is the top-level widget with that object name, a component or timer its
// child of that name, a handler a slot or invokable method without
// arguments. What does not exist (a screen not built yet) is left alone.
class WidgetScreenRequests : public ScreenRequests
{
public:
    void call(const QString &screen, const QString &handler) override;
    void setComponentVisible(const QString &screen, const QString &component, bool visible) override;
    void clientAlign(const QString &screen, const QString &component) override;
    void setTimerRunning(const QString &screen, const QString &timer, bool running) override;

    static QWidget *findScreen(const QString &screen);
};
