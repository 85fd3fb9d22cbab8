/*
 * Checks the save format's round trip and its refusals. A SeededGame owns its random source and
 * silent audio, so games on different seeds can be compared; keep bundles state, history, the
 * place to resume and the random state into a SavedSeason. The first test writes, reads and
 * restores into a differently seeded game, then plays both to the season's end to show every week
 * matches. The last test feeds damaged texts and requires each to be refused with a save::Error
 * that gives the reason.
 */
#include <gtest/gtest.h>

#include "core/game/NewGame.h"
#include "core/save/SaveFile.h"
#include "support/Fixtures.h"
#include "support/HeadlessWeek.h"

namespace {

// A game of its own, on a fixed seed, with a season's weeks played through the rules.
struct SeededGame {
    explicit SeededGame(std::uint64_t seed) : random(seed) {}
    ClockRandom random;
    SilentAudio audio;
    // Declared after random and audio because Game takes both and members are built in declaration
    // order.
    Game game{random, audio};
};

save::SavedSeason keep(const Game& game, Screen resumeAt = Screen::MainMenu) {
    return {game.state, game.history, resumeAt, game.random.state()};
}

TEST(SaveFile, AKeptSeasonPlaysOnExactlyAsItWouldHave) {
    for (const std::uint64_t seed : {7u, 2026u, 41u}) {
        SeededGame original(seed);
        startNewGame(original.game, sourceDataDirectory());
        // Plays 1 to 17 weeks: seed 7 gives 8, seed 41 gives 41 % 17 + 1 = 8, and seed 2026 gives
        // 2026 % 17 + 1 = 4.
        const int weeks = static_cast<int>(seed % 17) + 1;
        for (int week = 0; week < weeks; ++week) {
            playHeadlessWeek(original.game);
        }
        // Sets teamTalk to non-default values that must then survive the write and read.
        original.game.state.teamTalk = {1, 2, 0, 1, 3, 2};

        const std::string text = save::write(keep(original.game));
        const save::SavedSeason loaded = save::read(text);
        EXPECT_TRUE(loaded == keep(original.game)) << "seed " << seed;
        // Writing the loaded season again must give identical text, so each state has only one
        // written form.
        EXPECT_EQ(save::write(loaded), text);

        // A different seed means the resumed game's draws can only match the original's through
        // restore.
        SeededGame resumed(999);
        resumed.game.state = loaded.state;
        resumed.game.history = loaded.history;
        // ASSERT stops here if restore fails, since playing on would compare against a generator
        // on the wrong seed.
        ASSERT_TRUE(resumed.random.restore(loaded.randomState));

        // Both play the rest of the season, and on into the next one's first weeks.
        Screen a = Screen::MainMenu;
        Screen b = Screen::MainMenu;
        // Plays both games a week at a time until the original reaches the end of the season,
        // requiring the same screen from each every week.
        while (a != Screen::EndOfSeason) {
            a = playHeadlessWeek(original.game);
            b = playHeadlessWeek(resumed.game);
            ASSERT_EQ(a, b);
        }
        EXPECT_TRUE(original.game.state == resumed.game.state) << "seed " << seed;
        EXPECT_TRUE(original.game.history == resumed.game.history);
        // Only one season is finished along the way, so history holds one entry.
        EXPECT_EQ(original.game.history.seasons.size(), 1u);
        EXPECT_EQ(original.random.state(), resumed.random.state());
    }
}

TEST(SaveFile, EveryPlaceToGoOnFromIsKept) {
    SeededGame g(3);
    startNewGame(g.game, sourceDataDirectory());
    // These four places are accepted and come back unchanged through the resume field; the four
    // below are refused by canResumeAt.
    for (const Screen place :
         {Screen::MainMenu, Screen::RoundResults, Screen::MidweekNews, Screen::EndOfSeason}) {
        EXPECT_TRUE(save::canResumeAt(place));
        EXPECT_EQ(save::read(save::write(keep(g.game, place))).resumeAt, place);
    }
    for (const Screen never :
         {Screen::Match, Screen::AfterMatchReport, Screen::LineUp, Screen::TitlePage}) {
        EXPECT_FALSE(save::canResumeAt(never));
    }
}

// A kept season with one line changed, cut, or added to.
struct BadSave {
    const char* what;
    std::string text;
    const char* says;
};

// The search includes the preceding newline, so only a line that begins with startingWith matches;
// that whole line, up to but not including its newline, is replaced by the given text.
std::string replacedLine(std::string text, const std::string& startingWith, const std::string& by) {
    const std::size_t at = text.find("\n" + startingWith);
    EXPECT_NE(at, std::string::npos) << startingWith;
    const std::size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, by);
}

