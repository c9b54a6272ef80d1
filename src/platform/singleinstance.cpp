#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user's own runtime folder under `root`, when the system made one;
// else empty.
QString userRuntimeFolder(const QString &root)
{
    const QString folder = QDir(root).filePath(QString::number(::getuid()));
    struct stat st;
    const QByteArray native = QFile::encodeName(folder);
    if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
        return folder;
    return QString();
}

QString sharedLockPath(const QString &root, const QString &name)
{
    return QDir(root).filePath(QStringLiteral("%1.%2.lock").arg(name).arg(::getuid()));
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder)
    : m_name(name)
    , m_path(folder.isEmpty() ? sharedLockPath(Roots{}.shared, name)
                              : QDir(folder).filePath(name + QStringLiteral(".lock")))
    , m_userPlaces(folder.isEmpty())
{
}

SingleInstance::SingleInstance(const QString &name, const Roots &roots)
    : m_name(name)
    , m_path(sharedLockPath(roots.shared, name))
    , m_userPlaces(true)
    , m_roots(roots)
{
}

SingleInstance::~SingleInstance()
{
    // Closing the descriptors releases the locks; the files stay, as removing
    // one could race with a copy that has just opened it.
    for (const int fd : std::as_const(m_fds))
        ::close(fd);
}

SingleInstance::Outcome SingleInstance::lockAt(const QString &path, int *fdOut)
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
    *fdOut = fd;
    return Outcome::Held;
}

bool SingleInstance::acquireFolder()
{
    // Where the folder cannot hold a lock file, the temporary folder is tried.
    QStringList places{m_path};
    const QString fallback = sharedLockPath(m_roots.shared, m_name);
    if (fallback != m_path)
        places.append(fallback);
    for (const QString &path : places) {
        m_path = path;
        int fd = -1;
        switch (lockAt(path, &fd)) {
        case Outcome::Held:
            m_fds.append(fd);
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

bool SingleInstance::acquireUserPlaces()
{
    // Every place that exists now is locked: a copy started when the runtime
    // folder did not exist holds the /tmp file, one started when it did holds
    // both, so any two copies meet at one of them.
    QStringList places{sharedLockPath(m_roots.shared, m_name)};
    const QString runtime = userRuntimeFolder(m_roots.runtime);
    if (!runtime.isEmpty())
        places.append(QDir(runtime).filePath(m_name + QStringLiteral(".lock")));
    QList<int> held;
    QString firstHeld;
    for (const QString &path : std::as_const(places)) {
        int fd = -1;
        switch (lockAt(path, &fd)) {
        case Outcome::Held:
            held.append(fd);
            if (firstHeld.isEmpty())
                firstHeld = path;
            break;
        case Outcome::HeldElsewhere:
            for (const int f : std::as_const(held))
                ::close(f);
            m_path = path;
            return false;
        case Outcome::NoFile:
            break;
        }
    }
    // No lock can be made anywhere: refusing to start would be worse.
    if (held.isEmpty())
        return true;
    m_fds = held;
    m_path = firstHeld;
    return m_held = true;
}

bool SingleInstance::tryAcquire()
{
    if (m_held)
        return true;
    return m_userPlaces ? acquireUserPlaces() : acquireFolder();
}
