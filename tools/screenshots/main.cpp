// Draws the game's window on every page into PNG files, as a coach would see them in a
// season: mudlarks-screenshots OUT_DIR [WIDTHxHEIGHT | screen] (1000x560 unless given;
// "screen" fills the screen). Runs on any Qt platform; on the offscreen one it needs no
// display. The first week's pages are drawn as the week is played, then the season is
// played on to its end, and a second one after it, for the end of the season with its
// chart and the seasons gone by.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <cstdio>

#include "app/PageSet.h"
#include "core/game/Game.h"
#include "core/squad/Release.h"
#include "core/squad/SquadScreen.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/Page.h"
#include "ui/QtText.h"
#include "ui/Settings.h"
#include "ui/Style.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/match/MatchPage.h"

namespace {

const char* const kNames[] = {
    "title-page",       "main-menu",    "squad",        "player-profile",     "team-talk",
    "scouting-letter",  "line-up",      "match",        "after-match-report", "round-results",
    "midweek-news",     "league-table", "fixture-list", "squad-statistics",   "club-directory",
    "opposition-squad", "trialists",    "release",      "end-of-season",      "past-seasons"};

void press(Page* page, const char* button) {
    if (auto* found = page->findChild<QPushButton*>(QString::fromLatin1(button))) {
        found->click();
    }
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

class Photographer {
  public:
    Photographer(MainWindow* window, Navigator& navigator, const QDir& out)
        : m_window(window), m_navigator(navigator), m_out(out) {}

    void shoot(Screen screen) {
        m_navigator.go(screen);
        shootAs(kNames[static_cast<int>(screen)]);
    }

    // A box or a menu is a window of its own: drawn where it stands over the game.
    struct Overlay {
        QPixmap picture;
        QPoint at;  // on the screen
    };
    static Overlay overlayOf(QWidget* widget) {
        settle();
        return {widget->grab(), widget->mapToGlobal(QPoint(0, 0))};
    }

    void shootAs(const char* name, const QList<Overlay>& overlays = {}) {
        settle();
        QPixmap picture = m_window->grab();
        QPainter painter(&picture);
        for (const Overlay& overlay : overlays) {
            painter.drawPixmap(overlay.at - m_window->mapToGlobal(QPoint(0, 0)), overlay.picture);
        }
        painter.end();
        const QString file = m_out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        picture.save(file);
        std::printf("%s\n", qPrintable(file));
    }

  private:
    MainWindow* m_window;
    Navigator& m_navigator;
    QDir m_out;
};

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
    GameSettings settings;
    PageSet pages(game, navigator, settings, QStringLiteral(MUDLARKS_SOURCE_DATA_DIR));
    pages.dialogs().answerWith([](const Dialogs::Question&) { return true; });
    MainWindow* window = pages.window();
    if (fillScreen) {
        window->showMaximized();
    } else {
        window->resize(size.isValid() ? size : QSize(1000, 560));
        window->show();
    }
    Photographer camera(window, navigator, out);
    Page* const title = pages.titlePage();

    // Sunday's match through the pages, every lad who cannot play swapped out first.
    const auto playWeek = [&](bool shootIt) {
        SquadScreen squad(game);
        for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
            if (game.state.squad[slot].unavailable) {
                squad.swapLads(slot, kSquadSize);
            }
        }
        navigator.go(Screen::MainMenu);
        press(navigator.page(Screen::MainMenu), "sundayMorningButton");
        if (shootIt) {
            camera.shoot(Screen::LineUp);
        }
        press(navigator.page(Screen::LineUp), "continueButton");
        auto* match = static_cast<MatchPage*>(navigator.page(Screen::Match));
        press(match, "goButton");
        while (!match->match().isOver()) {
            if (!match->match().isRunning()) {
                press(match, "goButton");
            }
            match->tick();
        }
        if (shootIt) {
            camera.shoot(Screen::Match);
        }
        press(match, "goButton");
        if (shootIt) {
            camera.shoot(Screen::AfterMatchReport);
        }
        press(navigator.page(Screen::AfterMatchReport), "continueButton");
        if (shootIt) {
            camera.shoot(Screen::RoundResults);
        }
        press(navigator.page(Screen::RoundResults), "continueButton");
        if (shootIt) {
            camera.shoot(Screen::MidweekNews);
        }
        press(navigator.page(Screen::MidweekNews), "continueButton");
    };
    const auto newSeason = [&] {
        pages.beginNewSeason();
        settle();
        press(title, "continueButton");
    };

    // The title page as a new season is set up, and as it offers a kept season.
    pages.beginNewSeason();
    QCoreApplication::processEvents();
    camera.shoot(Screen::TitlePage);
    pages.titlePage()->offerKeptSeason(Screen::MainMenu);
    camera.shootAs("title-page-kept-season");

    // The first week: every page on the way.
    for (Lad& lad : game.state.squad) {
        lad.unavailable = false;
    }
    game.state.squad[3].unavailable = true;
    press(title, "continueButton");
    for (const Screen screen :
         {Screen::MainMenu, Screen::Squad, Screen::TeamTalk, Screen::ScoutingLetter,
          Screen::LeagueTable, Screen::FixtureList, Screen::SquadStatistics, Screen::ClubDirectory,
          Screen::OppositionSquad, Screen::PastSeasons, Screen::Trialists}) {
        camera.shoot(screen);
    }
    game.state.chosenTrialist = game.state.trialistOffers[1];
    camera.shoot(Screen::Release);
    const std::unique_ptr<QMessageBox> question = pages.dialogs().questionBox(
        {ui::toQt(Release(game).question(5)), QStringLiteral("Release"), QStringLiteral("Cancel")});
    question->show();
    settle();
    question->move(window->geometry().center() - question->rect().center());
    camera.shootAs("release-confirmation", {Photographer::overlayOf(question.get())});
    question->hide();

    navigator.go(Screen::Squad);
    press(navigator.page(Screen::Squad), "profileButton2");
    camera.shoot(Screen::PlayerProfile);
    navigator.go(Screen::MainMenu);
    // The Settings menu with its Match Speed open beside it.
    QMenu* settingsMenu = window->settingsMenu();
    settingsMenu->popup(window->mapToGlobal(QPoint(60, window->menuWidget()->height())));
    const Photographer::Overlay menu = Photographer::overlayOf(settingsMenu);
    auto* speedMenu = settingsMenu->findChild<QMenu*>(QStringLiteral("matchSpeedMenu"));
    const QRect speedItem = settingsMenu->actionGeometry(speedMenu->menuAction());
    settingsMenu->hide();
    speedMenu->popup(menu.at + speedItem.topRight() + QPoint(-4, -4));
    const Photographer::Overlay speeds = Photographer::overlayOf(speedMenu);
    speedMenu->hide();
    camera.shootAs("settings-menu", {menu, speeds});

    game.state.squad[3].unavailable = false;
    playWeek(true);

    // The rest of the season, and a second one, for the chart and the past seasons.
    for (int season = 1; season <= 2; ++season) {
        while (navigator.current() != navigator.page(Screen::EndOfSeason)) {
            playWeek(false);
        }
        if (season == 1) {
            newSeason();
        }
    }
    camera.shoot(Screen::EndOfSeason);
    camera.shoot(Screen::PastSeasons);
    return 0;
}
