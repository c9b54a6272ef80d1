#pragma once

#include <QString>

// What the sound module offers the program. The module is a library of its
// own, loaded the first time a sound is needed (or warmed up after the home
// screen shows), so that Qt Multimedia and the audio libraries it pulls in
// cost nothing at start-up.
class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    // Opens the audio output ahead of the first sound.
    virtual void prepare() = 0;
    // Plays the WAV file at the absolute `path` without waiting; a sound
    // already playing is stopped. Silent without an audio output or a
    // readable file.
    virtual void play(const QString &path) = 0;
};

// The module's only exported function, `SoundBackend *tramvelSoundBackend1()`.
// The number changes with SoundBackend, so that a module left over from
// another build is refused instead of called through the wrong layout.
inline constexpr char kSoundBackendEntry[] = "tramvelSoundBackend1";
using SoundBackendFactory = SoundBackend *(*)();
