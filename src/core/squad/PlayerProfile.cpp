/*
 * Builds the player profile page. The squad screen calls moodSentence when a profile button is
 * pressed and stores the result in the game state, and PlayerProfile::view reads that stored
 * sentence back together with the lad's details and ratings. The continue button returns to the
 * squad screen.
 */
#include "core/squad/PlayerProfile.h"

#include <array>

#include "core/game/Game.h"
#include "core/game/Text.h"

namespace {

// Index 0 is never shown: moodSentence only reads entries 1 to 7 and gives an empty sentence for
// any other excuse number.
constexpr std::array<const char*, 8> kExcuses = {
    "",
    "He has to go shopping with his Mum",
    "He has got to go to a Wedding",
    "He has piano practise today",
    "He has a poorly knee",
    "He is staying at his Grandma's house",
    "He has to go into Hospital",
    "He has an upset tummy",
};

// Pairs each prompt with a pointer to its Ratings member, so view can fill all twelve ratings in
// one loop, in the order of kRatings.
struct RatingField {
    const char* prompt;
    std::string Ratings::*value;
};

// In the order the profile shows them.
constexpr std::array<RatingField, 12> kRatings = {{
    {" Speed:", &Ratings::speed},
    {" Agility:", &Ratings::agility},
    {" Stamina:", &Ratings::stamina},
    {" Hardness:", &Ratings::hardness},
    {" Tackling:", &Ratings::tackling},
    {" Keeping:", &Ratings::keeping},
    {" Shooting:", &Ratings::shooting},
    {" Passing:", &Ratings::passing},
    {" Heading:", &Ratings::heading},
    {" Skill:", &Ratings::skill},
    {" Bottle:", &Ratings::bottle},
    {" Influence:", &Ratings::influence},
}};

constexpr int kMuddy = 1;

}  // namespace

std::string moodSentence(Game& game, int slot) {
    const GameState& s = game.state;
    const bool starting = slot <= kStartingSix;
    // An unavailable lad makes no draw, so his sentence stays the same for as long as the pitch
    // and the week's excuse stay the same. A muddy pitch comes before the excuse.
    if (s.squad[slot].unavailable) {
        if (s.pitch == kMuddy) {
            return "His Mum doesn't want him to get muddy";
        }
        const int excuse = s.excuse;
        return excuse >= 1 && excuse < static_cast<int>(kExcuses.size()) ? kExcuses[excuse] : "";
    }
    // A draw up to 2 gives the happy line, up to 4 the middle line, and anything above 4 the
    // unhappy line. Each line has a starter wording and a bench wording.
    const int r = game.random.draw(1, 5);
    if (r <= 2) {
        return starting ? "He is really enjoying himself" : "He is happy to be part of the team";
    }
    if (r <= 4) {
        return starting ? "He feels great at the moment"
                        : "He isn't enjoying being on the sidelines";
    }
    // The club is drawn before the starter check, so every unhappy outcome takes a second draw
    // from the shared generator, even for a lad on the bench who never names a club.
    const int club = game.random.draw(2, 9);
    if (!starting) {
        return "He thinks you aren't giving him a fair crack";
    }
    return "He has been having talks with " + s.clubs[club].coach;
}

ProfileView PlayerProfile::view() const {
    const GameState& s = m_game.state;
    // A profile slot outside 1 to kSquadSize falls back to slot 1, so the indexing below stays
    // within the squad.
    const int slot = s.profileSlot >= 1 && s.profileSlot <= kSquadSize ? s.profileSlot : 1;
    const Lad& lad = s.squad[slot];
    // Text fields get a leading blank; the season figures go through the text helpers instead.
    const auto blankThen = [](const std::string& value) { return " " + value; };

    ProfileView view;
    view.name = blankThen(lad.name);
    view.details = {
        {" Age:", blankThen(lad.age)},
        {" Birthplace:", blankThen(lad.birthplace)},
        {" Position:", blankThen(lad.position)},
        {" Nickname:", blankThen(lad.nickname)},
        {" Played:", text::plain(lad.season.played)},
        {" Scored:", text::plain(lad.season.scored)},
        {" Assisted:", text::plain(lad.season.assists)},
        {" Av Rating:", text::twoDecimals(lad.season.averageRating())},
        {" MOM:", text::plain(lad.season.manOfTheMatch)},
    };
    for (const RatingField& field : kRatings) {
        view.ratings.push_back({field.prompt, blankThen(lad.ratings.*field.value)});
    }
    view.picture = lad.picture;
    view.mood = s.profileMood;
    return view;
}

Next PlayerProfile::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Squad;
}
