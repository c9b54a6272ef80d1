#pragma once

#include "screenkit/deferredscreen.h"
#include "screenkit/screenkit.h"

#include <QHash>
#include <QString>
#include <QWidget>

// A screen window whose widgets are built when it is first shown or one of
// its named components is asked for.
class DeferredWindow : public QWidget, public DeferredScreen
{
public:
    explicit DeferredWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {})
        : QWidget(parent, flags)
    {
    }

    // The component of that name, the widgets built first; null if none.
    QWidget *component(const QString &name) const
    {
        const_cast<DeferredWindow *>(this)->ensureBuilt();
        return m_components.value(name);
    }

    void setVisible(bool visible) override
    {
        if (visible)
            ensureBuilt();
        QWidget::setVisible(visible);
    }

protected:
    // A child object named `name`; widgets are listed among the components.
    template <typename T> T *make(const QString &name, QWidget *parent)
    {
        return screenkit::makeComponent<T>(m_components, name, parent);
    }

    QHash<QString, QWidget *> m_components;
};
