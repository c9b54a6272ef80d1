#include "startup/creationplan.h"

QList<CreationStep> creationPlan(bool animationMode)
{
    QList<CreationStep> plan;
    if (animationMode)
        plan.append({QStringLiteral("form9"), -1, false});
    plan.append({QStringLiteral("form0"), -1, false});

    const struct { const char *name; int progress; bool check; } rest[] = {
        {"Form6", 10, false}, {"Estadisticas", -1, true},
        {"Form1", 20, false}, {"Form8", -1, true},
        {"FormCon", 30, false}, {"Form2", -1, true},
        {"Form5", 40, true},
        {"Form3", 50, true},
        {"Form4", 60, true},
        {"FIniPro", 70, true},
        {"Certifica", 80, true},
        {"profe", 90, true},
        {"FormCat", 100, false}, {"Form7", -1, false}, {"Flomce", -1, true},
    };
    for (const auto &step : rest)
        plan.append({QString::fromLatin1(step.name), step.progress, step.check});
    return plan;
}

bool runCreationPlan(const QList<CreationStep> &plan, ScreenCreator &creator,
                     const std::function<bool()> &abortStart)
{
    for (const CreationStep &step : plan) {
        if (step.progressBefore >= 0)
            creator.setProgress(step.progressBefore);
        creator.createScreen(step.screen);
        if (step.checkAfter && abortStart())
            return false;
    }
    return true;
}
