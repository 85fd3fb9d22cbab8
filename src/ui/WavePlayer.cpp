#include "ui/WavePlayer.h"

#include <QAudio>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "ui/Settings.h"

WavePlayer::WavePlayer(const QString& dataPath, const GameSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {
    const QDir dir(dataPath);
    for (int i = 0; i < kCueCount; ++i) {
        const std::string_view name = cueFileName(static_cast<Cue>(i));
        const QString path = dir.filePath(QString::fromLatin1(name.data(), qsizetype(name.size())));
        if (!QFileInfo(path).isFile()) {
            continue;
        }
        auto* effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
        m_effects[static_cast<std::size_t>(i)] = effect;
    }
    applySettings();
    connect(&settings, &GameSettings::soundChanged, this, &WavePlayer::applySettings);
}

void WavePlayer::applySettings() {
    // The player hears loudness on a logarithmic scale; the sound system takes it linear.
    const float volume =
        QAudio::convertVolume(static_cast<float>(m_settings.volume()) / 100.0f,
                              QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    for (QSoundEffect* effect : m_effects) {
        if (effect != nullptr) {
            effect->setVolume(volume);
            if (!m_settings.soundOn()) {
                effect->stop();
            }
        }
    }
}

void WavePlayer::play(Cue cue) {
    QSoundEffect* effect = m_effects[static_cast<std::size_t>(cue)];
    if (!m_settings.soundOn() || effect == nullptr || effect->status() == QSoundEffect::Error) {
        return;
    }
    // A new cue cuts off whatever is still playing, as a refusal cuts off the click.
    for (QSoundEffect* other : m_effects) {
        if (other != nullptr && other->isPlaying()) {
            other->stop();
        }
    }
    effect->play();
}
