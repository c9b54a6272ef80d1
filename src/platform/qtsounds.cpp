#include "platform/qtsounds.h"

#include "platform/datafiles.h"
#include "platform/moduleloader.h"
#include "platform/soundbackend.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

QtSoundPlayer::QtSoundPlayer(const QString &folder)
    : QtSoundPlayer(folder, QString())
{
}

QtSoundPlayer::QtSoundPlayer(const QString &folder, const QString &modulePath)
    : m_folder(folder)
    , m_modulePath(modulePath)
{
}

// The module's code stays loaded after the backend is gone: Qt Multimedia
// may keep threads of its own until the process ends.
QtSoundPlayer::~QtSoundPlayer() = default;

SoundBackend *QtSoundPlayer::backend()
{
    if (m_loadTried)
        return m_backend.get();
    m_loadTried = true;

    const QString path = !m_modulePath.isEmpty() ? m_modulePath : moduleloader::besideProgram(kModuleFileName);
    QString problem;
    auto factory =
        reinterpret_cast<SoundBackendFactory>(moduleloader::resolve(path, kSoundBackendEntry, "sound", &problem));
    if (factory) {
        if (SoundBackend *made = factory())
            m_backend.reset(made);
        else
            problem = QStringLiteral("%1 gave no sound backend").arg(path);
    }
    if (!m_backend)
        QTextStream(stderr) << "tramvel13_14: sounds are off: " << problem << "\n";
    return m_backend.get();
}

bool QtSoundPlayer::prepare()
{
    SoundBackend *sounds = backend();
    if (sounds)
        sounds->prepare();
    return sounds != nullptr;
}

void QtSoundPlayer::warningBeep()
{
    QApplication::beep();
}

void QtSoundPlayer::play(const QString &fileName)
{
    // Found like every other data file: "TECLA.WAV" is "tecla.wav".
    const QString path = datafiles::resolve(m_folder, fileName);
    if (path.isEmpty())
        return;
    if (SoundBackend *sounds = backend())
        sounds->play(QFileInfo(path).absoluteFilePath());
}
