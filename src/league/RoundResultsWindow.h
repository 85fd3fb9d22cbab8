#pragma once

#include <array>

#include "league/RoundResults.h"
#include "ui/GameWindow.h"

class QLabel;

// The round's five results on alternating bands, the own match at the foot.
class RoundResultsWindow final : public GameWindow {
    Q_OBJECT

  public:
    RoundResultsWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    RoundResults m_results;
    QLabel* m_heading = nullptr;
    std::array<QWidget*, 6> m_band{};
    std::array<QLabel*, 6> m_home{};
    std::array<QLabel*, 6> m_homeScore{};
    std::array<QLabel*, 6> m_awayScore{};
    std::array<QLabel*, 6> m_away{};
    QLabel* m_notFound = nullptr;
};
