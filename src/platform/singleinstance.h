#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Only one copy of the guide runs at a time: a lock file named after the
// program in the user's runtime folder (or the temporary folder). A lock left
// behind by a copy that died is taken over.
class SingleInstance
{
public:
    // `folder` empty: the runtime folder, else the temporary folder.
    explicit SingleInstance(const QString &name, const QString &folder = QString());
    ~SingleInstance();

    // True when this copy may run: it now holds the lock (taken once, kept
    // until destruction). False only when another copy holds it. When no lock
    // file can be made at all (no writable folder), the copy runs unchecked.
    bool tryAcquire();
    QString lockPath() const { return m_path; }

private:
    QString m_name;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
