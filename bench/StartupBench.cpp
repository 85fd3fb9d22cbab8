// How long the coach waits: building every page, then the title page's new game until
// its Continue button is enabled. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "app/PageSet.h"
#include "core/game/Game.h"
#include "ui/Navigator.h"
#include "ui/Settings.h"
#include "ui/Style.h"
#include "ui/screens/game/TitlePage.h"

namespace {

const QString kData = QStringLiteral(MUDLARKS_SOURCE_DATA_DIR);

void BuildEveryPage(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    GameSettings settings;
    for (auto _ : state) {
        Navigator navigator;
        PageSet pages(game, navigator, settings, kData);
        benchmark::DoNotOptimize(pages.titlePage());
    }
}
BENCHMARK(BuildEveryPage)->Unit(benchmark::kMillisecond);

void TitlePageReady(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    GameSettings settings;
    Navigator navigator;
    navigator.setEndProgram([] {});
    PageSet pages(game, navigator, settings, kData);
    auto* cont = pages.titlePage()->findChild<QPushButton*>(QStringLiteral("continueButton"));
    for (auto _ : state) {
        navigator.go(Screen::TitlePage);
        pages.titlePage()->beginNewGame();
        while (!cont->isEnabled()) {
            QCoreApplication::processEvents();
        }
    }
}
BENCHMARK(TitlePageReady)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::applyGameStyle(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
