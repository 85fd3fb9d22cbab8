#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/game/Screen.h"

struct Game;

inline constexpr const char* kNewSeasonQuestion =
    "Start a new season from round 1? The season you are playing will be lost; the record "
    "of past seasons is kept.";

struct TitleView {
    std::string caption;  // the game and its version
    std::string continueCaption;
    bool continueEnabled = false;
    std::string newSeasonCaption;  // only when a kept season can be gone on with
    std::string newSeasonQuestion = kNewSeasonQuestion;
};

// The title page: a new season is set up while it is shown, or a kept season is waiting
// to be gone on with; then the coach goes in.
class TitleScreen {
  public:
    explicit TitleScreen(Game& game) : m_game(game) {}

    TitleView view() const;

    // A new season is wanted: the button asks the coach to wait until it is set up.
    void awaitNewGame() {
        m_ready = false;
        m_resumeAt.reset();
    }
    // Sets the new season up; throws squadfile::Error, leaving the game as it was and
    // the button waiting, when the squad data file is unusable.
    void startNewGame(const std::filesystem::path& dataDirectory);
    // A kept season is in the game: Continue goes on from where it was left, and the
    // coach may choose a new season instead. The squad data file is checked all the same,
    // as the next season needs it: throws squadfile::Error, the button still waiting.
    void offerKeptSeason(Screen resumeAt, const std::filesystem::path& dataDirectory);

    Next pressContinue();

  private:
    Game& m_game;
    bool m_ready = false;
    std::optional<Screen> m_resumeAt;
};
