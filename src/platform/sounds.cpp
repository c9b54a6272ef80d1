#include "platform/sounds.h"

void PlayKeyClick(SoundPlayer &player, bool flag)
{
    if (flag)
        player.play(QStringLiteral("tecla.wav"));
}

void PlayMotorSound(SoundPlayer &player, bool flag)
{
    if (flag)
        player.play(QStringLiteral("motor.wav"));
}
