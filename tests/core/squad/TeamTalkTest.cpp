/*
 * Tests TeamTalk's six instruction lists, each with a heading, its phrases and the index of the
 * chosen one. The choices are kept in the game, not in the screen, so a second TeamTalk on the
 * same game sees them, and Default resets them for every screen instance. The formation line is
 * counted afresh on each view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/squad/SquadScreen.h"
#include "core/squad/TeamTalk.h"
#include "support/Fixtures.h"

namespace {

class TeamTalkRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // Collects each list's phrase at its chosen index, one per list, in list order.
    static std::vector<std::string> chosenPhrases(const TeamTalkView& view) {
        std::vector<std::string> phrases;
        for (const TalkList& list : view.lists) {
            phrases.push_back(list.phrases[list.chosen]);
        }
        return phrases;
    }

    TestGame t;
    TeamTalk talk{t.game};
};

// Tackling, passing, marking, shooting, style, tempo.
const std::vector<std::string> kFirstPhrases = {"Controlled",        "Big Boot",
                                                "Keep Tight On 'Em", "Shoot On Sight",
                                                "Hard As Nails",     "Slow Build Up"};

// A new game starts every list at index 0, its first phrase.
TEST_F(TeamTalkRules, ListsHoldTheirPhrasesInOrderAndStartAtTheFirst) {
    const TeamTalkView view = talk.view();
    EXPECT_EQ(chosenPhrases(view), kFirstPhrases);
    EXPECT_EQ(view.lists[2].instruction, Instruction::Marking);
    EXPECT_EQ(view.lists[2].phrases,
              (std::vector<std::string>{"Keep Tight On 'Em", "Keep Postions", "Loose"}));
    EXPECT_EQ(view.lists[5].heading, "Tempo");
    EXPECT_EQ(view.lists[5].phrases,
              (std::vector<std::string>{"Slow Build Up", "Play Safe", "Steady", "Up And At 'Em!"}));
    EXPECT_EQ(view.lists[4].phrases,
              (std::vector<std::string>{"Hard As Nails", "Brazil", "Put Up Shutters",
                                        "Nice And Simple"}));
}

TEST_F(TeamTalkRules, ChoicesStayInTheGameUntilDefault) {
    // choose takes a list index and a phrase index. An index past the end of the list is ignored,
    // so list 5 keeps "Up And At 'Em!".
    talk.choose(4, 1);  // Brazil
    talk.choose(5, 3);  // Up And At 'Em!
    talk.choose(5, 9);  // no such phrase: ignored
    EXPECT_EQ(talk.pressContinue(), Screen::Squad);

    // A later week's screen finds the same choices.
    TeamTalk later(t.game);
    const std::vector<std::string> phrases = chosenPhrases(later.view());
    EXPECT_EQ(phrases[4], "Brazil");
    EXPECT_EQ(phrases[5], "Up And At 'Em!");

    // Default stays on the screen and resets the choices in the game, so the older screen sees
    // them reset too. Only continue and default ring Ding; choose plays nothing.
    EXPECT_EQ(later.pressDefault(), Stay);
    EXPECT_EQ(chosenPhrases(later.view()), kFirstPhrases);
    EXPECT_EQ(chosenPhrases(talk.view()), kFirstPhrases);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>(2, Cue::Ding));
}

TEST_F(TeamTalkRules, FormationIsTheCurrentOneOnEveryShowing) {
    SquadScreen squad(t.game);
    EXPECT_EQ(talk.view().formation, " 2- 2- 1");
    // Swapping slot 1 with slot 12 moves a new lad into the starting six, whose position is then
    // counted.
    squad.swapLads(1, 12);  // the keeper out, a forward in
    EXPECT_EQ(talk.view().formation, " 2- 2- 2");
}

}  // namespace
