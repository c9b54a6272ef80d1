#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
{
}

SingleInstance::~SingleInstance()
{
    // Closing the descriptor releases the lock; the file stays, as removing
    // it could race with a copy that has just opened it.
    if (m_fd >= 0)
        ::close(m_fd);
}

SingleInstance::Outcome SingleInstance::lockAt(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Outcome::NoFile;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Outcome::HeldElsewhere : Outcome::NoFile;
    }
    m_fd = fd;
    return Outcome::Held;
}

bool SingleInstance::tryAcquire()
{
    if (m_held)
        return true;
    // Where the folder cannot hold a lock file, the temporary folder is tried.
    QStringList places{m_path};
    const QString fallback = QDir(QDir::tempPath()).filePath(m_name + QStringLiteral(".lock"));
    if (fallback != m_path)
        places.append(fallback);
    for (const QString &path : places) {
        m_path = path;
        switch (lockAt(path)) {
        case Outcome::Held:
            return m_held = true;
        case Outcome::HeldElsewhere:
            return false;
        case Outcome::NoFile:
            break;
        }
    }
    // No lock can be made anywhere: refusing to start would be worse.
    return true;
}
