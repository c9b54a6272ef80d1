// The sound module: QSoundEffect behind SoundBackend. Linked with Qt
// Multimedia; the program itself is not.

#include "platform/soundbackend.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectBackend : public SoundBackend
{
public:
    ~EffectBackend() override { qDeleteAll(m_effects); }

    void prepare() override { hasOutput(); }

    void play(const QString &path) override
    {
        if (!hasOutput())
            return;
        QSoundEffect *effect = m_effects.value(path);
        if (!effect) {
            if (!QFileInfo(path).isFile())
                return;
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(path));
            m_effects.insert(path, effect);
        }
        if (m_playing && m_playing != effect)
            m_playing->stop();
        effect->stop();
        effect->play();
        m_playing = effect;
    }

private:
    bool hasOutput()
    {
        if (m_hasOutput < 0)
            m_hasOutput = QMediaDevices::audioOutputs().isEmpty() ? 0 : 1;
        return m_hasOutput == 1;
    }

    QHash<QString, QSoundEffect *> m_effects;
    QSoundEffect *m_playing = nullptr;
    int m_hasOutput = -1; // -1 not yet asked
};

} // namespace

extern "C" Q_DECL_EXPORT SoundBackend *tramvelSoundBackend1()
{
    return new EffectBackend;
}
