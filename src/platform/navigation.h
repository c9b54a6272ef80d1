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
