#pragma once

#include <array>

#include "squad/TeamTalk.h"
#include "ui/GameWindow.h"

class QComboBox;
class QLabel;

// The team talk: six instructions in three rows of two, the formation, Default and
// Continue.
class TeamTalkWindow final : public GameWindow {
    Q_OBJECT

  public:
    TeamTalkWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    TeamTalk m_talk;
    std::array<QComboBox*, kTalkLists> m_lists{};
    QLabel* m_formation = nullptr;
};
