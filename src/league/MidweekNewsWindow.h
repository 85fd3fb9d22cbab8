#pragma once

#include "league/MidweekNews.h"
#include "ui/GameWindow.h"

class QLabel;

// The week's news, printed like the front page of a local paper.
class MidweekNewsWindow final : public GameWindow {
    Q_OBJECT

  public:
    MidweekNewsWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    MidweekNews m_news;
    QLabel* m_masthead = nullptr;
    QLabel* m_dateline = nullptr;
    QLabel* m_memo = nullptr;
};
