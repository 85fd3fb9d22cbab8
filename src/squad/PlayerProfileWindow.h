#pragma once

#include <vector>

#include "squad/PlayerProfile.h"
#include "ui/GameWindow.h"

class QLabel;

// The player profile: a card with the lad's portrait, details, figures and ratings.
class PlayerProfileWindow final : public GameWindow {
    Q_OBJECT

  public:
    PlayerProfileWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    PlayerProfile m_profile;
    QLabel* m_name = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_mood = nullptr;
    std::vector<QLabel*> m_details;
    std::vector<QLabel*> m_ratings;
};
