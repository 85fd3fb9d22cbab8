/*
 * Declares the club directory window, which owns its ClubDetails model. Its label arrays have
 * eleven slots so that club numbers index them directly, with slot 0 left null.
 */
#pragma once

#include <array>

#include "prematch/ClubDetails.h"
#include "ui/GameWindow.h"

class QLabel;
class QPushButton;

// The club directory: a three-column table of the league's ten clubs.
class ClubDetailsWindow final : public GameWindow {
    Q_OBJECT

  public:
    ClubDetailsWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    ClubDetails m_details;
    std::array<QLabel*, 11> m_team{};
    std::array<QLabel*, 11> m_sponsor{};
    std::array<QLabel*, 11> m_coach{};
    QLabel* m_message = nullptr;
    QPushButton* m_ownTeam = nullptr;
    QPushButton* m_oppSquad = nullptr;
};
