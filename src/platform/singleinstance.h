#pragma once

#include <QList>
#include <QString>

// Only one copy of the guide runs at a time: an advisory lock (flock) on a
// file named after the program in /tmp, with the user id in the name, and
// also in the user's runtime folder /run/user/<uid> when that exists. A copy
// runs only when it holds every one of those it can make: whichever of the
// folders exists at each start, two copies of one user always meet at the
// /tmp file. The places depend on the user id only, never on the
// environment. The system drops the lock when its holder ends, however it
// ends, so a file left behind by a copy that died never blocks a start.
class SingleInstance
{
public:
    // The folders the user's lock places are made in.
    struct Roots
    {
        QString shared = QStringLiteral("/tmp");       // <name>.<uid>.lock
        QString runtime = QStringLiteral("/run/user"); // <uid>/<name>.lock
    };

    // `folder` empty: the user's lock places described above; otherwise
    // the one file `folder`/<name>.lock (or /tmp's when that cannot be made).
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    // The user's lock places, made in other folders than the system's.
    SingleInstance(const QString &name, const Roots &roots);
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
    Outcome lockAt(const QString &path, int *fd);
    bool acquireFolder();
    bool acquireUserPlaces();

    QString m_name;
    QString m_path;
    bool m_userPlaces = false;
    Roots m_roots;
    QList<int> m_fds;
    bool m_held = false;
};
