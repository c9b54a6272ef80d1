#pragma once

#include <QList>
#include <QString>

// Sound playing seam. The real player (platform/qtsounds.h) uses Qt
// Multimedia and stays silent when there is no audio output or no file.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Plays a file of the guide's folder; a sound already playing is replaced.
    virtual void play(const QString &fileName) = 0;
    // The system's warning beep (the exclamation sound).
    virtual void warningBeep() { }
};

// The key click of the help balloons ("tecla.wav"), when `flag` is true.
// It is played without blocking the GUI thread: the help timers pace the lines.
void PlayKeyClick(SoundPlayer &player, bool flag);
// The helicopter motor ("motor.wav"), started without waiting, when `flag` is true.
void PlayMotorSound(SoundPlayer &player, bool flag);
