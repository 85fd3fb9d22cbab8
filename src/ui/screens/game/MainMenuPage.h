#pragma once

#include "core/game/MainMenu.h"
#include "ui/Page.h"

class Picture;
class QPushButton;

// The main menu: the squad, match day, the league table and the trialists.
class MainMenuPage final : public Page {
    Q_OBJECT

  public:
    explicit MainMenuPage(const PageContext& context);

  protected:
    void arrive() override;
    void showView() override;

  private:
    MainMenu m_menu;
    Picture* m_picture = nullptr;
    QPushButton* m_sundayMorning = nullptr;
};
