#pragma once

#include "platform/sounds.h"

#include <QDir>
#include <QHash>

class QSoundEffect;

// Plays WAV files of the guide's folder with QSoundEffect. Silent when the
// machine has no audio output or the file is missing.
class QtSoundPlayer : public SoundPlayer
{
public:
    explicit QtSoundPlayer(const QString &folder);
    ~QtSoundPlayer() override;
    void play(const QString &fileName) override;

private:
    QDir m_folder;
    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
    int m_hasOutput = -1;   // -1 not yet asked
};
