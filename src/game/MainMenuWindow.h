#pragma once

#include "game/MainMenu.h"
#include "ui/GameWindow.h"

class QLabel;
class QPushButton;

// The main menu: the squad, match day, the league table and the trialists.
class MainMenuWindow final : public GameWindow {
    Q_OBJECT

  public:
    MainMenuWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    MainMenu m_menu;
    QLabel* m_picture = nullptr;
    QPushButton* m_sundayMorning = nullptr;
};
