// The season is kept between runs: each test starts the program, plays, closes the
// window, and starts it again on the same folder, as a player would.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/Session.h"
#include "core/game/Game.h"
#include "core/save/KeptSeason.h"
#include "core/squad/SquadScreen.h"
#include "support/Fixtures.h"
#include "support/HeadlessWeek.h"
#include "ui/Keyboard.h"
#include "ui/MainWindow.h"
#include "ui/Settings.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/match/MatchPage.h"

namespace {

// One run of the program on the test's folder, with reproducible draws.
struct ProgramRun {
    // Members are built in declaration order, so the session is made after the draws, audio, game
    // and settings it is given. Dialogs are answered and recorded instead of shown, and the window
    // is shown before start so the title page can be drawn.
    explicit ProgramRun(const QString& folder, std::uint64_t seed)
        : random(seed),
          session(game, settings, QString::fromStdString(sourceDataDirectory().string()),
                  SaveStore(folder)) {
        session.navigator().setEndProgram([this] { ended = true; });
        // Each question's text is kept in asked and answered with answerYes as it stands at that
        // moment, so a test can change the answer between clicks.
        session.pages().dialogs().answerWith([this](const Dialogs::Question& question) {
            asked << question.text;
            return answerYes;
        });
        session.pages().dialogs().listenWith(
            [this](const QString&, const QString& message) { told << message; });
        session.pages().window()->show();
        session.start();
    }

