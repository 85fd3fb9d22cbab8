/*
 * Loads the sound and match speed choices from QSettings at construction, keeping the defaults for
 * anything missing or malformed. Each setter stores its value at once and emits the matching
 * signal. tickMilliseconds turns the speed into wall-clock milliseconds using kMatchSpeeds.
 */
#include "ui/Settings.h"

#include <QSettings>
#include <algorithm>

namespace {

const QString kSoundKey = QStringLiteral("sound/on");
const QString kVolumeKey = QStringLiteral("sound/volume");
const QString kSpeedKey = QStringLiteral("match/speed");

}  // namespace

GameSettings::GameSettings(QObject* parent) : QObject(parent) {
    const QSettings settings;
    const QString sound = settings.value(kSoundKey).toString();
    // Only the exact text false turns sound off; a missing key reads as empty, so sound stays on.
    m_soundOn = sound != QLatin1String("false");
    bool isNumber = false;
    // The value is read as text and parsed, so a stored 150 or abc leaves the default of 80.
    const int volume = settings.value(kVolumeKey).toString().toInt(&isNumber);
    if (isNumber && volume >= 0 && volume <= 100) {
        m_volume = volume;
    }
    const QString speed = settings.value(kSpeedKey).toString();
    for (const MatchSpeedChoice& choice : kMatchSpeeds) {
        // The speed is stored by caption and matched without regard to case, so quick selects
        // Quick; with no match it stays Normal.
        if (speed.compare(QLatin1String(choice.caption), Qt::CaseInsensitive) == 0) {
            m_speed = choice.speed;
        }
    }
}

void GameSettings::setSoundOn(bool on) {
    m_soundOn = on;
    QSettings().setValue(kSoundKey, on);
    emit soundChanged();
}

void GameSettings::setVolume(int volume) {
    m_volume = std::clamp(volume, 0, 100);
    QSettings().setValue(kVolumeKey, m_volume);
    emit soundChanged();
}

void GameSettings::setMatchSpeed(MatchSpeed speed) {
    m_speed = speed;
    for (const MatchSpeedChoice& choice : kMatchSpeeds) {
        if (choice.speed == speed) {
            QSettings().setValue(kSpeedKey, QString::fromLatin1(choice.caption));
        }
    }
    emit matchSpeedChanged();
}

int GameSettings::tickMilliseconds() const {
    // A positive fixed tick overrides the chosen speed; zero or less falls through to it.
    if (m_fixedTick > 0) {
        return m_fixedTick;
    }
    for (const MatchSpeedChoice& choice : kMatchSpeeds) {
        if (choice.speed == m_speed) {
            return choice.tickMilliseconds;
        }
    }
    return kMatchSpeeds.front().tickMilliseconds;
}
