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

    // True when this copy now holds the lock (taken once, kept until destruction).
    bool tryAcquire();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
