/*
 * Builds the player profile for the lad whose info button was pressed, and the sentence about how
 * he feels this week. The constructor lays out every prompt once. show then reads the lad's slot
 * from the game state and fills the values in the same order. The window builds its labels from
 * that first view, so the order and count of fields here decide which label shows which value.
 */
#include "squad/PlayerProfile.h"

#include <array>

#include "game/Game.h"
#include "game/Text.h"

namespace {

// Only indexes 1 to 7 are ever picked; index 0 and any number outside that range give an empty
// sentence.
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

// Ties one rating's prompt label, its caption and its value label to the squadData column it
// shows.
struct RatingField {
    const char* promptName;
    const char* prompt;
    const char* valueName;
    int column;
};

// In the order the profile shows them.
constexpr std::array<RatingField, 12> kRatings = {{
    {"Label21", " Speed:", "infospeed", col::Speed},
    {"Label22", " Agility:", "infoagil", col::Agility},
    {"Label23", " Stamina:", "infostam", col::Stamina},
    {"Label24", " Hardness:", "infohard", col::Hardness},
    {"Label41", " Tackling:", "infotack", col::Tackling},
    {"Label40", " Keeping:", "infokeep", col::Keeping},
    {"Label39", " Shooting:", "infoshoot", col::Shooting},
    {"Label38", " Passing:", "infopass", col::Passing},
    {"Label37", " Heading:", "infohead", col::Heading},
    {"Label15", " Skill:", "infoskill", col::Skill},
    {"Label25", " Bottle:", "infobot", col::Bottle},
    {"Label43", " Influence:", "infoinfl", col::Influence},
}};

constexpr int kMuddy = 1;

}  // namespace

// Slots up to 6 are the starters, and the wording of the sentence depends on that.
std::string moodSentence(Game& game, int slot) {
    const GameState& s = game.state;
    const bool starting = slot <= 6;
    // An unavailable lad's sentence depends only on this week's pitch and excuse number, so it
    // repeats every time the profile is shown. Pitch number 1 always gives the muddy excuse.
    if (s.squad[slot].squadUnavailable == 1) {
        if (s.pitchNumber == kMuddy) {
            return "His Mum doesn't want him to get muddy";
        }
        const int excuse = s.excuseNumber;
        return excuse >= 1 && excuse < static_cast<int>(kExcuses.size()) ? kExcuses[excuse] : "";
    }
    // A draw of 1 or 2 gives the first pair of sentences, 3 or 4 the second, and anything higher
    // falls through to the third case.
    const int r = game.random.draw(1, 5);
    if (r <= 2) {
        return starting ? "He is really enjoying himself" : "He is happy to be part of the team";
    }
    if (r <= 4) {
        return starting ? "He feels great at the moment"
                        : "He isn't enjoying being on the sidelines";
    }
    // This second draw is made whether or not the lad starts, so the random sequence advances by
    // two draws on this path.
    const int club = game.random.draw(2, 9);
    if (!starting) {
        return "He thinks you aren't giving him a fair crack";
    }
    return "He has been having talks with " + s.clubData[club].coach;
}

// These nine details must stay in the same order as the values array in show, which fills them by
// index.
PlayerProfile::PlayerProfile(Game& game) : m_game(game) {
    m_view.details = {
        {"Label1", " Age:", "Infoage", ""},       {"Label2", " Birthplace:", "Infobirth", ""},
        {"Label11", " Position:", "infopos", ""}, {"Label12", " Nickname:", "infonickname", ""},
        {"Label3", " Played:", "infoplyd", ""},   {"Label5", " Scored:", "infoscrd", ""},
        {"Label13", " Assisted:", "infoass", ""}, {"Label4", " Av Rating:", "infoavra", ""},
        {"Label14", " MOM:", "infomom", ""},
    };
    for (const RatingField& field : kRatings) {
        m_view.ratings.push_back({field.promptName, field.prompt, field.valueName, ""});
    }
}

const ProfileView& PlayerProfile::show() {
    const GameState& s = m_game.state;
    // A profile slot outside 1 to kSquadSize falls back to slot 1.
    const int slot = s.profileSlot >= 1 && s.profileSlot <= kSquadSize ? s.profileSlot : 1;
    const SquadSlot& lad = s.squad[slot];
    // Text from the squad data is shown after one leading blank; for example, an age of "12" shows
    // as " 12".
    const auto blankThen = [&lad](int column) { return " " + lad.squadData[column]; };

    m_view.name = blankThen(col::Name);
    const std::string details[] = {
        blankThen(col::Age),           blankThen(col::Birthplace),
        blankThen(col::Position),      blankThen(col::Nickname),
        text::plain(lad.squadPlayed),  text::plain(lad.squadScored),
        text::plain(lad.squadAssists), text::twoDecimals(lad.squadAvRating),
        text::plain(lad.squadMOM),
    };
    for (std::size_t i = 0; i < m_view.details.size(); ++i) {
        m_view.details[i].value = details[i];
    }
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        m_view.ratings[i].value = blankThen(kRatings[i].column);
    }
    m_view.picture = lad.squadData[col::Picture];
    // An available lad's sentence is drawn again on every show, so reopening his profile can give
    // a different sentence.
    m_view.mood = moodSentence(m_game, slot);
    return m_view;
}

Next PlayerProfile::pressContinue() {
    m_game.audio.play(Cue::Ding);
    return Screen::Thelads;
}
