#include "platform/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

static QString lockFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    return QDir::tempPath();
}

SingleInstance::SingleInstance(const QString &name, const QString &folder)
    : m_name(name)
    , m_path(QDir(folder.isEmpty() ? lockFolder() : folder).filePath(name + QStringLiteral(".lock")))
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // A running owner keeps the lock however old it is; only a dead owner's
    // lock is stale.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (m_held)
        return true;
    m_held = m_lock->tryLock(0);
    if (m_held || m_lock->error() == QLockFile::LockFailedError)
        return m_held;

    // The folder cannot hold a lock file: try the temporary folder.
    const QString fallback = QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock"));
    if (fallback != m_path) {
        m_path = fallback;
        m_lock = std::make_unique<QLockFile>(m_path);
        m_lock->setStaleLockTime(0);
        m_held = m_lock->tryLock(0);
        if (m_held || m_lock->error() == QLockFile::LockFailedError)
            return m_held;
    }
    // No lock can be made anywhere: refusing to start would be worse.
    return true;
}
