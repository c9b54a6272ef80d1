#pragma once

#include <QString>

// Starts the guide found in the folder "tramvel13_14" below `startFolder`,
// with that folder as its working folder and no arguments, without waiting
// for it and without a shell. False when it could not be started.
bool launchGuide(const QString &startFolder);
