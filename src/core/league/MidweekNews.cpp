/*
 * Closes the week after a round's results and shows its one line of news. closeWeek clears
 * substitution mode and every lad's unavailability, and gives each of the opposition's six
 * starters an appearance. It then draws a news item, along with the relative, club and lad the
 * item may mention, and stores the line in the state for view to read. pressContinue records and
 * ends the season once the round has passed the last one; otherwise it prepares the next fixture.
 */
#include "core/league/MidweekNews.h"

#include "core/game/Game.h"
#include "core/game/NextFixture.h"
#include "core/game/Text.h"
#include "core/league/SeasonHistory.h"

namespace {

struct Relation {
    const char* elder;
    const char* younger;
};

// By the relative drawn, 7 to 12.
Relation relation(int relative) {
    // 7 and 9 give father and son, 8 and 11 give uncle and nephew, and every other number gives
    // grandfather and grandson. Each word keeps a trailing blank for the sentence in item 2.
    switch (relative) {
        case 7:
        case 9:
            return {"father ", "son "};
        case 8:
        case 11:
            return {"uncle ", "nephew "};
        default:
            return {"grandfather ", "grandson "};
    }
}

}  // namespace

void closeWeek(Game& game) {
    GameState& s = game.state;
    Random& random = game.random;

    s.substitutionMode = false;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        s.squad[slot].unavailable = false;
    }
    // Only the six starting slots gain here, since rateMatch counts the opposition's substitutes
    // when they come on.
    for (int i = 1; i <= kStartingSix; ++i) {
        OppositionLad& lad = s.opposition[i];
        ++lad.appearances;
        // The count is kept in the game's number form with a blank for the sign, so 3 becomes "
        // 3".
        lad.played = text::number(lad.appearances);
    }

    // Items 1 to 10 each have their own case, and 11 falls to the default.
    s.newsItem = random.draw(1, 11);
    // The relative, from 7 to 12, is also the squad slot of the lad named in item 2.
    const int relative = random.draw(7, 12);
    // The club, from 2 to 9, picks the coach for items 7 and 11 and is also reused as a squad slot
    // in items 9 and 10.
    const int club = random.draw(2, 9);
    // The lad, from 1 to 5, is used only in the default item.
    const int lad = random.draw(1, 5);
    const Relation pair = relation(relative);
    const auto nickname = [&s](int slot) { return s.squad[slot].nickname; };
    const std::string& coach = s.clubs[club].coach;

    std::string news;
    switch (s.newsItem) {
        case 1:
            news = "The parents are happy with your contribution to the team";
            break;
        case 2:
            news = nickname(relative) + "'s " + pair.elder + "is unhappy that his " + pair.younger +
                   "isn't playing";
            break;
        case 3:
            news = "There's a good trialist in training this week";
            break;
        case 4:
            news = "The parents are impressed with what you are trying to achieve";
            break;
        case 5:
            news = "The parents are questioning your team selection";
            break;
        case 6:
            news = "The parents are worried that you are a bad influence on the children";
            break;
        case 7:
            news = coach + " doesn't rate you at all";
            break;
        case 8:
            news = "A lot of people are coming to cheer our lads on";
            break;
        case 9:
            news = nickname(club) + " is not getting his act together";
            break;
        case 10:
            news = nickname(club) + " is looking a useful little player";
            break;
        default:
            news = nickname(lad) + " was being watched by " + coach + " today";
            break;
    }

    s.news = std::move(news);
}

MidweekNewsView MidweekNews::view() const {
    MidweekNewsView view;
    const int played = m_game.state.round - 1;  // the week closes after the round moved on
    view.dateline = "After round " + text::plain(played) + " of " + text::plain(kRounds);
    view.news = m_game.state.news;
    return view;
}

Next MidweekNews::pressContinue() {
    m_game.audio.play(Cue::Ding);
    // After the last round there is no next opponent to prepare for.
    if (m_game.state.round > kRounds) {
        // recordSeason sorts the table and appends this season, so the end page's history finishes
        // with it.
        recordSeason(m_game);
        return Screen::EndOfSeason;
    }
    prepareNextFixture(m_game);
    return Screen::MainMenu;
}
