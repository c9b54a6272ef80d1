#include "screenkit/widgetrequests.h"

#include "screenkit/deferredscreen.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTimer>
#include <QWidget>

QWidget *WidgetScreenRequests::findScreen(const QString &screen)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets)
        if (widget->objectName() == screen) {
            // Its components and handlers need its widgets.
            if (auto *deferred = dynamic_cast<DeferredScreen *>(widget))
                deferred->ensureBuilt();
            return widget;
        }
    return nullptr;
}

void WidgetScreenRequests::call(const QString &screen, const QString &handler)
{
    QWidget *widget = findScreen(screen);
    if (!widget)
        return;
    const QByteArray signature = handler.toLatin1() + "()";
    if (widget->metaObject()->indexOfMethod(signature.constData()) < 0)
        return;
    QMetaObject::invokeMethod(widget, handler.toLatin1().constData(), Qt::DirectConnection);
}

void WidgetScreenRequests::setComponentVisible(const QString &screen, const QString &component, bool visible)
{
    if (QWidget *widget = findScreen(screen))
        if (QWidget *child = widget->findChild<QWidget *>(component))
            child->setVisible(visible);
}

void WidgetScreenRequests::clientAlign(const QString &screen, const QString &component)
{
    if (QWidget *widget = findScreen(screen))
        if (QWidget *child = widget->findChild<QWidget *>(component))
            if (QWidget *parent = child->parentWidget())
                child->setGeometry(parent->rect());
}

void WidgetScreenRequests::setTimerRunning(const QString &screen, const QString &timer, bool running)
{
    QWidget *widget = findScreen(screen);
    if (!widget)
        return;
    QTimer *child = widget->findChild<QTimer *>(timer);
    if (!child)
        return;
    if (!running)
        child->stop();
    else if (!child->isActive())
        child->start();
}
