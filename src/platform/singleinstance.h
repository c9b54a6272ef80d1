#pragma once

#include <QString>

// Only one copy of the guide runs at a time: an advisory lock (flock) on a
// file named after the program in the user's runtime folder /run/user/<uid>
// (or /tmp, with the user id in the name). The place depends on the user id
// only, so every copy of one user finds the same lock whatever its
// environment. The system drops the lock when its holder ends, however
// it ends, so a file left behind by a copy that died never blocks a start.
class SingleInstance
{
public:
    // `folder` empty: the user's lock place described above.
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this copy may run: it now holds the lock (taken once, kept
    // until destruction). False only when another copy holds it. When no lock
    // file can be made at all (no writable folder), the copy runs unchecked.
    bool tryAcquire();
    QString lockPath() const { return m_path; }

private:
    enum class Outcome { Held, HeldElsewhere, NoFile };
    Outcome lockAt(const QString &path);

    QString m_name;
    QString m_path;
    int m_fd = -1;
    bool m_held = false;
};
