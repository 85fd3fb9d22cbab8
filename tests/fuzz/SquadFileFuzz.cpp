// Fuzz target: the squad data file. The bytes are the file the game reads at start-up;
// when it loads, a new season is set up on it and a week is played through every page,
// and the season the game keeps at the end of it must read back as it was kept.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "KeptSeasonCheck.h"
#include "PlayOn.h"
#include "core/game/NewGame.h"
#include "core/game/SquadFile.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// The loader reads the file from a data folder and nowhere else, so each input is
// written to a folder of this process's own, removed when the run ends.
class DataFolder {
  public:
    DataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mudlarks-fuzz-squad-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            fuzzFailure("no temporary folder for the squad data file");
        }
        m_path = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& write(std::string_view bytes) const {
        std::ofstream out(m_path / squadfile::kFileName, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            fuzzFailure("the squad data file could not be written");
        }
        return m_path;
    }

  private:
    std::filesystem::path m_path;
};

// The draws of the season come from the input itself, so a crash replays.
std::uint64_t seedOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DataFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Any text comes back whole from its codes (the input's first bytes stand for one).
    const std::string_view sample = bytes.substr(0, 256);
    if (squadfile::decode(squadfile::encode(sample)) != sample) {
        fuzzFailure("decoding the codes of a text does not give the text back");
    }

    ClockRandom random(seedOf(bytes));
    SilentAudio audio;
    Game game(random, audio);
    try {
        startNewGame(game, folder.write(bytes));
    } catch (const squadfile::Error&) {
        return 0;  // the game says which file is wrong and does not start
    }
    // The game keeps the season on every closing page of the week; what the squad file
    // puts in it is all there in the last one, which is checked.
    Screen keptAt = Screen::MainMenu;
    goOnFrom(game, Screen::MainMenu, [&keptAt](Screen at) { keptAt = at; });
    checkKeptSeason(game, keptAt, true);  // every season the game keeps reads back
    return 0;
}

// Half the mutations work on the text the codes stand for, so the fuzzer reaches the
// squad's values as well as the decoder: the first line is decoded, mutated and encoded
// again, and whatever follows it stays as it was.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    std::minstd_rand choice(seed);
    if (choice() % 2 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(bytes.find_first_of("\r\n"), bytes.size());
    const std::string_view rest = bytes.substr(lineEnd);
    std::string text;
    try {
        text = squadfile::decode(bytes.substr(0, lineEnd));
    } catch (const squadfile::Error&) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    if (maxSize < rest.size() + 3) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    const std::size_t room = (maxSize - rest.size()) / 3;
    const std::size_t used = std::min(text.size(), room);
    text.resize(room);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), used, room));
    const std::string mutated = squadfile::encode(text) + std::string(rest);
    std::copy(mutated.begin(), mutated.end(), data);
    return mutated.size();
}
