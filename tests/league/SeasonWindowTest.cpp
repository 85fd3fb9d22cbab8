// Whole seasons through the real windows: the coach's team selection, the line-up, the
// live match on fast ticks with a substitution now and then, the report, the round's
// results, the midweek news, the end of the season and a new season after it.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <cstdio>
#include <functional>
#include <set>

#include "match/MatchWindow.h"
#include "support/WindowFixture.h"
#include "ui/SlotLabel.h"

namespace {

// Every match timer ticks once a millisecond here, so a whole match runs in a moment.
class FastTicks final : public ::testing::Environment {
  public:
    void SetUp() override { qputenv("MUDLARKS_TICK_MS", "1"); }
};
[[maybe_unused]] const auto* const kFastTicks = ::testing::AddGlobalTestEnvironment(new FastTicks);

class WholeSeasons : public WindowTest {
  protected:
    const Match& match() const {
        return static_cast<MatchWindow*>(window(Screen::TheMatch))->match();
    }

    // The week's unavailable lad goes to the reserves, swapped with a different reserve
    // each week so the lads take turns.
    void pickAValidTeam(int round) {
        int unavailable = 0;
        for (int slot = 1; slot <= 9; ++slot) {
            if (test.state().squad[slot].squadUnavailable == 1) {
                unavailable = slot;
            }
        }
        click(Screen::Main, "Command1");
        ASSERT_EQ(current(), window(Screen::Thelads));
        if (unavailable != 0) {
            dropName(unavailable, 10 + round % 3);
        }
        click(Screen::Thelads, "MainB");
        ASSERT_EQ(current(), window(Screen::Main));
    }

    void lookAtTheTable() {
        click(Screen::Main, "Command3");
        ASSERT_EQ(current(), window(Screen::Tables));
        click(Screen::Tables, "TablesFix");
        ASSERT_EQ(current(), window(Screen::Fixtures));
        click(Screen::Fixtures, "Fixbutton");
        click(Screen::Tables, "TablesMain");
        ASSERT_EQ(current(), window(Screen::Main));
    }

    // Lets the match run until the condition holds, starting the second half when the
    // break comes first. Each pass waits for the match window's next tick, so the
    // match runs at the speed of its fast timer and the test never sleeps.
    void runUntil(const std::function<bool()>& condition) {
        for (int breaks = 0; breaks < 2 && !condition(); ++breaks) {
            for (int ticks = 0; ticks < 100000 && !condition() && match().dueTimer() != 0;
                 ++ticks) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            ASSERT_TRUE(condition() || match().dueTimer() == 0) << "the match never stopped";
            if (!condition() && test.state().matchOver == 0) {
                click(Screen::TheMatch, "Go");
            }
        }
        ASSERT_TRUE(condition());
    }

    void playTheMatch(bool substitute) {
        click(Screen::Main, "Command2");
        ASSERT_EQ(current(), window(Screen::Lineup));
        click(Screen::Lineup, "Command1");
        ASSERT_EQ(current(), window(Screen::TheMatch));
        click(Screen::TheMatch, "Go");
        if (substitute) {
            click(Screen::TheMatch, "Subs");
            ASSERT_EQ(current(), window(Screen::Thelads));
            dropName(8, 2);
            click(Screen::Thelads, "MainB");
            ASSERT_EQ(current(), window(Screen::TheMatch));
            click(Screen::TheMatch, "Go");
        }
        runUntil([&] { return test.state().matchOver == 1; });
        click(Screen::TheMatch, "Go");
        ASSERT_EQ(current(), window(Screen::Aftermatch));
    }

    // What must hold after every round, however the matches went.
    void expectTheSeasonAddsUp(int played) {
        const GameState& s = test.state();
        int won = 0;
        int drawn = 0;
        int lost = 0;
        int goalsFor = 0;
        int goalsAgainst = 0;
        int points = 0;
        for (int i = 1; i <= kClubCount; ++i) {
            const TableRow& row = s.tableRows[i];
            EXPECT_EQ(row.read(TableColumn::Played), played) << row.name;
            EXPECT_EQ(row.read(TableColumn::Won) + row.read(TableColumn::Drawn) +
                          row.read(TableColumn::Lost),
                      played)
                << row.name;
            won += row.read(TableColumn::Won);
            drawn += row.read(TableColumn::Drawn);
            lost += row.read(TableColumn::Lost);
            goalsFor += row.read(TableColumn::GoalsFor);
            goalsAgainst += row.read(TableColumn::GoalsAgainst);
            points += row.read(TableColumn::Points);
        }
        EXPECT_EQ(won, lost);
        EXPECT_EQ(goalsFor, goalsAgainst);
        EXPECT_EQ(points, 3 * won + drawn);
        EXPECT_EQ(drawn % 2, 0);

        // The own row against the scores the fixture list keeps, own goals first.
        int ownFor = 0;
        int ownAgainst = 0;
        for (int round = 1; round <= kRounds; ++round) {
            int mine = 0;
            int theirs = 0;
            if (round <= played) {
                ASSERT_EQ(std::sscanf(s.results[round].c_str(), " %d- %d", &mine, &theirs), 2)
                    << s.results[round];
            } else {
                EXPECT_EQ(s.results[round], "---");
            }
            ownFor += mine;
            ownAgainst += theirs;
        }
        for (int i = 1; i <= kClubCount; ++i) {
            if (s.tableRows[i].own) {
                EXPECT_EQ(s.tableRows[i].read(TableColumn::GoalsFor), ownFor);
                EXPECT_EQ(s.tableRows[i].read(TableColumn::GoalsAgainst), ownAgainst);
            }
        }

        std::set<std::string> lads;
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            EXPECT_FALSE(s.squad[slot].squadData[col::Name].empty());
            lads.insert(s.squad[slot].squadData[col::Name]);
        }
        EXPECT_EQ(lads.size(), 12u);
    }

    void playASeason() {
        for (int round = 1; round <= kRounds; ++round) {
            ASSERT_EQ(current(), window(Screen::Main));
            ASSERT_EQ(test.state().round, round);
            lookAtTheTable();  // sorts it: the own club may stand anywhere before the round
            pickAValidTeam(round);
            playTheMatch(round % 3 == 0);
            click(Screen::Aftermatch, "Command1");
            ASSERT_EQ(current(), window(Screen::Midweek));
            click(Screen::Midweek, "Command1");
            ASSERT_EQ(current(), window(Screen::Midweekinfo));
            expectTheSeasonAddsUp(round);
            click(Screen::Midweekinfo, "Command1");
        }
        ASSERT_EQ(current(), window(Screen::EndOfSeason));
        EXPECT_EQ(test.state().round, kRounds + 1);
        EXPECT_TRUE(textOf(Screen::EndOfSeason, "Champions").contains("champions"));
    }

    void startANewSeason() {
        click(Screen::EndOfSeason, "NewSeason");
        ASSERT_EQ(current(), window(Screen::Titlepage));
        auto* cont = control<QPushButton>(Screen::Titlepage, "continue");
        for (int i = 0; i < 100 && !cont->isEnabled(); ++i) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(cont->isEnabled());
        click(Screen::Titlepage, "continue");
        ASSERT_EQ(current(), window(Screen::Main));
        expectTheSeasonAddsUp(0);
    }
};

TEST_F(WholeSeasons, TwoSeasonsFromTheTitlePage) {
    startAtMainMenu();
    playASeason();
    startANewSeason();
    playASeason();
    EXPECT_FALSE(programEnded);
}

}  // namespace
