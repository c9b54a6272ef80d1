#pragma once

#include <QList>
#include <QString>

#include <functional>

// One tick of a help panel's timer: what the panel shows now.
struct HelpTick
{
    bool stop = false; // past the last step: the timer stops, nothing new is shown
    int line = 0;      // 1..n: LabelAyu<line> takes `text`; 0: no line this tick
    QString text;
    bool click = false; // play the key click
    int frame = -1;     // frame of the guide figure to show; -1: the figure stays
};

// The lines of a help panel shown one per timer tick, with the guide figure
// turning a frame and a key click per line. The step counter lives outside
// (some screens share one counter), so the sequence itself is a plain value.
class HelpSequence
{
public:
    struct Step
    {
        int line = 0;
        QString text;
        bool click = false;
        int frame = -1;
    };

    HelpSequence() = default;
    explicit HelpSequence(QList<Step> steps)
        : m_steps(std::move(steps))
    {
    }

    int length() const { return int(m_steps.size()); }

    // Advances `counter` and returns its step. Past the last step, or from a
    // counter that is below zero, the sequence stops and the counter returns
    // to 0, so that the next tick starts again from the first step.
    HelpTick tick(int &counter) const;

    // Step n (1-based) writes line n, with a click and frame n - 1; a step
    // with empty text clicks only when `clickOnEmpty`.
    static HelpSequence lines(const QStringList &texts, bool clickOnEmpty);

private:
    QList<Step> m_steps;
};
