// Fuzz target: the kept season. The bytes are a season.sav; when they read, the season
// written again must read back the same, and it is taken up as the program does and
// played on from the page it was kept on to the end of the next week (into a new season
// when that one has ended), every season the game keeps on the way read back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "KeptSeasonCheck.h"
#include "PlayOn.h"
#include "core/game/TitleScreen.h"
#include "core/league/EndOfSeason.h"
#include "core/save/KeptSeason.h"
#include "core/save/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    save::SavedSeason saved;
    try {
        saved = save::read(bytes);
    } catch (const save::Error&) {
        return 0;  // the game says what is wrong and sets the file aside
    }

    const std::string text = save::write(saved);
    save::SavedSeason again;
    try {
        again = save::read(text);
    } catch (const save::Error& error) {
        fuzzFailure(std::string("a season that was read is written as one that cannot be: ") +
                    error.what());
    }
    if (!(again == saved)) {
        fuzzFailure("a season written and read again differs from the season first read");
    }
    if (save::write(again) != text) {
        fuzzFailure("a season written and read again is written differently");
    }

    ClockRandom random(1);  // its draws are the kept ones from here on
    SilentAudio audio;
    Game game(random, audio);
    try {
        save::resumeSeason(game, saved);
    } catch (const save::Error&) {
        return 0;  // draws that cannot be taken up: refused like any damaged save
    }
    if (!(game.state == saved.state) || !(game.history == saved.history)) {
        fuzzFailure("the season taken up is not the season read");
    }

    // A kept season may hold values the game itself never writes there (a hand-edited
    // file within every range), so a season kept after playing on may be refused; what
    // the reader does take must still be what was kept.
    const KeepSeason keep = [&game](Screen at) { checkKeptSeason(game, at, false); };
    if (goOnFrom(game, saved.resumeAt, keep) == Screen::EndOfSeason) {
        EndOfSeason(game).pressNewSeason();
        TitleScreen title(game);
        title.startNewGame(MUDLARKS_SOURCE_DATA_DIR);
        keep(Screen::MainMenu);
        goOnFrom(game, *title.pressContinue(), keep);
    }
    return 0;
}
