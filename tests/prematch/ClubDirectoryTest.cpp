/*
 * Tests the club directory (ClubDetails) and opposition squad (Clubinfo) models without windows,
 * on a game started by TestGame. show() returns a view of padded strings for rows numbered from 1.
 * Each press returns the screen to go to, or Stay, and plays a Ding cue.
 */
#include <gtest/gtest.h>

#include "prematch/ClubDetails.h"
#include "prematch/Clubinfo.h"
#include "support/Fixtures.h"

namespace {

class ClubDirectory : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }
    TestGame t;
    // The models are built before SetUp starts the game; the tests read the state through show()
    // afterwards.
    ClubDetails details{t.game};
    Clubinfo squad{t.game};
};

TEST_F(ClubDirectory, ListsTheClubsWithTheOwnCoachOnTheOwnRow) {
    const ClubDetailsView& view = details.show();
    EXPECT_EQ(view.rows[1].team, " BRENTWOOD      ");
    EXPECT_EQ(view.rows[1].sponsor, " Reziri's Motors");
    EXPECT_EQ(view.rows[1].coach, " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(view.rows[1].background, colours::LightPink);
    EXPECT_EQ(view.rows[2].team, " RONKSLEY BOYS    ");
    EXPECT_EQ(view.rows[2].sponsor, " Barry's Butcher Shop");
    EXPECT_EQ(view.rows[2].coach, " Mr Vov Eravur");
    EXPECT_EQ(view.rows[7].team, " Briston Rangers  ");
    EXPECT_EQ(view.rows[10].coach, " Mr Fred Worsley");
    for (int c = 2; c <= kClubCount; ++c) {
        EXPECT_NE(view.rows[c].background, colours::LightPink) << c;
    }
    EXPECT_EQ(view.message, "");
    EXPECT_EQ(view.ownClubButton, "clubown.png");
    EXPECT_EQ(view.oppSquadButton, "clubinfo.png");
}

TEST_F(ClubDirectory, TheOwnRowIsFoundByTheWholeNameTrailingBlanksAndAll) {
    t.state().coachSurname = "Smith";
    EXPECT_EQ(details.show().rows[1].coach, " Mr Zovuva Smith");
    // Without its trailing blanks the name matches no row, so row 1 falls back to its stored
    // coach.
    t.state().ownClubName = "BRENTWOOD";
    EXPECT_EQ(details.show().rows[1].coach, " Gluffy");
}

TEST_F(ClubDirectory, OwnClubMessageLastsOnlyWhileTheButtonIsHeld) {
    details.show();
    EXPECT_EQ(details.pressOwnTeam(), Stay);
    EXPECT_EQ(details.view().message, "This Is Your Own Team");
    details.releaseOwnTeam();
    EXPECT_EQ(details.view().message, "");
    // Pressing plays the Ding; releasing plays nothing.
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});  // no click on release

    details.pressOwnTeam();
    EXPECT_EQ(details.pressContinue(), Screen::Tables);
    // Leaving while the button is held clears the message.
    EXPECT_EQ(details.view().message, "");
    EXPECT_EQ(details.pressOppSquad(), Screen::Clubinfo);
    // There are four Dings: two presses, Continue and the squad button.
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(4, Cue::Ding));
}

TEST_F(ClubDirectory, OppositionSquadShowsItsFiguresAsStored) {
    // The figures are set unpadded and padded so the test can see they are shown exactly as
    // stored, with no reformatting.
    t.state().oppSquad[4][oppcol::Played] = "3";
    t.state().oppSquad[4][oppcol::Scored] = " 2";
    const ClubinfoView& view = squad.show();
    const ClubinfoRow& first = view.rows[1];
    EXPECT_EQ(first.name, " Craig Brierley");
    EXPECT_EQ(first.age, "15");
    EXPECT_EQ(first.position, " Goalkeeper");
    EXPECT_EQ(first.played, " 0");
    EXPECT_EQ(first.scored, " 0");
    EXPECT_EQ(view.rows[4].name, " Darren Pilkington");
    EXPECT_EQ(view.rows[4].played, "3");
    EXPECT_EQ(view.rows[4].scored, " 2");
    EXPECT_EQ(view.rows[12].name, " Ben Crabtree");
    EXPECT_EQ(view.rows[12].position, " Forward");
    EXPECT_EQ(view.homeStrip, "homestrip.png");
    EXPECT_EQ(view.awayStrip, "awaystrip.png");

    EXPECT_EQ(squad.pressContinue(), Screen::ClubDetails);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