    Page* page(Screen screen) { return session.navigator().page(screen); }
    Page* current() { return session.navigator().current(); }
    QPushButton* button(Screen screen, const char* name) {
        return page(screen)->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString caption(Screen screen, const char* name) {
        return ui::withoutAccessKey(button(screen, name)->text());
    }
    void click(Screen screen, const char* name) {
        QPushButton* found = button(screen, name);
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(found->isEnabled()) << name;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    // The title page, once the season is ready to go into.
    void waitUntilReady() {
        QPushButton* cont = button(Screen::TitlePage, "continueButton");
        // Runs at most 100 passes of the event loop and stops as soon as Continue is enabled. If
        // it is still disabled after that, the assertion fails.
        for (int i = 0; i < 100 && !cont->isEnabled(); ++i) {
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(cont->isEnabled());
    }
    // From kick-off to the report, the match's seconds run one by one.
    void playMatchToTheReport() {
        auto* match = static_cast<MatchPage*>(page(Screen::Match));
        // Ticks the match by hand instead of waiting on its timer, pressing Go whenever the match
        // is stopped. The last press, after the final second, leads on to the after-match report.
        while (!match->match().isOver()) {
            if (!match->match().isRunning()) {
                click(Screen::Match, "goButton");
            }
            match->tick();
        }
        click(Screen::Match, "goButton");
    }
    void close() { session.pages().window()->close(); }

    ClockRandom random;
    RecordingAudio audio;
    Game game{random, audio};
    GameSettings settings;
    Session session;
    QStringList asked;
    QStringList told;
    bool answerYes = true;
    bool ended = false;
};

class KeptSeason : public ::testing::Test {
  protected:
    // Starts the program again; the run before must have been closed.
    ProgramRun& startWithoutWaiting(std::uint64_t seed = 2026) {
        // The old run is destroyed before the new one is made, so only one session uses the folder
        // at a time.
        run.reset();
        run = std::make_unique<ProgramRun>(folder.path(), seed);
        return *run;
    }
    ProgramRun& start(std::uint64_t seed = 2026) {
        ProgramRun& r = startWithoutWaiting(seed);
        r.waitUntilReady();
        return r;
    }
    // A new season, played headless to the main menu of the given round.
    ProgramRun& startAtRound(int round) {
        // Continue is pressed before the headless weeks, so the weeks are played on the season the
        // title page prepared.
        ProgramRun& r = start();
        r.click(Screen::TitlePage, "continueButton");
        while (r.game.state.round < round) {
            playHeadlessWeek(r.game);
        }
        SquadScreen squad(r.game);  // nobody who cannot play in the match-day nine
        // Any lad in slots 1 to kMatchDaySquad who cannot play is swapped with the lad in slot
        // kSquadSize, so Sunday Morning is not refused.
        for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
            if (r.game.state.squad[slot].unavailable) {
                squad.swapLads(slot, kSquadSize);
            }
        }
        // Ends on the main menu, the page each caller goes on from.
        r.session.navigator().go(Screen::MainMenu);
        return r;
    }
    QString savePath() const { return QDir(folder.path()).filePath(QStringLiteral("season.sav")); }

    // folder is declared before run, so the run is destroyed before the folder it saved into is
    // removed.
    QTemporaryDir folder;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(KeptSeason, WithoutAKeptSeasonTheTitlePageIsAsItWas) {
    ProgramRun& r = startWithoutWaiting();
    EXPECT_EQ(r.current(), r.page(Screen::TitlePage));
    EXPECT_EQ(r.caption(Screen::TitlePage, "continueButton"), "Please Wait . . .");
    EXPECT_FALSE(r.button(Screen::TitlePage, "newSeasonButton")->isVisible());
    r.waitUntilReady();
    EXPECT_FALSE(r.button(Screen::TitlePage, "newSeasonButton")->isVisible());
    // The new season is kept once "Continue" is on the screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(savePath()); }));
    EXPECT_TRUE(r.told.isEmpty());
}

TEST_F(KeptSeason, ClosedOnTheMainMenuTheSameWeekGoesOn) {
    ProgramRun& first = startAtRound(4);
    // The team talk is changed and its page visited, then the season is snapshotted as resumed
    // from the main menu. The next run must match that snapshot.
    first.game.state.teamTalk = {2, 1, 3, 0, 1, 2};
    first.session.navigator().go(Screen::TeamTalk);
    const save::SavedSeason before = save::keptSeason(first.game, Screen::MainMenu);
    first.close();
    EXPECT_TRUE(first.ended);

    ProgramRun& second = start(99);  // another seed: the kept draws must win
    EXPECT_EQ(second.current(), second.page(Screen::TitlePage));
    // With a kept season, Continue is ready at once and New Season is offered.
    EXPECT_EQ(second.caption(Screen::TitlePage, "continueButton"), "Continue");
    EXPECT_TRUE(second.button(Screen::TitlePage, "newSeasonButton")->isVisible());
    second.click(Screen::TitlePage, "continueButton");
    EXPECT_EQ(second.current(), second.page(Screen::MainMenu));
    EXPECT_EQ(second.game.state.round, 4);
    EXPECT_TRUE(save::keptSeason(second.game, Screen::MainMenu) == before);
}

TEST_F(KeptSeason, AMatchIsNeverKeptHalfPlayed) {
    // Closed anywhere between Sunday Morning and the round's results, the next run goes
    // on from the main menu of that week, with the squad as it was then.
    const struct {
        const char* where;
        std::function<void(ProgramRun&)> playOn;
    } cases[] = {
        {"line-up", [](ProgramRun&) {}},
        {"mid-match",
         [](ProgramRun& r) {
             r.click(Screen::LineUp, "continueButton");
             r.click(Screen::Match, "goButton");
             auto* match = static_cast<MatchPage*>(r.page(Screen::Match));
             for (int second = 0; second < 400; ++second) {
                 match->tick();
             }
         }},
        {"substitutions",
         [](ProgramRun& r) {
             r.click(Screen::LineUp, "continueButton");
             r.click(Screen::Match, "goButton");
             r.click(Screen::Match, "subsButton");
             ASSERT_EQ(r.current(), r.page(Screen::Squad));
         }},
        {"after-match report",
         [](ProgramRun& r) {
             r.click(Screen::LineUp, "continueButton");
             r.playMatchToTheReport();
             ASSERT_EQ(r.current(), r.page(Screen::AfterMatchReport));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Each case removes the save first. Otherwise startAtRound's Continue would resume the
        // previous case's season instead of a new one.
        QFile::remove(savePath());
        ProgramRun& first = startAtRound(3);
        // The snapshot is taken on the main menu before Sunday Morning. Whichever page the run
        // closes on, the next run must resume exactly here.
        const save::SavedSeason before = save::keptSeason(first.game, Screen::MainMenu);
        first.click(Screen::MainMenu, "sundayMorningButton");
        ASSERT_EQ(first.current(), first.page(Screen::LineUp));
        c.playOn(first);
        first.close();

        ProgramRun& second = start();
        second.click(Screen::TitlePage, "continueButton");
        EXPECT_EQ(second.current(), second.page(Screen::MainMenu));
        EXPECT_TRUE(save::keptSeason(second.game, Screen::MainMenu) == before);
    }
}

// Closed on the round results, the next run opens there with the same state. Closed on the midweek
// news, the run after opens there too, and going on from the news starts round 3.
TEST_F(KeptSeason, TheWeeksClosingPagesAreKeptAsThePlaceToGoOnFrom) {
    ProgramRun& first = startAtRound(2);
    first.click(Screen::MainMenu, "sundayMorningButton");
    first.click(Screen::LineUp, "continueButton");
    first.playMatchToTheReport();
    first.click(Screen::AfterMatchReport, "continueButton");
    const GameState atResults = first.game.state;
    first.close();

    ProgramRun& second = start();
    second.click(Screen::TitlePage, "continueButton");
    ASSERT_EQ(second.current(), second.page(Screen::RoundResults));
    EXPECT_TRUE(second.game.state == atResults);
    second.click(Screen::RoundResults, "continueButton");
    ASSERT_EQ(second.current(), second.page(Screen::MidweekNews));
    const GameState atNews = second.game.state;
    second.close();

    ProgramRun& third = start();
    third.click(Screen::TitlePage, "continueButton");
    ASSERT_EQ(third.current(), third.page(Screen::MidweekNews));
    EXPECT_TRUE(third.game.state == atNews);
    third.click(Screen::MidweekNews, "continueButton");
    EXPECT_EQ(third.game.state.round, 3);
}

TEST_F(KeptSeason, NewSeasonOnTheTitlePageAsksFirst) {
    ProgramRun& first = startAtRound(5);
    // A past season is added to the history so the test can check that starting over keeps it.
    first.game.history.seasons.push_back({1, 4, 27, "RONKSLEY BOYS", "Joe Ramsbottom", 6});
    first.session.navigator().go(Screen::MainMenu);
    first.close();

    ProgramRun& second = start();
    // Answering no leaves the kept round 5 in place and the title page ready to continue.
    second.answerYes = false;
    second.click(Screen::TitlePage, "newSeasonButton");
    ASSERT_EQ(second.asked.size(), 1);
    EXPECT_TRUE(second.asked.front().startsWith("Start a new season from round 1?"));
    EXPECT_EQ(second.current(), second.page(Screen::TitlePage));
    EXPECT_EQ(second.game.state.round, 5);
    EXPECT_EQ(second.caption(Screen::TitlePage, "continueButton"), "Continue");

    // Answering yes starts the set-up again: the wait caption returns, and New Season stays hidden
    // until round 1 is ready.
    second.answerYes = true;
    second.click(Screen::TitlePage, "newSeasonButton");
    EXPECT_EQ(second.caption(Screen::TitlePage, "continueButton"), "Please Wait . . .");
    EXPECT_FALSE(second.button(Screen::TitlePage, "newSeasonButton")->isVisible());
    second.waitUntilReady();
    EXPECT_EQ(second.game.state.round, 1);
    EXPECT_EQ(second.game.history.seasons.size(), 1u);  // the record of past seasons stays
    second.close();

    // A third run resumes round 1, so the new season replaced the kept one on disk.
    ProgramRun& third = start();
    third.click(Screen::TitlePage, "continueButton");
    EXPECT_EQ(third.game.state.round, 1);
    EXPECT_EQ(third.game.history.seasons.size(), 1u);
}

TEST_F(KeptSeason, AnUnusableSaveIsKeptAsideAndANewSeasonBegins) {
    const struct {
        const char* what;
        QByteArray content;
        const char* says;
    } cases[] = {
        {"not a save", "hello\n", "does not start as a saved season does"},
        {"a newer version", "Mudlarks saved season\nversion 7\n", "newer version"},
        {"cut short", "Mudlarks saved season\nversion 1\nresume main-menu\n", "stops early"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every file in the folder is removed between cases, so each case finds exactly one
        // set-aside copy.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            QFile::remove(QDir(folder.path()).filePath(name));
        }
        QFile file(savePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();

        // The run is not waited on here, because the test first polls for the single message about
        // the bad save and only then waits for Continue.
        ProgramRun& r = startWithoutWaiting();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.told.isEmpty(); }));
        ASSERT_EQ(r.told.size(), 1);
        EXPECT_TRUE(r.told.front().contains(QString::fromLatin1(c.says)))
            << r.told.front().toStdString();
        EXPECT_TRUE(r.told.front().contains("A new season begins."));
        // Kept aside under a new name, word for word.
        const QStringList aside =
            QDir(folder.path()).entryList({QStringLiteral("season.sav.unreadable-*")});
        // The unreadable file is renamed with the season.sav.unreadable- prefix, and the message
        // names the new file.
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(r.told.front().contains(aside.front()));
        QFile kept(QDir(folder.path()).filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.content);

        r.waitUntilReady();
        EXPECT_EQ(r.game.state.round, 1);
        // The new season is kept once "Continue" is on the screen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(savePath()); }));
        // The newly written save must load without throwing.
        EXPECT_NO_THROW(SaveStore(folder.path()).load());
    }
}

// Settings set directly on the first run's GameSettings are read back by the second run's own
// GameSettings. Fast gives a 200 ms tick, the same interval the match page uses.
TEST_F(KeptSeason, SoundAndSpeedSurviveARestart) {
    ProgramRun& first = start();
    first.settings.setSoundOn(false);
    first.settings.setVolume(40);
    first.settings.setMatchSpeed(MatchSpeed::Fast);
    first.close();

    ProgramRun& second = start();
    EXPECT_FALSE(second.settings.soundOn());
    EXPECT_EQ(second.settings.volume(), 40);
    EXPECT_EQ(second.settings.matchSpeed(), MatchSpeed::Fast);
    EXPECT_EQ(second.settings.tickMilliseconds(), 200);
}

}  // namespace
