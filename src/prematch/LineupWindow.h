#pragma once

#include <array>

#include "prematch/Lineup.h"
#include "ui/GameWindow.h"

class QLabel;

// Match day: the two team sheets facing each other, then kick-off.
class LineupWindow final : public GameWindow {
    Q_OBJECT

  public:
    LineupWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    Lineup m_lineup;
    QLabel* m_homeTeam = nullptr;
    QLabel* m_awayTeam = nullptr;
    std::array<QLabel*, 10> m_homeName{};
    std::array<QLabel*, 10> m_awayName{};
    QLabel* m_homeCoach = nullptr;
    QLabel* m_awayCoach = nullptr;
};
