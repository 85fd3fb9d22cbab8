// Keeps writing two seasons in turn into the folder it is given, saying "kept N" after
// each, until it is killed: the other half of the test that kills it mid-write.
#include <cstdio>

#include "core/game/Game.h"
#include "core/game/NewGame.h"
#include "core/save/KeptSeason.h"
#include "support/Fixtures.h"
#include "support/HeadlessWeek.h"
#include "ui/SaveStore.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mudlarks-save-writer FOLDER\n");
        return 2;
    }
    ClockRandom random(11);
    SilentAudio audio;
    Game game(random, audio);
    startNewGame(game, sourceDataDirectory());
    const std::string first = save::write(save::keptSeason(game, Screen::MainMenu));
    playHeadlessWeek(game);
    const std::string second = save::write(save::keptSeason(game, Screen::MidweekNews));

    // Only the writing, over and over, so that a kill lands in it more often than not.
    SaveStore store(QString::fromLocal8Bit(argv[1]));
    for (long n = 0;; ++n) {
        const QString problem = store.replaceFile(n % 2 == 0 ? first : second);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
            return 1;
        }
        std::printf("kept %ld\n", n);
        std::fflush(stdout);
    }
}
