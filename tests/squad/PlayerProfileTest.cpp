/*
 * Checks the player profile page on a freshly started game: the values it shows for the lad in the
 * chosen slot, the mood sentence it picks and where Continue leads. The mood sentence comes from
 * random draws, so each test scripts the draws it expects with t.random.willDraw before calling
 * show() or moodSentence. Tests that expect no draw, or every draw used, check drawsTaken or
 * remaining afterwards. The profile page is built on the fixture's own game, so anything written
 * through t.state() is what the next show() reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "squad/PlayerProfile.h"
#include "squad/SquadScreen.h"
#include "support/Fixtures.h"

namespace {

class PlayerProfileRules : public ::testing::Test {
  protected:
    // A new game before every test, so each starts from the same squad and the same names.
    void SetUp() override { t.startNewGame(); }

    // The value shown beside a prompt, by the value control's name.
    static std::string valueOf(const std::vector<ProfileField>& fields, const std::string& name) {
        // The first field whose valueName matches wins; an unknown name fails the test and returns
        // an empty string, so the caller's own check still runs and fails too.
        for (const ProfileField& field : fields) {
            if (field.valueName == name) {
                return field.value;
            }
        }
        ADD_FAILURE() << "no field " << name;
        return {};
    }

    TestGame t;
    PlayerProfile profile{t.game};
};

TEST_F(PlayerProfileRules, ShowsEveryFieldOfTheLadInTheChosenSlot) {
    SquadSlot& lad = t.state().squad[4];
    lad.squadPlayed = 7;
    lad.squadScored = 3;
    lad.squadAssists = 2;
    lad.squadMOM = 1;
    lad.squadAvRating = 6.5;
    lad.squadData[col::Speed] = "7";
    t.state().profileSlot = 4;
    // Opening the profile draws the mood sentence, a number from 1 to 5; scripting it keeps the
    // draws from running short even though this test does not look at the mood.
    t.random.willDraw(1, 1, 5);

    const ProfileView& view = profile.show();
    EXPECT_EQ(view.name, " Alfie Nwosu");
    EXPECT_EQ(view.picture, "lad04.png");
    // In display order; text fields carry a leading space, counts do not, and the average 6.5 is
    // shown with two decimals as "6.50".
    const std::vector<std::pair<std::string, std::string>> details = {
        {"Infoage", " 14"},       {"Infobirth", " Romford"}, {"infopos", " Midfielder"},
        {"infonickname", " Alf"}, {"infoplyd", "7"},         {"infoscrd", "3"},
        {"infoass", "2"},         {"infoavra", "6.50"},      {"infomom", "1"},
    };
    ASSERT_EQ(view.details.size(), details.size());
    for (std::size_t i = 0; i < details.size(); ++i) {
        EXPECT_EQ(view.details[i].valueName, details[i].first);
        EXPECT_EQ(view.details[i].value, details[i].second);
    }
    // Entry 7 is the eighth detail, the average rating, so its prompt is checked beside its value.
    EXPECT_EQ(view.details[7].prompt, " Av Rating:");
    ASSERT_EQ(view.ratings.size(), 12u);
    // Speed comes from squadData[col::Speed] = "7" set above and is shown with a leading space;
    // the other two ratings are the starting squad's own.
    EXPECT_EQ(valueOf(view.ratings, "infospeed"), " 7");
    EXPECT_EQ(valueOf(view.ratings, "infokeep"), " 2");
    EXPECT_EQ(valueOf(view.ratings, "infoinfl"), " 6");
    EXPECT_EQ(view.ratings[11].prompt, " Influence:");
}

TEST_F(PlayerProfileRules, NoRatingYetShowsAsNoughtPointNoughtNought) {
    t.state().profileSlot = 12;
    t.random.willDraw(1, 1, 5);
    // Slot 12's average is still nought in a new game, and shows with two decimals and no leading
    // space.
    EXPECT_EQ(valueOf(profile.show().details, "infoavra"), "0.00");
}

struct MoodCase {
    int slot;
    int draw;
    const char* sentence;
};

TEST_F(PlayerProfileRules, AvailableLadFeelsAccordingToHisSlotAndTheDraw) {
    // Slot and first draw from 1 to 5; the same draw can give different sentences in different
    // slots, e.g. draw 2 gives "enjoying" in slot 1 but "happy" in slot 7.
    const MoodCase cases[] = {
        {6, 1, "He is really enjoying himself"},
        {1, 2, "He is really enjoying himself"},
        {7, 2, "He is happy to be part of the team"},
        {3, 3, "He feels great at the moment"},
        {12, 4, "He isn't enjoying being on the sidelines"},
        {5, 5, "He has been having talks with Mr Alan Evans"},
        {9, 5, "He thinks you aren't giving him a fair crack"},
    };
    for (const MoodCase& c : cases) {
        t.random.willDraw(c.draw, 1, 5);
        if (c.draw == 5) {
            // A first draw of 5 needs a second draw, from 2 to 9, before the sentence is chosen.
            t.random.willDraw(5, 2, 9);
        }
        EXPECT_EQ(moodSentence(t.game, c.slot), c.sentence) << c.slot << "/" << c.draw;
        // Every scripted draw was used, so a case with a first draw of 5 took both draws.
        EXPECT_EQ(t.random.remaining(), 0u);
    }
}

TEST_F(PlayerProfileRules, EachOpeningDrawsAFreshSentence) {
    t.state().profileSlot = 2;
    // Two draws queued, one for each show(): the sentence is drawn again on every opening, not
    // kept.
    t.random.willDraw(1, 1, 5).willDraw(3, 1, 5);
    EXPECT_EQ(profile.show().mood, "He is really enjoying himself");
    EXPECT_EQ(profile.show().mood, "He feels great at the moment");
}

TEST_F(PlayerProfileRules, SentenceFollowsTheSlotNotTheLad) {
    SquadScreen squad(t.game);
    t.state().profileSlot = 6;
    // The same draw for both openings, so the different sentence after the drop can only come from
    // the slot number, not from which lad now stands in it.
    t.random.willDraw(1, 1, 5).willDraw(1, 1, 5);
    EXPECT_EQ(profile.show().mood, "He is really enjoying himself");
    squad.dropName(6, 7);
    t.state().profileSlot = 7;
    const ProfileView& view = profile.show();
    EXPECT_EQ(view.name, " Liam O'Rourke");
    EXPECT_EQ(view.mood, "He is happy to be part of the team");
}

TEST_F(PlayerProfileRules, UnavailableLadGivesTheWeeksExcuseWithoutADraw) {
    t.state().squad[3].squadUnavailable = 1;
    const int drawsBefore = t.random.drawsTaken();
    // Indexed by excuseNumber from 1 to 7; entry 0 only makes the index line up.
    const char* excuses[] = {"",
                             "He has to go shopping with his Mum",
                             "He has got to go to a Wedding",
                             "He has piano practise today",
                             "He has a poorly knee",
                             "He is staying at his Grandma's house",
                             "He has to go into Hospital",
                             "He has an upset tummy"};
    for (int pitch = 2; pitch <= 4; ++pitch) {
        for (int excuse = 1; excuse <= 7; ++excuse) {
            t.state().pitchNumber = pitch;
            t.state().excuseNumber = excuse;
            EXPECT_EQ(moodSentence(t.game, 3), excuses[excuse]);
        }
    }
    // A muddy pitch is the excuse whatever the week's number.
    t.state().pitchNumber = 1;
    for (int excuse = 1; excuse <= 7; ++excuse) {
        t.state().excuseNumber = excuse;
        EXPECT_EQ(moodSentence(t.game, 3), "His Mum doesn't want him to get muddy");
    }
    // No unavailable-lad sentence takes a random draw.
    EXPECT_EQ(t.random.drawsTaken(), drawsBefore);
}

TEST_F(PlayerProfileRules, ContinueGoesBackToTheSquad) {
    // Continue returns to the squad page with a single Ding.
    EXPECT_EQ(profile.pressContinue(), Screen::Thelads);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
