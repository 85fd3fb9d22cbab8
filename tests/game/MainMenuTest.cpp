/*
 * Checks the main menu's presses without windows. Sunday Morning looks only at the match-day
 * squad: an unavailable lad there gives Stay, a warning label and a Wrong cue after the Ding. The
 * other buttons each ding and name their screen.
 */
#include <gtest/gtest.h>

#include "game/MainMenu.h"
#include "support/Fixtures.h"

namespace {

class MainMenuRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }
    TestGame t;
    MainMenu menu{t.game};
};

TEST_F(MainMenuRules, ValidTeamGoesToTheLineUpAfterTheClick) {
    menu.show();
    t.state().squad[10].squadUnavailable = 1;  // reserves are not looked at
    EXPECT_EQ(menu.pressSundayMorning(), Screen::Lineup);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

TEST_F(MainMenuRules, UnavailableLadInTheMatchDaySquadIsRefused) {
    menu.show();
    t.state().squad[9].squadUnavailable = 1;
    // Stay keeps the menu up; the label goes back to Sunday Morning on the next show().
    EXPECT_EQ(menu.pressSundayMorning(), Stay);
    EXPECT_EQ(menu.view().sundayMorning, "Invalid Team Selection");
    EXPECT_EQ(t.audio.cues, (std::vector<Cue>{Cue::Ding, Cue::Wrong}));
    menu.show();
    EXPECT_EQ(menu.view().sundayMorning, "Sunday Morning");
}

TEST_F(MainMenuRules, OtherButtonsClickAndLeadOn) {
    EXPECT_EQ(menu.pressTheLads(), Screen::Thelads);
    EXPECT_EQ(menu.pressLeagueTables(), Screen::Tables);
    EXPECT_EQ(menu.pressTrialists(), Screen::Trialist);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(3, Cue::Ding));
}

}  // namespace
