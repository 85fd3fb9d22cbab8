// How long the coach waits: building every window, then the title page's new game until
// its Continue button is enabled. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "app/ScreenSet.h"
#include "game/Game.h"
#include "game/TitlepageWindow.h"
#include "ui/Navigator.h"
#include "ui/Style.h"

namespace {

const QString kData = QStringLiteral(MUDLARKS_SOURCE_DATA_DIR);

void BuildEveryWindow(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    for (auto _ : state) {
        Navigator navigator;
        ScreenSet screens(game, navigator, kData);
        benchmark::DoNotOptimize(screens.titlepage());
    }
}
BENCHMARK(BuildEveryWindow)->Unit(benchmark::kMillisecond);

void TitlePageReady(benchmark::State& state) {
    ClockRandom random(42);
    SilentAudio audio;
    Game game(random, audio);
    Navigator navigator;
    navigator.setEndProgram([] {});
    ScreenSet screens(game, navigator, kData);
    for (auto _ : state) {
        navigator.go(Screen::Titlepage);
        while (!screens.titlepage()->continueButton()->isEnabled()) {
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
