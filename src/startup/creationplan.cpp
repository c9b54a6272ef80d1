#include "startup/creationplan.h"

#include "screenkit/screennames.h"

QList<CreationStep> creationPlan(bool animationMode)
{
    QList<CreationStep> plan;
    if (animationMode)
        plan.append({screens::Maze, -1, false});
    plan.append({screens::Menu, -1, false});

    const struct
    {
        QLatin1String name;
        int progress;
        bool check;
    } rest[] = {
        {screens::UniversityAccess, 10, false},
        {screens::Statistics, -1, true},
        {screens::Degrees, 20, false},
        {screens::HigherTraining, -1, true},
        {screens::Counsel, 30, false},
        {screens::Itineraries, -1, true},
        {screens::Assistant, 40, true},
        {screens::Intermediate, 50, true},
        {screens::YesNo, 60, true},
        {screens::InitialTraining, 70, true},
        {screens::Certificates, 80, true},
        {screens::Professions, 90, true},
        {screens::Catalogue, 100, false},
        {screens::StarMap, -1, false},
        {screens::Lomce, -1, true},
    };
    for (const auto &step : rest)
        plan.append({QString(step.name), step.progress, step.check});
    return plan;
}

bool runCreationPlan(const QList<CreationStep> &plan, ScreenCreator &creator, const std::function<bool()> &abortStart)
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
