// Draws the game's window on every page into PNG files, as a coach would see them a week
// into a season: mudlarks-screenshots OUT_DIR [WIDTHxHEIGHT | screen] (1000x560 unless
// given; "screen" fills the screen). Runs on any Qt platform; on the
// offscreen one it needs no display.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <cstdio>

#include "app/PageSet.h"
#include "core/game/Game.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/Page.h"
#include "ui/Style.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/match/MatchPage.h"

namespace {

const char* const kNames[] = {
    "title-page",       "main-menu",    "squad",        "player-profile",     "team-talk",
    "scouting-letter",  "line-up",      "match",        "after-match-report", "round-results",
    "midweek-news",     "league-table", "fixture-list", "squad-statistics",   "club-directory",
    "opposition-squad", "trialists",    "release",      "end-of-season"};

void press(Page* page, const char* button) {
    if (auto* found = page->findChild<QPushButton*>(QString::fromLatin1(button))) {
        found->click();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::applyGameStyle(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: mudlarks-screenshots OUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QSize size;
    const bool fillScreen = argc >= 3 && QString::fromLatin1(argv[2]) == QLatin1String("screen");
    if (argc >= 3 && !fillScreen) {
        const QStringList parts = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
        if (parts.size() == 2) {
            size = QSize(parts[0].toInt(), parts[1].toInt());
        }
    }

    ClockRandom random(20261212);
    SilentAudio audio;
    Game game(random, audio);
    Navigator navigator;
    navigator.setEndProgram([] {});
    PageSet pages(game, navigator, QStringLiteral(MUDLARKS_SOURCE_DATA_DIR), 1000);
    MainWindow* window = pages.window();
    if (fillScreen) {
        window->showMaximized();
    } else {
        window->resize(size.isValid() ? size : QSize(1000, 560));
        window->show();
    }

    const auto shoot = [&](Screen screen) {
        navigator.go(screen);
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        const QString file = out.filePath(QString::fromLatin1(kNames[static_cast<int>(screen)]) +
                                          QStringLiteral(".png"));
        window->grab().save(file);
        std::printf("%s\n", qPrintable(file));
    };

    // A week of the season: the title page, the menu, every optional page, the match
    // at full time and the week's closing pages.
    pages.beginNewSeason();
    QCoreApplication::processEvents();
    shoot(Screen::TitlePage);
    for (Lad& lad : game.state.squad) {
        lad.unavailable = false;
    }
    game.state.squad[3].unavailable = true;
    press(pages.titlePage(), "continueButton");
    for (const Screen screen :
         {Screen::MainMenu, Screen::Squad, Screen::TeamTalk, Screen::ScoutingLetter,
          Screen::LeagueTable, Screen::FixtureList, Screen::SquadStatistics, Screen::ClubDirectory,
          Screen::OppositionSquad, Screen::Trialists}) {
        shoot(screen);
    }
    game.state.chosenTrialist = game.state.trialistOffers[1];
    shoot(Screen::Release);
    navigator.go(Screen::Squad);
    press(navigator.page(Screen::Squad), "profileButton2");
    shoot(Screen::PlayerProfile);
    game.state.squad[3].unavailable = false;
    navigator.go(Screen::MainMenu);
    press(navigator.page(Screen::MainMenu), "sundayMorningButton");
    shoot(Screen::LineUp);
    press(navigator.page(Screen::LineUp), "continueButton");
    auto* match = static_cast<MatchPage*>(navigator.page(Screen::Match));
    press(match, "goButton");
    while (!match->match().isOver()) {
        if (!match->match().isRunning()) {
            press(match, "goButton");
        }
        match->tick();
    }
    shoot(Screen::Match);
    press(match, "goButton");
    shoot(Screen::AfterMatchReport);
    press(navigator.page(Screen::AfterMatchReport), "continueButton");
    shoot(Screen::RoundResults);
    press(navigator.page(Screen::RoundResults), "continueButton");
    shoot(Screen::MidweekNews);
    shoot(Screen::EndOfSeason);
    return 0;
}
