/*
 * Resolves each cue's file path when constructed, but leaves checking the files and connecting the
 * output to open(). open() runs its work at most once, whether the application calls it or the
 * first play() does. play() reads the settings on every call, so a volume change takes effect from
 * the next cue. Turning the sound off reaches applySettings through the settings' signal and stops
 * the cue that is sounding.
 */
#include "ui/WavePlayer.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "ui/Settings.h"

WavePlayer::WavePlayer(const QString& dataPath, const GameSettings& settings,
                       std::unique_ptr<SoundOutput> output, QObject* parent)
    : QObject(parent), m_settings(settings), m_output(std::move(output)) {
    const QDir dir(dataPath);
    for (int i = 0; i < kCueCount; ++i) {
        const std::string_view name = cueFileName(static_cast<Cue>(i));
        // Paths are only joined here; open() later clears the ones whose file does not exist.
        m_files[static_cast<std::size_t>(i)] =
            dir.filePath(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    connect(&settings, &GameSettings::soundChanged, this, &WavePlayer::applySettings);
}

void WavePlayer::open() {
    // m_tried is set before the attempt, so a failed open is never retried and the game stays
    // silent.
    if (m_tried) {
        return;
    }
    m_tried = true;
    for (QString& file : m_files) {
        if (!QFileInfo(file).isFile()) {
            file.clear();
        }
    }
    m_open = m_output->open();
    if (!m_open) {
        return;
    }
    for (int i = 0; i < kCueCount; ++i) {
        if (!m_files[static_cast<std::size_t>(i)].isEmpty()) {
            m_output->prepare(i, m_files[static_cast<std::size_t>(i)]);
        }
    }
}

double WavePlayer::decibelsFor(int volume) {
    if (volume <= 0) {
        return -90.0;  // as good as silent
    }
    // A volume above 100 is clamped to 100. Traced: 100 gives 0 dB, 50 gives about -10 dB and 25
    // about -20 dB.
    return 33.2 * std::log10(std::min(volume, 100) / 100.0);
}

void WavePlayer::applySettings() {
    if (!m_settings.soundOn() && m_open) {
        m_output->stop();
    }
}

void WavePlayer::play(Cue cue) {
    if (!m_settings.soundOn()) {
        return;
    }
    open();
    const QString& file = m_files[static_cast<std::size_t>(cue)];
    if (!m_open || file.isEmpty()) {
        return;
    }
    // The current cue is stopped first, so a new cue always cuts off the one sounding.
    m_output->stop();
    m_output->play(static_cast<int>(cue), file, decibelsFor(m_settings.volume()));
}
