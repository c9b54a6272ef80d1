#pragma once

#include <QList>
#include <QString>

// Showing and hiding screens by their registered names ("form0", "Form1", ...).
class Navigator
{
public:
    virtual ~Navigator() = default;
    virtual void showScreen(const QString &name) = 0;
    virtual void hideScreen(const QString &name) = 0;
    virtual bool isScreenVisible(const QString &name) const = 0;
};

class RecordingNavigator : public Navigator
{
public:
    QList<QString> calls;   // "show:Form1", "hide:form0"
    QList<QString> visible;
    void showScreen(const QString &name) override
    {
        calls.append(QStringLiteral("show:") + name);
        if (!visible.contains(name))
            visible.append(name);
    }
    void hideScreen(const QString &name) override
    {
        calls.append(QStringLiteral("hide:") + name);
        visible.removeAll(name);
    }
    bool isScreenVisible(const QString &name) const override { return visible.contains(name); }
};
