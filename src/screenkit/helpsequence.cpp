#include "screenkit/helpsequence.h"

HelpTick HelpSequence::tick(int &counter) const
{
    HelpTick tick;
    ++counter;
    if (counter < 1 || counter > length()) {
        counter = 0;
        tick.stop = true;
        return tick;
    }
    const Step &step = m_steps.at(counter - 1);
    tick.line = step.line;
    tick.text = step.text;
    tick.click = step.click;
    tick.frame = step.frame;
    return tick;
}

HelpSequence HelpSequence::lines(const QStringList &texts, bool clickOnEmpty)
{
    QList<Step> steps;
    for (int i = 0; i < texts.size(); ++i)
        steps.append({i + 1, texts.at(i), clickOnEmpty || !texts.at(i).isEmpty(), i});
    return HelpSequence(std::move(steps));
}
