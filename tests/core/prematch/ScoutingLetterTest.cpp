/*
 * Checks the scout's letter about the next opponent. startNewGame takes scripted choices (pitch,
 * morale, the best lad's slot, tackling and shooting), and these pick the letter's sentences;
 * later weeks are scripted through scriptFixture and prepareNextFixture instead. The letter is
 * fixed for the week, so viewing it again draws no more random numbers.
 */
#include <gtest/gtest.h>

#include "core/game/NextFixture.h"
#include "core/prematch/ScoutingLetter.h"
#include "support/Fixtures.h"

namespace {

class ScoutingLetterRules : public ::testing::Test {
  protected:
    TestGame t;
    ScoutingLetter letter{t.game};
};

TEST_F(ScoutingLetterRules, FirstWeekNamesTheirBestLadInAtMostEighteenLetters) {
    // The best lad's name is cut to eighteen characters in the last sentence, which is why the
    // surname ends short.
    t.startNewGame({.pitch = 4, .morale = 1, .bestOppSlot = 2, .tackling = 1, .shooting = 1});
    const ScoutingLetterView view = letter.view();
    EXPECT_EQ(view.opponent, "RONKSLEY BOYS  ");
    EXPECT_EQ(view.dear, "Dear Zovuva");
    EXPECT_EQ(view.picture, "ruzar.gif");
    EXPECT_EQ(view.body,
              "Their morale is not too good at the moment.  "
              "They'll play man for man on you every time.  "
              "They keep it tight and try to play the ball into the net.  "
              "Their play mainly goes through the middle of the park.  "
              "They're not a dirty team in anyway, but don't underestimate their "
              "determination.  "
              "The pitch is good today.  "
              "Watch out for Stuart Hebblethwai as he's their best player.");
}

TEST_F(ScoutingLetterRules, AShortNameIsNotPadded) {
    // Only bestOppSlot is scripted and the other choices keep their defaults; a name under
    // eighteen characters runs straight on into the rest of the sentence.
    t.startNewGame({.bestOppSlot = 3});
    const std::string body = letter.view().body;
    EXPECT_TRUE(body.ends_with("  Watch out for Wayne Sugden as he's their best player.")) << body;
}

TEST_F(ScoutingLetterRules, LaterWeeksUseTheTablesSpellingAndTheFixedLadToWatch) {
    t.startNewGame();
    t.state().round = 6;  // club 7, "BRISTON RGRS" in the table
    // In later weeks shirtNumber names the dirty player, and the closing sentence uses a different
    // wording from the first week's.
    scriptFixture(t.random,
                  {.pitch = 1, .morale = 3, .shirtNumber = 4, .tackling = 5, .shooting = 3});
    prepareNextFixture(t.game);

    const ScoutingLetterView view = letter.view();
    EXPECT_EQ(view.opponent, "BRISTON RGRS   ");
    EXPECT_EQ(view.body,
              "They're on a real high at the moment.  "
              "They'll play man for man on you every time.  "
              "One of their players has the kick of a mule.  "
              "You must be careful here, they are a very stylish unit.  "
              "The only dirty player they have plays at number 4  "
              "The pitch is muddy today.  "
              "The lad to look out for is Rire Didire.");
}

TEST_F(ScoutingLetterRules, ReadingItAgainInTheSameWeekShowsTheSameLetter) {
    t.startNewGame({.morale = 5, .tackling = 2, .shooting = 2});
    const ScoutingLetterView first = letter.view();
    // The draw count is taken after the first view, so any draw made by the second view would
    // show.
    const int drawsTaken = t.random.drawsTaken();
    // Continue moves to the squad screen, and its Ding is the only cue.
    EXPECT_EQ(letter.pressContinue(), Screen::Squad);
    const ScoutingLetterView second = letter.view();
    EXPECT_EQ(second.opponent, first.opponent);
    EXPECT_EQ(second.dear, first.dear);
    EXPECT_EQ(second.body, first.body);
    EXPECT_EQ(t.random.drawsTaken(), drawsTaken);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
