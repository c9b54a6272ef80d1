#pragma once

#include "platform/navigation.h"
#include "screenkit/screencontext.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// Every screen of the guide by its name ("form0", "Form1", ... "Flomce").
// A screen is made by the factory registered under its name; names without a
// factory get a placeholder. Screens live until the registry is destroyed.
class ScreenRegistry : public Navigator
{
public:
    using Factory = std::function<QWidget *(ScreenContext &)>;

    ScreenRegistry() = default;
    ~ScreenRegistry() override;
    ScreenRegistry(const ScreenRegistry &) = delete;
    ScreenRegistry &operator=(const ScreenRegistry &) = delete;

    void setFactory(const QString &name, Factory factory);
    bool hasFactory(const QString &name) const { return m_factories.contains(name); }
    // Creates the screen once (later calls return the same widget).
    QWidget *create(const QString &name, ScreenContext &context);
    QWidget *screen(const QString &name) const;
    QStringList createdNames() const { return m_order; }

    void showScreen(const QString &name) override;
    void hideScreen(const QString &name) override;
    bool isScreenVisible(const QString &name) const override;

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_screens;
    QStringList m_order;
};

// The factories of the screens that exist so far; a real screen replaces its
// placeholder by registering here under its name. The dialog "Form4" is the
// real TForm4; its factory also hands it to `bindDialog`.
void registerScreens(ScreenRegistry &registry, const std::function<void(QWidget *)> &bindDialog);
