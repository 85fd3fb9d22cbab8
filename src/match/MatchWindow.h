#pragma once

#include "match/Match.h"
#include "ui/GameWindow.h"

class QLabel;
class QPushButton;
class QTimer;

// The live match: scoreboard, clock, the pitch with the commentary over it, and the
// two buttons. One timer ticks the engine at whatever interval its due step asks for.
class MatchWindow final : public GameWindow {
    Q_OBJECT

  public:
    MatchWindow(Game& game, Navigator& navigator);

    const Match& match() const { return m_match; }

  protected:
    void fill() override;

  private:
    void apply();
    void schedule();
    void onTick();

    Match m_match;
    QTimer* m_ticker = nullptr;
    QLabel* m_homeTeam = nullptr;
    QLabel* m_homeGoal = nullptr;
    QLabel* m_awayTeam = nullptr;
    QLabel* m_awayGoal = nullptr;
    QLabel* m_homeScorers = nullptr;
    QLabel* m_awayScorers = nullptr;
    QLabel* m_timeCounter = nullptr;
    QLabel* m_pitch = nullptr;
    QLabel* m_pitchType = nullptr;
    QLabel* m_actionbar = nullptr;
    QPushButton* m_go = nullptr;
    QPushButton* m_subs = nullptr;
};
