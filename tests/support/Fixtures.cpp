/*
 * Sets up test games: the source data directory, a first week of scripted draws, a new game with
 * every lad available, and a temporary folder that removes itself. scriptFixture has to run before
 * ::startNewGame so that the week's preparation takes the queued draws.
 */
#include "support/Fixtures.h"

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <fstream>

#include "core/game/NewGame.h"

std::filesystem::path sourceDataDirectory() {
    return MUDLARKS_SOURCE_DATA_DIR;
}

void scriptFixture(ScriptedRandom& random, const FixtureDraws& d) {
    // Each value is queued as the r that makes draw(a, b) return it. The ranges here must match
    // the game's own draws, call for call, or every later draw receives the wrong r.
    random.willDraw(d.pitch, 1, 4)
        .willDraw(d.excuse, 1, 7)
        .willDraw(d.offer1, 1, 10)
        .willDraw(d.offer2, 1, 10)
        .willDraw(d.offer3, 1, 10)
        .willDraw(d.unavailable, 1, 8)
        .willDraw(d.morale, 1, 5)
        .willDraw(d.bestOppSlot, 2, 5)
        .willDraw(d.shirtNumber, 2, 5)
        .willDraw(d.tackling, 1, 5)
        .willDraw(d.shooting, 1, 3);
}

void TestGame::startNewGame(const FixtureDraws& draws) {
    scriptFixture(random, draws);
    ::startNewGame(game, sourceDataDirectory());
    // Clears any unavailability the scripted draw set, so each test marks only the lads it needs.
    for (Lad& lad : game.state.squad) {
        lad.unavailable = false;
    }
    audio.cues.clear();
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id, a steady-clock stamp and a per-process counter keep folders apart, even two
    // made in the same tick.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    m_path = std::filesystem::temp_directory_path() /
             ("mudlarks-test-" + std::to_string(::getpid()) + "-" + std::to_string(stamp) + "-" +
              std::to_string(counter++));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::filesystem::path TempDir::write(const std::string& name, const std::string& content) const {
    const auto file = m_path / name;
    // A name with folders in it, such as "a/b.txt", gets those folders made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}
