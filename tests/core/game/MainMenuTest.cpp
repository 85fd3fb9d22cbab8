/*
 * Presses MainMenu's buttons on a freshly started game. Each press returns the next screen or Stay
 * and plays a cue, and a valid Sunday Morning press also names the round's two sides.
 */
#include <gtest/gtest.h>

#include "core/game/MainMenu.h"
#include "support/Fixtures.h"

namespace {

class MainMenuRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }
    TestGame t;
    // Members are built in declaration order, so t exists when the menu takes its game. SetUp runs
    // only after both are built.
    MainMenu menu{t.game};
};

TEST_F(MainMenuRules, ValidTeamGoesToTheLineUpAfterTheClick) {
    t.state().squad[10].unavailable = true;  // reserves are not looked at
    EXPECT_EQ(menu.pressSundayMorning(), Screen::LineUp);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
    // Match day names the two sides of the round.
    EXPECT_EQ(t.state().opponentName, "RONKSLEY BOYS  ");
    EXPECT_EQ(t.state().homeTeamName, "BRENTWOOD      ");
    EXPECT_EQ(t.state().awayTeamName, "RONKSLEY BOYS  ");
}

TEST_F(MainMenuRules, UnavailableLadInTheMatchDaySquadIsRefused) {
    EXPECT_EQ(menu.view().sundayMorning, "Sunday Morning");
    // Slot 9 counts for match day while slot 10 does not, so this one lad is enough to refuse the
    // team.
    t.state().squad[9].unavailable = true;
    EXPECT_EQ(menu.pressSundayMorning(), Stay);
    EXPECT_EQ(menu.view().sundayMorning, "Invalid Team Selection");
    // The Ding still sounds first and Wrong follows it, and the label stays changed until
    // clearRefusal.
    EXPECT_EQ(t.audio.cues, (std::vector<Cue>{Cue::Ding, Cue::Wrong}));
    EXPECT_EQ(t.state().homeTeamName, "");  // no sides for a team that cannot play
    menu.clearRefusal();
    EXPECT_EQ(menu.view().sundayMorning, "Sunday Morning");
}

TEST_F(MainMenuRules, OtherButtonsClickAndLeadOn) {
    EXPECT_EQ(menu.pressTheLads(), Screen::Squad);
    EXPECT_EQ(menu.pressLeagueTables(), Screen::LeagueTable);
    EXPECT_EQ(menu.pressTrialists(), Screen::Trialists);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(3, Cue::Ding));
}

}  // namespace
