#pragma once

#include "prematch/MatchInfo.h"
#include "ui/GameWindow.h"

class QLabel;

// The scout's letter on white paper, with his portrait.
class MatchInfoWindow final : public GameWindow {
    Q_OBJECT

  public:
    MatchInfoWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    MatchInfo m_letter;
    QLabel* m_oppName = nullptr;
    QLabel* m_dear = nullptr;
    QLabel* m_body = nullptr;
    QLabel* m_picture = nullptr;
};
