/*
 * Checks the club directory and opposition squad screens against a freshly started game. Each test
 * builds a TestGame and starts a new game in SetUp, and both screens share that game, so they read
 * whatever state the test edits. Views are rebuilt on each call, so an edit made between calls
 * shows at once. Button presses are checked through the screen they return and the audio cues they
 * record.
 */
#include <gtest/gtest.h>

#include "core/prematch/ClubDirectory.h"
#include "core/prematch/OppositionSquad.h"
#include "support/Fixtures.h"

namespace {

class ClubDirectoryRules : public ::testing::Test {
  protected:
    // Members are built before SetUp runs, so the screens hold t.game already, but they only read
    // the started season once view() or a press is called.
    void SetUp() override { t.startNewGame(); }
    // Declared before directory and squad because members are constructed in declaration order and
    // both take t.game.
    TestGame t;
    ClubDirectory directory{t.game};
    OppositionSquad squad{t.game};
};

TEST_F(ClubDirectoryRules, ListsTheClubsWithTheOwnCoachOnTheOwnRow) {
    const ClubDirectoryView view = directory.view();
    EXPECT_EQ(view.rows[1].team, " BRENTWOOD      ");
    EXPECT_EQ(view.rows[1].sponsor, " Reziri's Motors");
    EXPECT_EQ(view.rows[1].coach, " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(view.rows[1].role, RowRole::OwnClub);
    EXPECT_EQ(view.rows[2].team, " RONKSLEY BOYS    ");
    EXPECT_EQ(view.rows[2].sponsor, " Barry's Butcher Shop");
    EXPECT_EQ(view.rows[2].coach, " Mr Vov Eravur");
    EXPECT_EQ(view.rows[7].team, " Briston Rangers  ");
    EXPECT_EQ(view.rows[10].coach, " Mr Fred Worsley");
    // Rows from 2 to kClubCount alternate by parity, e.g. row 4 is OddLine and row 5 EvenLine,
    // while the own club's row 1 stays out of the striping.
    for (int c = 2; c <= kClubCount; ++c) {
        EXPECT_NE(view.rows[c].role, RowRole::OwnClub) << c;
        EXPECT_EQ(view.rows[c].role, c % 2 == 0 ? RowRole::OddLine : RowRole::EvenLine) << c;
    }
    EXPECT_EQ(view.message, "");
    EXPECT_EQ(view.ownClubButton, "clubown.png");
    EXPECT_EQ(view.oppositionButton, "clubinfo.png");
}

TEST_F(ClubDirectoryRules, TheOwnRowIsFoundByTheWholeNameTrailingBlanksAndAll) {
    t.state().coachSurname = "Smith";
    // The own row's coach follows coachSurname; once ownClubName loses its trailing blanks it no
    // longer matches the stored club name, so row 1 shows that club's listed coach instead.
    EXPECT_EQ(directory.view().rows[1].coach, " Mr Zovuva Smith");
    t.state().ownClubName = "BRENTWOOD";
    EXPECT_EQ(directory.view().rows[1].coach, " Gluffy");
}

TEST_F(ClubDirectoryRules, OwnClubMessageLastsOnlyWhileTheButtonIsHeld) {
    EXPECT_EQ(directory.pressOwnClub(), Stay);
    EXPECT_EQ(directory.view().message, "This Is Your Own Team");
    directory.releaseOwnClub();
    EXPECT_EQ(directory.view().message, "");
    // Only pressOwnClub plays a Ding; releaseOwnClub adds no cue.
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});  // no click on release

    directory.pressOwnClub();
    // Continue clears the held message, so leaving with the button down does not carry it back;
    // the four Dings below are the two presses, continue and the opposition squad button.
    EXPECT_EQ(directory.pressContinue(), Screen::LeagueTable);
    EXPECT_EQ(directory.view().message, "");
    EXPECT_EQ(directory.pressOppositionSquad(), Screen::OppositionSquad);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(4, Cue::Ding));
}

TEST_F(ClubDirectoryRules, OppositionSquadShowsItsFiguresAsStored) {
    // The figures are stored as text, so the view copies "3" and " 2" exactly, without padding or
    // reformatting.
    t.state().opposition[4].played = "3";
    t.state().opposition[4].scored = " 2";
    const OppositionSquadView view = squad.view();
    const OppositionRow& first = view.rows[1];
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

    // Continue returns to the club directory and plays the only cue.
    EXPECT_EQ(squad.pressContinue(), Screen::ClubDirectory);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