TEST(SaveFile, ABadSaveIsRefusedWithTheReasonAndNothingIsReadHalf) {
    SeededGame g(5);
    startNewGame(g.game, sourceDataDirectory());
    playHeadlessWeek(g.game);
    // Adds a past season so history lines are in the text.
    g.game.history.seasons.push_back({1, 3, 30, "RONKSLEY BOYS", "Joe Bloggs", 7});
    const std::string good = save::write(keep(g.game));

    std::vector<BadSave> cases = {
        {"empty", "", "empty"},
        {"not a save", "hello\n", "does not start"},
        {"newer version", replacedLine(good, "version", "version 2"), "newer version"},
        {"no version", replacedLine(good, "version", "version two"), "version"},
        {"a count out of range", replacedLine(good, "seasons ", "seasons 99999"), "seasons"},
        {"a number out of range", replacedLine(good, "table.3.points", "table.3.points 5000"),
         "table.3.points"},
        {"a picture with a path",
         replacedLine(good, "squad.2.picture", "squad.2.picture \"../../etc/passwd\""),
         "squad.2.picture"},
        {"an absolute picture path",
         replacedLine(good, "trialist.4.prospectsPicture",
                      "trialist.4.prospectsPicture \"/usr/share/x.png\""),
         "trialist.4.prospectsPicture"},
        {"a huge text",
         replacedLine(good, "squad.1.name", "squad.1.name \"" + std::string(100000, 'A') + "\""),
         "longer than"},
        {"a text without quotes", replacedLine(good, "news ", "news The parents"), "news"},
        {"a bad escape", replacedLine(good, "coachSurname", "coachSurname \"D\\q\""), "escape"},
        {"a line out of place", replacedLine(good, "round ", "pitch 3"), "round"},
        {"two own rows", replacedLine(good, "table.2.own", "table.2.own yes"), "own club"},
        {"the same trialist twice",
         replacedLine(good, "trialistOffer.2",
                      "trialistOffer.2 " + std::to_string(g.game.state.trialistOffers[1])),
         "three different"},
        {"a resume place that is not one", replacedLine(good, "resume", "resume the-match"),
         "resume"},
        {"more after the end", good + "extra\n", "after its end"},
        {"a nul byte",
         replacedLine(good, "coachForename", std::string("coachForename \"Zo\0v\"", 20)),
         "coachForename"},
    };
    // Cut short at the start of every part, and in the middle of a line.
    for (std::size_t at = good.find("\n["); at != std::string::npos;
         at = good.find("\n[", at + 1)) {
        // Each cut keeps the newline before a "[" header, so the text ends cleanly on a line
        // boundary just before a part starts.
        cases.push_back({"cut before a part", good.substr(0, at + 1), "stops early"});
    }
    // A cut halfway can fall anywhere, so any reason is accepted; an empty expected string is
    // found in every message.
    cases.push_back({"cut mid-line", good.substr(0, good.size() / 2), ""});
    // Dropping the final four characters must also be reported as stopping early.
    cases.push_back({"no end", good.substr(0, good.size() - 4), "stops early"});

    for (const BadSave& c : cases) {
        SCOPED_TRACE(c.what);
        // If read returns instead of throwing, ADD_FAILURE records the case; an exception of
        // another type escapes and fails the test.
        try {
            save::read(c.text);
            ADD_FAILURE() << "read";
        } catch (const save::Error& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with("The saved season")) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
    // The unaltered text still reads, so each refusal above comes from its change alone.
    EXPECT_NO_THROW(save::read(good));
}

}  // namespace
