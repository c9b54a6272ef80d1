#pragma once

class QString;

// A fault in the program itself, never in the pupil's input or the data: a
// screen, component, timer or handler asked for by a name that does not
// exist. It is written to standard error as one line; a debug build stops
// there.
void reportProgramError(const QString &message);
