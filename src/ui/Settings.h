#pragma once

#include <QObject>
#include <array>

// How fast the match runs on the wall clock. The match itself is the same at any speed.
enum class MatchSpeed { Normal, Quick, Fast };

struct MatchSpeedChoice {
    MatchSpeed speed;
    const char* caption;
    int tickMilliseconds;  // how long a second of the match lasts
};

inline constexpr std::array<MatchSpeedChoice, 3> kMatchSpeeds = {{
    {MatchSpeed::Normal, "Normal", 1000},
    {MatchSpeed::Quick, "Quick", 500},
    {MatchSpeed::Fast, "Fast", 200},
}};

// The player's choices of sound and match speed, kept between runs. What comes back from
// the settings file is checked: anything out of place gives the default.
class GameSettings final : public QObject {
    Q_OBJECT

  public:
    explicit GameSettings(QObject* parent = nullptr);

    bool soundOn() const { return m_soundOn; }
    int volume() const { return m_volume; }  // 0..100, as the player hears it
    MatchSpeed matchSpeed() const { return m_speed; }

    void setSoundOn(bool on);
    void setVolume(int volume);
    void setMatchSpeed(MatchSpeed speed);

    // A second of the match on the wall clock: the chosen speed's, unless a fixed tick
    // has been asked for (tools and tests).
    int tickMilliseconds() const;
    void setFixedTick(int milliseconds) { m_fixedTick = milliseconds; }

  signals:
    void soundChanged();
    void matchSpeedChanged();

  private:
    bool m_soundOn = true;
    int m_volume = 80;
    MatchSpeed m_speed = MatchSpeed::Normal;
    int m_fixedTick = 0;
};
