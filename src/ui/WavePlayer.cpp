#include "ui/WavePlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

WavePlayer::WavePlayer(const QString& dataPath, QObject* parent) : QObject(parent) {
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
}

void WavePlayer::play(Cue cue) {
    QSoundEffect* effect = m_effects[static_cast<std::size_t>(cue)];
    if (effect == nullptr || effect->status() == QSoundEffect::Error) {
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
