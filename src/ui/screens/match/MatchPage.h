#pragma once

#include "core/match/Match.h"
#include "ui/Page.h"

class Announcer;
class ClockFace;
class CommentaryBar;
class GameSettings;
class Picture;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The live match: scoreboard, clock, the pitch with the commentary over it, and the
// two buttons, and the speed the match runs at. One timer runs the match a second at a
// time at the chosen speed; the match is the same at every speed.
class MatchPage final : public Page {
    Q_OBJECT

  public:
    MatchPage(const PageContext& context, GameSettings& settings);

    const Match& match() const { return m_match; }

    // One second of the match, as the timer runs it.
    void tick();

  protected:
    void showView() override;
    // The match only runs while the coach can see it (not behind the help).
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void schedule();
    void showSpeed();

    void announceChanges(const MatchView& view);

    Match m_match;
    GameSettings& m_settings;
    QComboBox* m_speed = nullptr;
    Announcer* m_announcer = nullptr;
    QFrame* m_scoreboard = nullptr;
    MatchView m_shown;  // what was on the page before, to tell what changed
    bool m_viewShown = false;
    QTimer* m_ticker = nullptr;
    QLabel* m_homeTeam = nullptr;
    QLabel* m_homeGoal = nullptr;
    QLabel* m_awayTeam = nullptr;
    QLabel* m_awayGoal = nullptr;
    QLabel* m_homeScorers = nullptr;
    QLabel* m_awayScorers = nullptr;
    ClockFace* m_clock = nullptr;
    Picture* m_pitch = nullptr;
    QLabel* m_pitchType = nullptr;
    CommentaryBar* m_commentary = nullptr;
    QPushButton* m_go = nullptr;
    QPushButton* m_subs = nullptr;
};
