/*
 * Checks the player profile opened from the squad screen. open presses the profile button on
 * SquadScreen, which draws the lad's mood, then reads PlayerProfile's view; both screens share one
 * TestGame. The tests cover the detail and rating fields, the average rating, the mood sentence
 * chosen by slot and draw, and the excuse given when a lad is unavailable. They also show that the
 * sentence is fixed on opening and follows the slot, not the lad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/squad/PlayerProfile.h"
#include "core/squad/SquadScreen.h"
#include "support/Fixtures.h"

namespace {

class PlayerProfileRules : public ::testing::Test {
  protected:
    void SetUp() override { t.startNewGame(); }

    // The value shown beside a prompt.
    static std::string valueOf(const std::vector<ProfileField>& fields, const std::string& prompt) {
        for (const ProfileField& field : fields) {
            if (field.prompt == prompt) {
                return field.value;
            }
        }
        ADD_FAILURE() << "no field " << prompt;
        return {};
    }

    // The squad screen's profile button: the lad's mood is drawn as his profile opens.
    ProfileView open(int slot) {
        // The mood draw happens on the press, not in view(), so looking again keeps the same
        // sentence.
        squad.pressProfile(slot);
        return profile.view();
    }

    TestGame t;
    SquadScreen squad{t.game};
    PlayerProfile profile{t.game};
};

TEST_F(PlayerProfileRules, ShowsEveryFieldOfTheLadInTheChosenSlot) {
    Lad& lad = t.state().squad[4];
    lad.season.played = 7;
    lad.season.scored = 3;
    lad.season.assists = 2;
    lad.season.manOfTheMatch = 1;
    // Av Rating is ratingTotal over ratedMatches, 13 / 2 = 6.50, shown to two decimals.
    lad.season.ratingTotal = 13;
    lad.season.ratedMatches = 2;
    // Ratings are stored as text; the view shows this "7" with a leading blank.
    lad.ratings.speed = "7";
    // Scripts the one mood draw made on opening, a value from 1 to 5.
    t.random.willDraw(1, 1, 5);

    const ProfileView view = open(4);
    EXPECT_EQ(view.name, " Alfie Nwosu");
    EXPECT_EQ(view.picture, "lad04.png");
    const std::vector<std::pair<std::string, std::string>> details = {
        {" Age:", " 14"},
        {" Birthplace:", " Romford"},
        {" Position:", " Midfielder"},
        {" Nickname:", " Alf"},
        {" Played:", "7"},
        {" Scored:", "3"},
        {" Assisted:", "2"},
        {" Av Rating:", "6.50"},
        {" MOM:", "1"},
    };
    // ASSERT first so the index loop cannot run past a shorter list.
    ASSERT_EQ(view.details.size(), details.size());
    for (std::size_t i = 0; i < details.size(); ++i) {
        EXPECT_EQ(view.details[i].prompt, details[i].first);
        EXPECT_EQ(view.details[i].value, details[i].second);
    }
    EXPECT_EQ(view.details[7].prompt, " Av Rating:");
    ASSERT_EQ(view.ratings.size(), 12u);
    EXPECT_EQ(valueOf(view.ratings, " Speed:"), " 7");
    EXPECT_EQ(valueOf(view.ratings, " Keeping:"), " 2");
    EXPECT_EQ(valueOf(view.ratings, " Influence:"), " 6");
    EXPECT_EQ(view.ratings[11].prompt, " Influence:");
}

TEST_F(PlayerProfileRules, NoRatingYetShowsAsNoughtPointNoughtNought) {
    t.random.willDraw(1, 1, 5);
    // Slot 12 has no rated matches, and such a lad's average is shown as 0.00.
    EXPECT_EQ(valueOf(open(12).details, " Av Rating:"), "0.00");
}

struct MoodCase {
    int slot;
    int draw;
    const char* sentence;
};

TEST_F(PlayerProfileRules, AvailableLadFeelsAccordingToHisSlotAndTheDraw) {
    // The same draw gives different sentences by slot, e.g. draw 2 in slot 1 against slot 7, and
    // draw 5 in slot 5 against slot 9.
    const MoodCase cases[] = {
        {6, 1, "He is really enjoying himself"},
        {1, 2, "He is really enjoying himself"},
        {7, 2, "He is happy to be part of the team"},
        {3, 3, "He feels great at the moment"},
        {12, 4, "He isn't enjoying being on the sidelines"},
        {5, 5, "He has been having talks with Mr Alan Evans"},
        {9, 5, "He thinks you aren't giving him a fair crack"},
    };
    // Each case scripts just the draws its sentence needs: a draw of 5 takes a second draw from 2
    // to 9, and remaining() at zero shows none was left unused.
    for (const MoodCase& c : cases) {
        t.random.willDraw(c.draw, 1, 5);
        if (c.draw == 5) {
            t.random.willDraw(5, 2, 9);
        }
        EXPECT_EQ(moodSentence(t.game, c.slot), c.sentence) << c.slot << "/" << c.draw;
        EXPECT_EQ(t.random.remaining(), 0u);
    }
}

TEST_F(PlayerProfileRules, EachOpeningDrawsAFreshSentence) {
    t.random.willDraw(1, 1, 5).willDraw(3, 1, 5);
    EXPECT_EQ(open(2).mood, "He is really enjoying himself");
    EXPECT_EQ(profile.view().mood, "He is really enjoying himself");  // looking again draws nothing
    // A second press draws again, taking the scripted 3.
    EXPECT_EQ(open(2).mood, "He feels great at the moment");
}

TEST_F(PlayerProfileRules, SentenceFollowsTheSlotNotTheLad) {
    t.random.willDraw(1, 1, 5).willDraw(1, 1, 5);
    EXPECT_EQ(open(6).mood, "He is really enjoying himself");
    // After the swap, the lad from slot 6 sits in slot 7 and gets slot 7's sentence for the same
    // draw of 1.
    squad.swapLads(6, 7);
    const ProfileView view = open(7);
    EXPECT_EQ(view.name, " Liam O'Rourke");
    EXPECT_EQ(view.mood, "He is happy to be part of the team");
}

TEST_F(PlayerProfileRules, UnavailableLadGivesTheWeeksExcuseWithoutADraw) {
    // An unavailable lad's sentence comes from the pitch and excuse state without a draw, which
    // the count at the end confirms.
    t.state().squad[3].unavailable = true;
    const int drawsBefore = t.random.drawsTaken();
    // Index 0 is empty so excuses[excuse] lines up with excuse values 1 to 7.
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
            t.state().pitch = pitch;
            t.state().excuse = excuse;
            EXPECT_EQ(moodSentence(t.game, 3), excuses[excuse]);
        }
    }
    // A muddy pitch is the excuse whatever the week's number.
    t.state().pitch = 1;
    for (int excuse = 1; excuse <= 7; ++excuse) {
        t.state().excuse = excuse;
        EXPECT_EQ(moodSentence(t.game, 3), "His Mum doesn't want him to get muddy");
    }
    EXPECT_EQ(t.random.drawsTaken(), drawsBefore);
}

TEST_F(PlayerProfileRules, ContinueGoesBackToTheSquad) {
    // Continue returns to the squad and plays one Ding.
    EXPECT_EQ(profile.pressContinue(), Screen::Squad);
    EXPECT_EQ(t.audio.cues, std::vector<Cue>{Cue::Ding});
}

}  // namespace
