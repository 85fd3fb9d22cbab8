/*
 * Declares the release window, which keeps the release logic and the widgets for each squad slot's
 * row. The rows are indexed by slot, and index zero is unused, as in the view.
 */
#pragma once

#include <array>

#include "game/GameState.h"
#include "squad/ReleaseScreen.h"
#include "ui/GameWindow.h"

class QLabel;
class QPushButton;

// The release screen: the twelve lads, each with a release button.
class ReleaseScreenWindow final : public GameWindow {
    Q_OBJECT

  public:
    ReleaseScreenWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    void apply();

    // The widgets of one row, created in the window's constructor with the window as their parent
    // and refreshed by apply.
    struct Row {
        QPushButton* release = nullptr;
        QLabel* name = nullptr;
        QLabel* age = nullptr;
        QLabel* position = nullptr;
        QLabel* played = nullptr;
        QLabel* scored = nullptr;
        QLabel* injury = nullptr;
    };

    ReleaseScreen m_release;
    std::array<Row, kSquadSize + 1> m_rows;
    QLabel* m_signing = nullptr;
    QLabel* m_memo = nullptr;
};
