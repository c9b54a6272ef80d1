#include "platform/qtsounds.h"

#include "platform/datafiles.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer(const QString &folder)
    : m_folder(folder)
{
}

QtSoundPlayer::~QtSoundPlayer()
{
    qDeleteAll(m_effects);
}

void QtSoundPlayer::play(const QString &fileName)
{
    if (m_hasOutput < 0)
        m_hasOutput = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
    if (m_hasOutput == 0)
        return;

    QSoundEffect *effect = m_effects.value(fileName);
    if (!effect) {
        // Found like every other data file: "TECLA.WAV" is "tecla.wav".
        const QString path = datafiles::resolve(m_folder, fileName);
        if (path.isEmpty())
            return;
        const QFileInfo file(path);
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
        m_effects.insert(fileName, effect);
    }
    if (m_playing && m_playing != effect)
        m_playing->stop();
    effect->stop();
    effect->play();
    m_playing = effect;
}
