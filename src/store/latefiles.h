#pragma once

#include <QDir>
#include <QStringList>

struct GuideSettings;
class MessageSink;

// The files the guide reads only when one of its screens opens (the arts
// files, the degree profiles, the masters page, the family figures, the
// sounds and, when the maze game is off, those of its picture collections
// that are there) are looked
// at once at start: a damaged one would otherwise show up only as an empty
// or wrong screen much later. Each file that is missing or damaged is named;
// the start goes on, as the rest of the guide works without them.

// The names of those files that are missing or damaged, in a fixed order.
QStringList DamagedLateFiles(const QDir &folder, const GuideSettings &settings);

// Names the damaged late files, if any, in one message (box and standard
// error). Returns their names.
QStringList CheckLateFiles(MessageSink &sink, const QDir &folder, const GuideSettings &settings);

// The message naming damaged files.
QString damagedFilesMessage(const QStringList &names);
