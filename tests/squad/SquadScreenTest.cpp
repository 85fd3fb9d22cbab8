/*
 * Tests for the squad page model and its drag and drop. Slots 1 to 6 are the starters counted in
 * the formation, 7 to 9 the substitutes and 10 to 12 the reserves, which are hidden while subsMode
 * is 1. Leaving is refused while an unavailable lad stands in slots 1 to 9, and is allowed again
 * once he is dragged to the reserves. dropName swaps everything about two slots and refills the
 * view from the state. SubstitutionRules sets the squad up as the match leaves it and checks the
 * match rules: one appearance is added only for a lad first brought onto the pitch, and subUsed is
 * marked by the substitute slot a drag starts from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "squad/SquadScreen.h"
#include "support/Fixtures.h"

namespace {

class SquadScreenRules : public ::testing::Test {
  protected:
    // Every test starts from the same new game and the same squad.
    void SetUp() override { t.startNewGame(); }

    // Only the six starters' positions are set; positions must hold at least six entries.
    void setStartingPositions(const std::vector<std::string>& positions) {
        for (int slot = 1; slot <= 6; ++slot) {
            t.state().squad[slot].squadData[col::Position] = positions[slot - 1];
        }
    }

    TestGame t;
    SquadScreen squad{t.game};
};

struct FormationCase {
    std::vector<std::string> positions;
    const char* text;
};

TEST_F(SquadScreenRules, FormationCountsOnlyUpperCaseDefendersMidfieldersAndForwards) {
    const FormationCase cases[] = {
        {{"Defender", "Defender", "Midfielder", "Midfielder", "Forward", "Goalkeeper"}, " 2- 2- 1"},
        {{"Defender", "defender", "Midfielder", "Midfielder", "Forward", "Goalkeeper"}, " 1- 2- 1"},
        {{"Goalkeeper", "Keeper", "Goalie", "G", "", "x"}, " 0- 0- 0"},
        {{"F", "F", "F", "M", "D", "Forward"}, " 1- 1- 4"},
    };
    for (const FormationCase& c : cases) {
        setStartingPositions(c.positions);
        EXPECT_EQ(squad.show().formation, c.text);
    }
    // Fill starts from nought each time: showing again gives the same counts.
    EXPECT_EQ(t.state().forwardCount, 4);
    squad.show();
    EXPECT_EQ(t.state().forwardCount, 4);
    EXPECT_EQ(t.state().defenderCount, 1);
}

TEST_F(SquadScreenRules, RowsShowTheLadsInSlotOrderInThreeBands) {
    // Only slot 11 is unavailable, so its injury marker is the only one shown.
    t.state().squad[11].squadUnavailable = 1;
    const SquadView& view = squad.show();
    EXPECT_EQ(view.coachName, " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(view.rows[1].name, " Billy Thackeray");
    EXPECT_EQ(view.rows[1].age, " 15");
    EXPECT_EQ(view.rows[1].position, " Goalkeeper");
    EXPECT_EQ(view.rows[12].name, " Dylan Featherstone");
    // The bands follow the slot: 1 to 6 light blue, 7 to 9 light yellow, 10 to 12 light orange.
    EXPECT_EQ(view.rows[6].band, colours::LightBlue);
    EXPECT_EQ(view.rows[7].band, colours::LightYellow);
    EXPECT_EQ(view.rows[9].band, colours::LightYellow);
    EXPECT_EQ(view.rows[10].band, colours::LightOrange);
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_TRUE(view.rows[slot].visible);
        EXPECT_EQ(view.rows[slot].injuryVisible, slot == 11) << slot;
    }
    EXPECT_EQ(view.mainCaption, "Main Menu");
}

TEST_F(SquadScreenRules, UnavailableReserveDoesNotBlockLeaving) {
    // A reserve may be unavailable: only slots 1 to 9 block leaving.
    t.state().squad[10].squadUnavailable = 1;
    t.state().subsMode = 0;
    squad.show();
    EXPECT_EQ(squad.pressMainMenu(), Screen::Main);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

TEST_F(SquadScreenRules, UnavailableSubstituteBlocksLeavingUntilMovedToTheReserves) {
    t.state().squad[8].squadUnavailable = 1;
    squad.show();
    // Refused: the press gives its Ding, then a Wrong, and the button shows "Player Unavailable"
    // with mainPoints dropping from 8 to 6.
    EXPECT_EQ(squad.pressMainMenu(), Stay);
    EXPECT_EQ(squad.view().mainCaption, "Player Unavailable");
    EXPECT_EQ(squad.view().mainPoints, 6);
    EXPECT_EQ(t.audio.cues, (std::vector<Cue>{Cue::Ding, Cue::Wrong}));

    // Moving him to a reserve slot clears the block at once, and the injury marker moves with him.
    squad.dropName(8, 11);
    EXPECT_EQ(squad.view().mainCaption, "Main Menu");
    EXPECT_EQ(squad.view().mainPoints, 8);
    EXPECT_TRUE(squad.view().rows[11].injuryVisible);
    EXPECT_FALSE(squad.view().rows[8].injuryVisible);
    EXPECT_EQ(squad.pressMainMenu(), Screen::Main);
}

TEST_F(SquadScreenRules, SubstitutionModeShowsTheMatchDaySquadAndLeadsBackToTheMatch) {
    // Unavailable but in a hidden reserve row, so no marker is shown and leaving is not blocked.
    t.state().squad[12].squadUnavailable = 1;
    t.state().subsMode = 1;
    const SquadView& view = squad.show();
    for (int slot = 1; slot <= 12; ++slot) {
        // Only slots 1 to 9 show in substitution mode.
        EXPECT_EQ(view.rows[slot].visible, slot <= 9) << slot;
        EXPECT_FALSE(view.rows[slot].injuryVisible) << slot;
    }
    EXPECT_EQ(view.mainCaption, "Continue");
    EXPECT_EQ(squad.pressMainMenu(), Screen::TheMatch);
    EXPECT_EQ(t.state().subsMode, 1);  // the match clears it, not this screen

    // Back in normal mode the reserves and slot 12's marker show again.
    t.state().subsMode = 0;
    squad.show();
    EXPECT_TRUE(squad.view().rows[10].visible);
    EXPECT_TRUE(squad.view().rows[12].injuryVisible);
    EXPECT_EQ(squad.view().mainCaption, "Main Menu");
}

TEST_F(SquadScreenRules, LeavingIsRefusedInSubstitutionModeToo) {
    t.state().subsMode = 1;
    // A starter who cannot play still blocks leaving during a match.
    t.state().squad[2].squadUnavailable = 1;
    squad.show();
    EXPECT_EQ(squad.pressMainMenu(), Stay);
    EXPECT_EQ(squad.view().mainCaption, "Player Unavailable");
    EXPECT_EQ(t.state().subsMode, 1);
}

TEST_F(SquadScreenRules, ButtonsClickAndLeadOn) {
    // Each button gives one Ding; pressInfo also stores the slot the profile page will read.
    EXPECT_EQ(squad.pressTeamTalk(), Screen::TeamTalk);
    EXPECT_EQ(squad.pressMatchInfo(), Screen::MatchInfo);
    EXPECT_EQ(squad.pressInfo(7), Screen::Plyinfo);
    EXPECT_EQ(t.state().profileSlot, 7);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(3, Cue::Ding));
}

// Gives every value of a slot's record something of its own, so a value left behind
// in a swap shows.
void markLad(SquadSlot& lad, int seed) {
    // Columns run from 1 to col::Count; each value carries the seed and column, so markLad(lad,
    // 30) names him "lad30-1". seed % 2 makes seed 101 unavailable and seed 30 not, and seed % 3
    // marks seed 30 as played this match.
    for (int c = 1; c <= col::Count; ++c) {
        lad.squadData[c] = "lad" + std::to_string(seed) + "-" + std::to_string(c);
    }
    lad.matchRatings = {0, seed + 1, seed + 2};
    lad.squadScored = seed + 3;
    lad.squadPlayed = seed + 4;
    lad.squadUnavailable = seed % 2;
    lad.squadAssists = seed + 5;
    lad.squadMOM = seed + 6;
    lad.squadAvRating = seed + 0.25;
    lad.ratingTotal = seed + 7;
    lad.ratedMatches = seed + 8;
    lad.playedThisMatch = seed % 3 == 0;
}

void expectSameLad(const SquadSlot& a, const SquadSlot& b) {
    EXPECT_EQ(a.squadData, b.squadData);
    EXPECT_EQ(a.matchRatings, b.matchRatings);
    EXPECT_EQ(a.squadScored, b.squadScored);
    EXPECT_EQ(a.squadPlayed, b.squadPlayed);
    EXPECT_EQ(a.squadUnavailable, b.squadUnavailable);
    EXPECT_EQ(a.squadAssists, b.squadAssists);
    EXPECT_EQ(a.squadMOM, b.squadMOM);
    EXPECT_EQ(a.squadAvRating, b.squadAvRating);
    EXPECT_EQ(a.ratingTotal, b.ratingTotal);
    EXPECT_EQ(a.ratedMatches, b.ratedMatches);
    EXPECT_EQ(a.playedThisMatch, b.playedThisMatch);
}

TEST_F(SquadScreenRules, DropSwapsEverythingAboutTheTwoLadsAndASecondDropRestoresThem) {
    markLad(t.state().squad[3], 30);
    markLad(t.state().squad[10], 101);
    // Copies kept before the drop to compare against after each swap.
    const SquadSlot third = t.state().squad[3];
    const SquadSlot tenth = t.state().squad[10];
    const GameState before = t.state();

    squad.show();
    // A swap in normal mode: the whole record, ratings and counts move, with one Ding.
    squad.dropName(3, 10);
    expectSameLad(t.state().squad[10], third);
    expectSameLad(t.state().squad[3], tenth);
    EXPECT_EQ(squad.view().rows[10].name, " lad30-1");
    EXPECT_EQ(squad.view().rows[3].name, " lad101-1");
    EXPECT_TRUE(squad.view().rows[3].injuryVisible);  // lad 101 cannot play
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});

    // Dropping the same two slots again restores all twelve slots, and subUsed is untouched in
    // normal mode.
    squad.dropName(3, 10);
    for (int slot = 1; slot <= 12; ++slot) {
        expectSameLad(t.state().squad[slot], before.squad[slot]);
    }
    EXPECT_EQ(t.state().subUsed, before.subUsed);
}

TEST_F(SquadScreenRules, DropOntoItselfChangesNothingButRefills) {
    const GameState before = t.state();
    squad.show();
    // Written straight into the state; only a refill on the drop can show it.
    t.state().squad[4].squadData[col::Name] = "Renamed";  // a refill shows it
    squad.dropName(4, 4);
    EXPECT_EQ(squad.view().rows[4].name, " Renamed");
    for (int slot = 1; slot <= 12; ++slot) {
        if (slot != 4) {
            expectSameLad(t.state().squad[slot], before.squad[slot]);
        }
    }
    EXPECT_EQ(t.state().squad[4].squadPlayed, before.squad[4].squadPlayed);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

TEST_F(SquadScreenRules, DropOutsideTheShownRowsIsIgnored) {
    const GameState before = t.state();
    // Slot 0 and slot 13 are outside the rows, so both drops are ignored.
    squad.dropName(0, 3);
    squad.dropName(3, 13);
    t.state().subsMode = 1;  // the reserves are hidden during a match
    // With subsMode 1, slots 10 to 12 are hidden, so drops from or onto them are ignored too, with
    // no cue.
    squad.dropName(10, 2);
    squad.dropName(2, 12);
    for (int slot = 1; slot <= 12; ++slot) {
        expectSameLad(t.state().squad[slot], before.squad[slot]);
    }
    EXPECT_TRUE(t.audio.cues.empty());
}

// Substitutions during a match, with the squad as the match set-up leaves it: the six
// starters counted for the match, everybody else not.
class SubstitutionRules : public SquadScreenRules {
  protected:
    // Names the lads "lad1" to "lad12" and gives slot n 10 + n appearances, plus one for each
    // starter already counted for this match, so lad8 starts at 18 and lad2 at 13.
    void SetUp() override {
        SquadScreenRules::SetUp();
        GameState& s = t.state();
        for (int slot = 1; slot <= 12; ++slot) {
            s.squad[slot].squadData[col::Name] = "lad" + std::to_string(slot);
            s.squad[slot].squadPlayed = 10 + slot;  // a season's appearances so far
        }
        for (int slot = 1; slot <= 6; ++slot) {
            s.squad[slot].squadPlayed += 1;
            s.squad[slot].playedThisMatch = true;
        }
        s.subUsed = {};
        s.subsMode = 1;
        squad.show();
    }

    // Appearances and this match's mark of the lad named, wherever he stands.
    const SquadSlot& lad(const std::string& name) {
        // Looks the lad up by name, since drops move him between slots; if he is missing it
        // records a failure and returns slot 0 so the caller still gets a reference.
        for (int slot = 1; slot <= 12; ++slot) {
            if (t.state().squad[slot].squadData[col::Name] == name) {
                return t.state().squad[slot];
            }
        }
        ADD_FAILURE() << "no " << name;
        return t.state().squad[0];
    }
    // 0 when no slot holds the name.
    int slotOf(const std::string& name) {
        for (int slot = 1; slot <= 12; ++slot) {
            if (t.state().squad[slot].squadData[col::Name] == name) {
                return slot;
            }
        }
        return 0;
    }
};

TEST_F(SubstitutionRules, SubstituteBroughtOnGetsOneMoreAppearanceAndMarksHisSlotUsed) {
    // Slot 8 is the second substitute slot, so subUsed[8 - 6] = subUsed[2] is marked.
    squad.dropName(8, 2);
    EXPECT_EQ(slotOf("lad8"), 2);
    EXPECT_EQ(slotOf("lad2"), 8);
    EXPECT_EQ(lad("lad8").squadPlayed, 19);  // 18 before the match, not reset to 1
    EXPECT_TRUE(lad("lad8").playedThisMatch);
    EXPECT_EQ(lad("lad2").squadPlayed, 13);  // the starter keeps his one appearance
    EXPECT_EQ(t.state().subUsed, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

TEST_F(SubstitutionRules, ALadIsCountedOnceHoweverOftenHeIsMoved) {
    // Only the first drop brings lad8 on; later moves find him or lad2 already played this match,
    // so no appearance is added and subUsed[2] is only set again.
    squad.dropName(8, 2);  // lad8 comes on
    squad.dropName(2, 4);  // and changes place with a starter
    squad.dropName(4, 8);  // goes off again for lad2, who comes back
    squad.dropName(8, 5);  // and comes on once more
    EXPECT_EQ(lad("lad8").squadPlayed, 19);
    EXPECT_EQ(lad("lad2").squadPlayed, 13);
    EXPECT_EQ(lad("lad4").squadPlayed, 15);
    EXPECT_EQ(lad("lad5").squadPlayed, 16);
    EXPECT_EQ(t.state().subUsed, (std::array<int, 4>{0, 0, 1, 0}));
}

TEST_F(SubstitutionRules, DropsThatBringNobodyNewOnCountNothing) {
    struct Case {
        int source;
        int target;
        std::array<int, 4> subUsed;
    };
    // Between two starters, between two substitutes, and a substitute onto himself: the
    // substitute's slot is marked as the rule says, but nobody new is on the pitch.
    const Case cases[] = {
        {1, 4, {0, 0, 0, 0}},
        {7, 9, {0, 1, 0, 0}},
        {9, 9, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // A fresh game and squad for each case.
        SetUp();
        squad.dropName(c.source, c.target);
        for (int slot = 1; slot <= 9; ++slot) {
            const std::string name = "lad" + std::to_string(slot);
            // Starters keep their one extra appearance and nobody else gains one.
            EXPECT_EQ(lad(name).squadPlayed, 10 + slot + (slot <= 6 ? 1 : 0)) << name;
            EXPECT_EQ(lad(name).playedThisMatch, slot <= 6) << name;
        }
        EXPECT_EQ(t.state().subUsed, c.subUsed) << c.source << " onto " << c.target;
    }
}

TEST_F(SubstitutionRules, StarterDroppedOnASubstituteBringsTheSubstituteOn) {
    // lad9 is brought on and counted, 19 to 20, but the drag started from starter slot 3, so
    // subUsed stays clear.
    squad.dropName(3, 9);
    EXPECT_EQ(slotOf("lad9"), 3);
    EXPECT_EQ(lad("lad9").squadPlayed, 20);
    EXPECT_EQ(lad("lad3").squadPlayed, 14);
    // The substitute's slot is marked only when the drag starts from it.
    EXPECT_EQ(t.state().subUsed, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(SubstitutionRules, NormalModeCountsNoAppearances) {
    // Outside substitution mode a swap into the starters counts nothing.
    t.state().subsMode = 0;
    squad.dropName(8, 2);
    EXPECT_EQ(lad("lad8").squadPlayed, 18);
    EXPECT_FALSE(lad("lad8").playedThisMatch);
    EXPECT_EQ(t.state().subUsed, (std::array<int, 4>{}));
}

}  // namespace
