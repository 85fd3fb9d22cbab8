/*
 * Tests SquadScreen over a TestGame. They check the formation text counted from the starting six,
 * the rows in starter, substitute and reserve bands, and refusing to leave while an unavailable
 * lad stands in slots 1 to 9. They also cover substitution mode, which shows only the match-day
 * nine and leads back to the match. swapLads is the drag-and-drop step. The SubstitutionRules
 * fixture starts from the squad as a match leaves it and checks when a drag counts an appearance
 * and marks a substitute's slot as used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/squad/Formation.h"
#include "core/squad/SquadScreen.h"
#include "support/Fixtures.h"

namespace {

class SquadScreenRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // Only slots 1 to 6 are written, because the formation is counted from the starting six alone.
    void setStartingPositions(const std::vector<std::string>& positions) {
        for (int slot = 1; slot <= 6; ++slot) {
            t.state().squad[slot].position = positions[slot - 1];
        }
    }

    TestGame t;
    SquadScreen squad{t.game};
};

struct FormationCase {
    std::vector<std::string> positions;
    const char* text;
};

// Only "Defender", "Midfielder" and "Forward" spelt with a capital, or their single capital
// letters, are counted. Anything else, including a keeper, counts nowhere. First case: two D, two
// M and one F give " 2- 2- 1". Last case: three "F" and "Forward" make four forwards.
TEST_F(SquadScreenRules, FormationCountsOnlyUpperCaseDefendersMidfieldersAndForwards) {
    const FormationCase cases[] = {
        {{"Defender", "Defender", "Midfielder", "Midfielder", "Forward", "Goalkeeper"}, " 2- 2- 1"},
        {{"Defender", "defender", "Midfielder", "Midfielder", "Forward", "Goalkeeper"}, " 1- 2- 1"},
        {{"Goalkeeper", "Keeper", "Goalie", "G", "", "x"}, " 0- 0- 0"},
        {{"F", "F", "F", "M", "D", "Forward"}, " 1- 1- 4"},
    };
    for (const FormationCase& c : cases) {
        setStartingPositions(c.positions);
        EXPECT_EQ(squad.view().formation, c.text);
    }
    // Counted from nought each time: counting again gives the same counts.
    EXPECT_EQ(formationOf(t.state()).forwards, 4);
    squad.view();
    EXPECT_EQ(formationOf(t.state()).forwards, 4);
    EXPECT_EQ(formationOf(t.state()).defenders, 1);
}

// Slots 1 to 6 are starters, 7 to 9 substitutes and 10 to 12 reserves. Outside a match all twelve
// rows show, and each carries its lad's unavailable mark.
TEST_F(SquadScreenRules, RowsShowTheLadsInSlotOrderInThreeBands) {
    t.state().squad[11].unavailable = true;
    const SquadView view = squad.view();
    EXPECT_EQ(view.coachName, " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(view.rows[1].name, " Billy Thackeray");
    EXPECT_EQ(view.rows[1].age, " 15");
    EXPECT_EQ(view.rows[1].position, " Goalkeeper");
    EXPECT_EQ(view.rows[12].name, " Dylan Featherstone");
    EXPECT_EQ(view.rows[6].role, RowRole::Starter);
    EXPECT_EQ(view.rows[7].role, RowRole::Substitute);
    EXPECT_EQ(view.rows[9].role, RowRole::Substitute);
    EXPECT_EQ(view.rows[10].role, RowRole::Reserve);
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_TRUE(view.rows[slot].visible);
        EXPECT_EQ(view.rows[slot].unavailable, slot == 11) << slot;
    }
    EXPECT_EQ(view.leaveCaption, "Main Menu");
}

// An unavailable lad in the reserves does not block leaving, so the press gives one Ding and goes
// to the main menu.
TEST_F(SquadScreenRules, UnavailableReserveDoesNotBlockLeaving) {
    t.state().squad[10].unavailable = true;
    t.state().substitutionMode = false;
    EXPECT_EQ(squad.pressLeave(), Screen::MainMenu);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

// An unavailable substitute blocks leaving: the refused press plays Ding and then Wrong and turns
// the caption into the refusal. Moving him to reserve slot 11 clears the refusal on the next view.
TEST_F(SquadScreenRules, UnavailableSubstituteBlocksLeavingUntilMovedToTheReserves) {
    t.state().squad[8].unavailable = true;
    EXPECT_EQ(squad.pressLeave(), Stay);
    EXPECT_EQ(squad.view().leaveCaption, "Player Unavailable");
    EXPECT_TRUE(squad.view().leaveRefused);
    EXPECT_EQ(t.audio.cues, (std::vector<Cue>{Cue::Ding, Cue::Wrong}));

    squad.swapLads(8, 11);
    EXPECT_EQ(squad.view().leaveCaption, "Main Menu");
    EXPECT_FALSE(squad.view().leaveRefused);
    EXPECT_TRUE(squad.view().rows[11].unavailable);
    EXPECT_FALSE(squad.view().rows[8].unavailable);
    EXPECT_EQ(squad.pressLeave(), Screen::MainMenu);
}

// In substitution mode only slots 1 to 9 show and no row is marked unavailable, not even slot 12.
// Leaving goes to the match.
TEST_F(SquadScreenRules, SubstitutionModeShowsTheMatchDaySquadAndLeadsBackToTheMatch) {
    t.state().squad[12].unavailable = true;
    t.state().substitutionMode = true;
    const SquadView view = squad.view();
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(view.rows[slot].visible, slot <= 9) << slot;
        EXPECT_FALSE(view.rows[slot].unavailable) << slot;
    }
    EXPECT_EQ(view.leaveCaption, "Continue");
    EXPECT_EQ(squad.pressLeave(), Screen::Match);
    EXPECT_TRUE(t.state().substitutionMode);  // the match clears it, not this screen

    // Once the mode is off, the reserves and their marks show again.
    t.state().substitutionMode = false;
    EXPECT_TRUE(squad.view().rows[10].visible);
    EXPECT_TRUE(squad.view().rows[12].unavailable);
    EXPECT_EQ(squad.view().leaveCaption, "Main Menu");
}

// The slots 1 to 9 check still applies during a match, and a refusal leaves substitution mode as
// it was.
TEST_F(SquadScreenRules, LeavingIsRefusedInSubstitutionModeToo) {
    t.state().substitutionMode = true;
    t.state().squad[2].unavailable = true;
    EXPECT_EQ(squad.pressLeave(), Stay);
    EXPECT_EQ(squad.view().leaveCaption, "Player Unavailable");
    EXPECT_TRUE(t.state().substitutionMode);
}

// Opening a profile takes three draws from the queued random values. It records the chosen slot in
// profileSlot, and each press rings one Ding.
TEST_F(SquadScreenRules, ButtonsClickAndLeadOn) {
    EXPECT_EQ(squad.pressTeamTalk(), Screen::TeamTalk);
    EXPECT_EQ(squad.pressScoutingLetter(), Screen::ScoutingLetter);
    t.random.willDraw(1, 1, 5);  // how the lad feels this week
    EXPECT_EQ(squad.pressProfile(7), Screen::PlayerProfile);
    EXPECT_EQ(t.state().profileSlot, 7);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(3, Cue::Ding));
}

// Gives every value of a slot's record something of its own, so a value left behind
// in a swap shows.
void markLad(Lad& lad, int seed) {
    // Each text field from recordFields is numbered in order, so seed 30 gives "lad30-1",
    // "lad30-2" and so on. The rows below show "lad30-1", so the name is the first of these
    // fields.
    int field = 0;
    for (std::string* text : recordFields(lad)) {
        *text = "lad" + std::to_string(seed) + "-" + std::to_string(++field);
    }
    // Each numeric field gets its own offset from the seed, so swapped values cannot match by
    // chance. An odd seed makes the lad unavailable, and a seed divisible by 3 marks him as played
    // this match: 101 is unavailable, 30 has played.
    lad.lastRating = seed + 1;
    lad.season.scored = seed + 3;
    lad.season.played = seed + 4;
    lad.unavailable = seed % 2 == 1;
    lad.season.assists = seed + 5;
    lad.season.manOfTheMatch = seed + 6;
    lad.season.ratingTotal = seed + 7;
    lad.season.ratedMatches = seed + 8;
    lad.playedThisMatch = seed % 3 == 0;
}

// Compares field by field first so a failure names the field, then compares whole records to catch
// any field not listed.
void expectSameLad(const Lad& a, const Lad& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.ratings, b.ratings);
    EXPECT_EQ(a.prospectsPicture, b.prospectsPicture);
    EXPECT_EQ(a.lastRating, b.lastRating);
    EXPECT_EQ(a.season, b.season);
    EXPECT_EQ(a.unavailable, b.unavailable);
    EXPECT_EQ(a.playedThisMatch, b.playedThisMatch);
    EXPECT_EQ(a, b);
}

// Outside substitution mode a drag swaps whole records and changes nothing else, so swapping 3 and
// 10 twice gives back the starting squad and substituteUsed.
TEST_F(SquadScreenRules, DropSwapsEverythingAboutTheTwoLadsAndASecondDropRestoresThem) {
    markLad(t.state().squad[3], 30);
    markLad(t.state().squad[10], 101);
    const Lad third = t.state().squad[3];
    const Lad tenth = t.state().squad[10];
    const GameState before = t.state();

    squad.swapLads(3, 10);
    expectSameLad(t.state().squad[10], third);
    expectSameLad(t.state().squad[3], tenth);
    EXPECT_EQ(squad.view().rows[10].name, " lad30-1");
    EXPECT_EQ(squad.view().rows[3].name, " lad101-1");
    EXPECT_TRUE(squad.view().rows[3].unavailable);  // lad 101 cannot play
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});

    squad.swapLads(3, 10);
    for (int slot = 1; slot <= 12; ++slot) {
        expectSameLad(t.state().squad[slot], before.squad[slot]);
    }
    EXPECT_EQ(t.state().substituteUsed, before.substituteUsed);
}

// Dropping a lad on his own slot swaps nothing but still redraws the rows and rings one Ding. The
// name changed behind the screen's back shows only because of that redraw.
TEST_F(SquadScreenRules, DropOntoItselfChangesNothingButRefills) {
    const GameState before = t.state();
    t.state().squad[4].name = "Renamed";  // a refill shows it
    squad.swapLads(4, 4);
    EXPECT_EQ(squad.view().rows[4].name, " Renamed");
    for (int slot = 1; slot <= 12; ++slot) {
        if (slot != 4) {
            expectSameLad(t.state().squad[slot], before.squad[slot]);
        }
    }
    EXPECT_EQ(t.state().squad[4].season.played, before.squad[4].season.played);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

// Slots 0 and 13 are outside 1 to 12. In substitution mode the reserves 10 to 12 are hidden, so
// drops onto them are ignored too. An ignored drop plays no cue.
TEST_F(SquadScreenRules, DropOutsideTheShownRowsIsIgnored) {
    const GameState before = t.state();
    squad.swapLads(0, 3);
    squad.swapLads(3, 13);
    t.state().substitutionMode = true;  // the reserves are hidden during a match
    squad.swapLads(10, 2);
    squad.swapLads(2, 12);
    for (int slot = 1; slot <= 12; ++slot) {
        expectSameLad(t.state().squad[slot], before.squad[slot]);
    }
    EXPECT_TRUE(t.audio.cues.empty());
}

// Substitutions during a match, with the squad as the match set-up leaves it: the six
// starters counted for the match, everybody else not.
class SubstitutionRules : public SquadScreenRules {
  protected:
    // Each lad gets the name "lad<slot>" and 10 + slot appearances. The starters have one more
    // appearance and playedThisMatch set, which is how the match set-up leaves them.
    void SetUp() override {
        SquadScreenRules::SetUp();
        GameState& s = t.state();
        for (int slot = 1; slot <= 12; ++slot) {
            s.squad[slot].name = "lad" + std::to_string(slot);
            s.squad[slot].season.played = 10 + slot;  // a season's appearances so far
        }
        for (int slot = 1; slot <= 6; ++slot) {
            s.squad[slot].season.played += 1;
            s.squad[slot].playedThisMatch = true;
        }
        s.substituteUsed = {};
        s.substitutionMode = true;
    }

    // Appearances and this match's mark of the lad named, wherever he stands.
    const Lad& lad(const std::string& name) {
        for (int slot = 1; slot <= 12; ++slot) {
            if (t.state().squad[slot].name == name) {
                return t.state().squad[slot];
            }
        }
        ADD_FAILURE() << "no " << name;
        return t.state().squad[0];
    }
    // Returns 0 when no lad in slots 1 to 12 has the name.
    int slotOf(const std::string& name) {
        for (int slot = 1; slot <= 12; ++slot) {
            if (t.state().squad[slot].name == name) {
                return slot;
            }
        }
        return 0;
    }
};

// Dragging substitute 8 onto starter 2 swaps the two lads. lad8 goes from 18 to 19 appearances and
// gets playedThisMatch. His slot is marked at index slot - 6, so 8 maps to index 2.
TEST_F(SubstitutionRules, SubstituteBroughtOnGetsOneMoreAppearanceAndMarksHisSlotUsed) {
    squad.swapLads(8, 2);
    EXPECT_EQ(slotOf("lad8"), 2);
    EXPECT_EQ(slotOf("lad2"), 8);
    EXPECT_EQ(lad("lad8").season.played, 19);  // 18 before the match, not reset to 1
    EXPECT_TRUE(lad("lad8").playedThisMatch);
    EXPECT_EQ(lad("lad2").season.played, 13);  // the starter keeps his one appearance
    EXPECT_EQ(t.state().substituteUsed, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

// Because playedThisMatch is already set, later moves add nothing: lad8 stays at 19 and lad2,
// coming back on, stays at 13.
TEST_F(SubstitutionRules, ALadIsCountedOnceHoweverOftenHeIsMoved) {
    squad.swapLads(8, 2);  // lad8 comes on
    squad.swapLads(2, 4);  // and changes place with a starter
    squad.swapLads(4, 8);  // goes off again for lad2, who comes back
    squad.swapLads(8, 5);  // and comes on once more
    EXPECT_EQ(lad("lad8").season.played, 19);
    EXPECT_EQ(lad("lad2").season.played, 13);
    EXPECT_EQ(lad("lad4").season.played, 15);
    EXPECT_EQ(lad("lad5").season.played, 16);
    EXPECT_EQ(t.state().substituteUsed, (std::array<bool, 4>{false, false, true, false}));
}

// Each case resets the fixture, so the counts are checked from the same start. Only a lad without
// playedThisMatch who reaches slots 1 to 6 gains an appearance.
TEST_F(SubstitutionRules, DropsThatBringNobodyNewOnCountNothing) {
    struct Case {
        int source;
        int target;
        std::array<bool, 4> substituteUsed;
    };
    // Between two starters, between two substitutes, and a substitute onto himself: the
    // substitute's slot is marked as the rule says, but nobody new is on the pitch.
    const Case cases[] = {
        {1, 4, {false, false, false, false}},
        {7, 9, {false, true, false, false}},
        {9, 9, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SetUp();
        squad.swapLads(c.source, c.target);
        for (int slot = 1; slot <= 9; ++slot) {
            const std::string name = "lad" + std::to_string(slot);
            // Expected appearances are 10 + slot, plus 1 for the starters: lad3 has 14 and lad8
            // has 18.
            EXPECT_EQ(lad(name).season.played, 10 + slot + (slot <= 6 ? 1 : 0)) << name;
            EXPECT_EQ(lad(name).playedThisMatch, slot <= 6) << name;
        }
        EXPECT_EQ(t.state().substituteUsed, c.substituteUsed) << c.source << " onto " << c.target;
    }
}

// A starter dropped onto a substitute still brings the substitute on: lad9 reaches slot 3 with 20
// appearances. No substitute slot is marked, because the drag started from a starter.
TEST_F(SubstitutionRules, StarterDroppedOnASubstituteBringsTheSubstituteOn) {
    squad.swapLads(3, 9);
    EXPECT_EQ(slotOf("lad9"), 3);
    EXPECT_EQ(lad("lad9").season.played, 20);
    EXPECT_EQ(lad("lad3").season.played, 14);
    // The substitute's slot is marked only when the drag starts from it.
    EXPECT_EQ(t.state().substituteUsed, (std::array<bool, 4>{}));
}

// With substitution mode off, a drag only swaps records: no appearance, no played mark and no
// substitute slot used.
TEST_F(SubstitutionRules, NormalModeCountsNoAppearances) {
    t.state().substitutionMode = false;
    squad.swapLads(8, 2);
    EXPECT_EQ(lad("lad8").season.played, 18);
    EXPECT_FALSE(lad("lad8").playedThisMatch);
    EXPECT_EQ(t.state().substituteUsed, (std::array<bool, 4>{}));
}

}  // namespace
