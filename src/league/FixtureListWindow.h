#pragma once

#include <array>

#include "league/FixtureList.h"
#include "ui/GameWindow.h"

class QLabel;

// The season's eighteen fixtures in two columns of nine, each with its score.
class FixtureListWindow final : public GameWindow {
    Q_OBJECT

  public:
    FixtureListWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    FixtureList m_list;
    QLabel* m_firstHalf = nullptr;
    QLabel* m_secondHalf = nullptr;
    std::array<QWidget*, 19> m_line{};
    std::array<QLabel*, 19> m_opponent{};
    std::array<QLabel*, 19> m_result{};
};
