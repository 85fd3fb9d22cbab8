#pragma once

#include <array>

#include "prematch/Clubinfo.h"
#include "ui/GameWindow.h"

class QLabel;

// The opposition squad as a table, with the home and away strips beside it.
class ClubinfoWindow final : public GameWindow {
    Q_OBJECT

  public:
    ClubinfoWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    Clubinfo m_squad;
    // Per row 1..12: name, age, position, appearances, goals.
    std::array<std::array<QLabel*, 5>, 13> m_cells{};
    QLabel* m_homeStrip = nullptr;
    QLabel* m_awayStrip = nullptr;
};
