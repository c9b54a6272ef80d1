#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lock's place comes from the user id alone, never from the environment:
// two copies started with different XDG_RUNTIME_DIR or TMPDIR must still
// meet at the same file. The user's own runtime folder when the system made
// one, else the shared temporary folder with the user id in the file name.
QString userRuntimeFolder()
{
    const QString folder = QStringLiteral("/run/user/%1").arg(::getuid());
    struct stat st;
    const QByteArray native = QFile::encodeName(folder);
    if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
        return folder;
    return QString();
}

QString sharedTempLockPath(const QString &name)
{
    return QStringLiteral("/tmp/%1.%2.lock").arg(name).arg(::getuid());
}

QString defaultLockPath(const QString &name)
{
    const QString runtime = userRuntimeFolder();
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(name + QStringLiteral(".lock"));
    return sharedTempLockPath(name);
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder)
    : m_name(name)
    , m_path(folder.isEmpty() ? defaultLockPath(name)
                              : QDir(folder).filePath(name + QStringLiteral(".lock")))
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
    // In a shared folder another user could have made the file first (and
    // hold its lock to keep us from starting): only our own file counts.
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Outcome::NoFile;
    }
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
    const QString fallback = sharedTempLockPath(m_name);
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
