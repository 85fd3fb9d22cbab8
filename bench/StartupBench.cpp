// In-process costs, on the offscreen platform unless QT_QPA_PLATFORM names another: building every
// page (as a whole season visits them), the title page's new game until its Continue button is
// enabled, and one second of a match with the page drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "app/PageSet.h"
#include "core/game/Game.h"
#include "core/squad/SquadScreen.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/Settings.h"
#include "ui/Style.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/match/MatchPage.h"

namespace {

const QString kData = QStringLiteral(MUDLARKS_SOURCE_DATA_DIR);

struct Pages {
    Pages() : pages(game, navigator, settings, kData) {
        navigator.setEndProgram([] {});
    }
    ClockRandom random{42};
    SilentAudio audio;
    Game game{random, audio};
    GameSettings settings;
    Navigator navigator;
    PageSet pages;

    void newSeason() {
        auto* cont = pages.titlePage()->findChild<QPushButton*>(QStringLiteral("continueButton"));
        navigator.go(Screen::TitlePage);
        pages.titlePage()->beginNewGame();
        while (!cont->isEnabled()) {
            QCoreApplication::processEvents();
        }
    }
};

void BuildEveryPage(benchmark::State& state) {
    for (auto _ : state) {
        Pages set;
        for (int screen = 0; screen < kScreenCount; ++screen) {
            benchmark::DoNotOptimize(set.navigator.page(static_cast<Screen>(screen)));
        }
    }
}
BENCHMARK(BuildEveryPage)->Unit(benchmark::kMillisecond);

void TitlePageReady(benchmark::State& state) {
    Pages set;
    for (auto _ : state) {
        set.newSeason();
    }
}
BENCHMARK(TitlePageReady)->Unit(benchmark::kMillisecond);

// A second of the match as the page's clock runs it, drawn on a shown window.
void MatchSecond(benchmark::State& state) {
    Pages set;
    set.pages.window()->resize(1000, 560);
    set.pages.window()->show();
    set.newSeason();
    auto* match = static_cast<MatchPage*>(set.navigator.page(Screen::Match));
    const auto kickOff = [&] {
        set.newSeason();
        SquadScreen squad(set.game);
        for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
            if (set.game.state.squad[slot].unavailable) {
                squad.swapLads(slot, kSquadSize);
            }
        }
        set.navigator.go(Screen::MainMenu);
        set.navigator.page(Screen::MainMenu)
            ->findChild<QPushButton*>(QStringLiteral("sundayMorningButton"))
            ->click();
        set.navigator.page(Screen::LineUp)
            ->findChild<QPushButton*>(QStringLiteral("continueButton"))
            ->click();
        match->findChild<QPushButton*>(QStringLiteral("goButton"))->click();
    };
    kickOff();
    for (auto _ : state) {
        if (!match->match().isRunning()) {
            state.PauseTiming();
            kickOff();
            state.ResumeTiming();
        }
        match->tick();
        QCoreApplication::processEvents();  // the frame is drawn
    }
}
BENCHMARK(MatchSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ui::applyGameStyle(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
