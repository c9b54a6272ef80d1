#pragma once

#include <QString>

#include <functional>

// The guide's folder for a launcher lying in `launcherFolder`: the folder
// "tramvel13_14" beside it (the launcher at the top of a distribution
// medium), or the launcher's own folder (an installation, where it lies next
// to the guide's program). Empty when neither holds the guide's program.
QString findGuideFolder(const QString &launcherFolder);

// Starts the guide's program "tramvel13_14" in `guideFolder`, with that
// folder as its working folder and no arguments, without waiting for it and
// without a shell. False when it could not be started.
bool launchGuide(const QString &guideFolder);

// Acceso_al_Tramvel's work: finds the guide from the launcher's folder and
// starts it. When there is no guide or it does not start, `tell` gets the
// message for the user and the result is 1; otherwise 0.
int runLauncher(const QString &launcherFolder, const std::function<void(const QString &)> &tell);
