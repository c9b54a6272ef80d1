#pragma once

#include <QList>
#include <QString>

#include <functional>

// The order in which the program body creates its screens, with the splash
// progress set before each group and the AbortStart check after it. The order
// carries data: a screen's creation loads tables that later screens read.
struct CreationStep
{
    QString screen;     // registered name, e.g. "Form1"
    int progressBefore; // splash value set before this screen, -1 for none
    bool checkAfter;    // end the start when AbortStart is set afterwards
};

QList<CreationStep> creationPlan(bool animationMode);

// What running the plan needs from the program: create one screen (which
// loads its group of tables first) and move the splash's bar.
class ScreenCreator
{
public:
    virtual ~ScreenCreator() = default;
    virtual void createScreen(const QString &name) = 0;
    virtual void setProgress(int value) = 0;
};

// Runs the plan; `abortStart` is read after each checked group. Returns false
// when the start must end (no later screen is created).
bool runCreationPlan(const QList<CreationStep> &plan, ScreenCreator &creator, const std::function<bool()> &abortStart);
