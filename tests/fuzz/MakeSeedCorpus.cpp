// Writes the seed corpus of the two fuzz targets: the real squad data file and saves the
// game core keeps while it plays, each with small variants (cut short, empty, wrong
// counts, long values, bad bytes). Run from the fuzz build when the formats change:
//
//   build/fuzz/tests/fuzz/mudlarks-fuzz-seeds data tests/fuzz/corpus

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PlayOn.h"
#include "core/game/NewGame.h"
#include "core/game/SquadFile.h"
#include "core/game/TitleScreen.h"
#include "core/league/EndOfSeason.h"
#include "core/save/KeptSeason.h"
#include "core/save/SaveFile.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary mode, so line endings and any bytes come back unchanged.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates missing parent directories first, so any corpus subdirectory can be written to directly.
void writeFile(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Puts the separator only between lines, so there is none after the last one.
std::string joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "" : end) + lines[i];
    }
    return text;
}

// The search resumes past the replacement it just inserted, so a replacement that contains the
// searched text is not rewritten again.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The save with the line that starts with `key ` given a new value.
std::string withValue(std::string text, const std::string& key, const std::string& value) {
    // The key is matched only at the start of a line after a newline. When find gives npos, adding
    // 1 wraps to 0, which is taken to mean there is no such line.
    const std::size_t at = text.find("\n" + key + " ") + 1;
    if (at == 0) {
        std::fprintf(stderr, "no line %s\n", key.c_str());
        std::exit(1);
    }
    // If the last line has no newline, end is npos, and replace then runs to the end of the text.
    const std::size_t end = text.find('\n', at);
    return text.replace(at, end - at, key + " " + value);
}

// Decodes the real squad file into lines. Each "changed" variant replaces one line by index and
// encodes the result again, so only that line differs from valid data. The raw-text variants edit
// the encoded bytes directly and so reach the decoder unchecked.
void squadSeeds(const fs::path& data, const fs::path& out) {
    const std::string real = readFile(data / squadfile::kFileName);
    const std::vector<std::string> lines = squadfile::splitLines(squadfile::decode(real));
    const auto coded = [](const std::vector<std::string>& l) {
        return squadfile::encode(joined(l, "\r\n"));
    };
    const auto changed = [&lines](std::size_t index, const std::string& value) {
        std::vector<std::string> l = lines;
        l[index] = value;
        return l;
    };

    writeFile(out / "sl.pxd", real);
    writeFile(out / "empty.pxd", "");
    writeFile(out / "line-break-only.pxd", "\r\n");
    writeFile(out / "cut-mid-group.pxd", real.substr(0, real.size() / 2 + 1));
    writeFile(out / "second-line-after.pxd", real + "\r\n065066067\r\n");
    writeFile(out / "one-line-short.pxd",
              coded(std::vector<std::string>(lines.begin(), lines.end() - 1)));
    std::vector<std::string> more = lines;
    more.insert(more.end(), {"extra", "", "lines"});
    writeFile(out / "extra-lines.pxd", coded(more));
    writeFile(out / "lone-lf.pxd", squadfile::encode(joined(lines, "\n")));
    writeFile(out / "lone-cr.pxd", squadfile::encode(joined(lines, "\r")));
    writeFile(out / "all-empty.pxd", coded(std::vector<std::string>(lines.size())));
    writeFile(out / "long-name.pxd", coded(changed(0, std::string(300, 'W'))));
    writeFile(out / "forty-character-name.pxd", coded(changed(0, std::string(40, 'W'))));
    // The index arithmetic picks the line by its position in the decoded list; the file name says
    // which field it is meant to hit.
    writeFile(out / "empty-picture.pxd", coded(changed(11 * 19 + 17, "")));
    writeFile(out / "long-nickname-in-squad.pxd",
              coded(changed(11 * 19 + 4, std::string(600, 'n'))));
    writeFile(out / "odd-positions.pxd", coded(changed(11 * 19 + 2, "")));
    writeFile(out / "picture-path.pxd", coded(changed(11 * 19 + 17, "../lad01.png")));
    // The length 6 is given so the embedded NUL byte is kept, not taken as the end of the string.
    writeFile(out / "nul-and-high-bytes.pxd",
              coded(changed(11 * 19, std::string("Ja\0k\xE9\xFF", 6))));
    // These two overwrite the first three characters of the encoded file itself, bypassing encode.
    writeFile(out / "letter-in-group.pxd", "06A" + real.substr(3));
    writeFile(out / "code-above-255.pxd", "999" + real.substr(3));
}

struct SeededGame {
    // Members are built in declaration order, so random and audio exist before game takes
    // references to them.
    explicit SeededGame(std::uint64_t seed) : random(seed) {}
    ClockRandom random;
    SilentAudio audio;
    Game game{random, audio};
};

void saveSeeds(const fs::path& data, const fs::path& out) {
    // A fixed seed makes the game, and so every save written here, the same on each run.
    SeededGame g(2026);
    startNewGame(g.game, data);
    const auto text = [&g](Screen at) { return save::write(save::keptSeason(g.game, at)); };
    const std::string newSeason = text(Screen::MainMenu);
    writeFile(out / "new-season.sav", newSeason);

    std::string midSeason;
    // goOnFrom calls this on each closing page. week is round - 1. If the same week and page come
    // round again in a later season, the file is written over.
    const KeepSeason keep = [&](Screen at) {
        const int week = g.game.state.round - 1;
        if (week == 5 && at == Screen::RoundResults) {
            writeFile(out / "round-results.sav", text(at));
        }
        if (week == 9 && at == Screen::MidweekNews) {
            midSeason = text(at);
            writeFile(out / "midweek-news.sav", midSeason);
        }
    };
    int seasons = 0;
    Screen at = Screen::MainMenu;
    // Plays through two season ends. Only the first end of season is saved. After each end, a new
    // season is started from the title screen, because goOnFrom stops there.
    while (seasons < 2) {
        at = goOnFrom(g.game, at, keep);
        if (at == Screen::EndOfSeason) {
            if (++seasons == 1) {
                writeFile(out / "end-of-season.sav", text(at));
            }
            EndOfSeason(g.game).pressNewSeason();
            TitleScreen title(g.game);
            title.startNewGame(data);
            at = *title.pressContinue();
        }
    }
    // One more week into the third season gives a save that carries past seasons.
    at = goOnFrom(g.game, at, keep);
    const std::string secondSeason = text(at);
    writeFile(out / "third-season-with-history.sav", secondSeason);

    // Texts that need escapes, written by the game.
    g.game.state.squad[1].name = "Billy \"Thacks\" \\ Thackeray\x01\xE9";
    g.game.state.news = "\t\x7F\x80\xFF";
    const std::string escapes = text(Screen::MainMenu);
    writeFile(out / "escapes.sav", escapes);
    writeFile(out / "escapes-lower-case.sav", replaceAll(escapes, "\\xE9", "\\xe9"));

    // The invalid saves below start from the game's own output and change one thing each, so the
    // reader is reached with otherwise good data.
    writeFile(out / "empty.sav", "");
    writeFile(out / "cut-in-half.sav", midSeason.substr(0, midSeason.size() / 2));
    writeFile(out / "no-end.sav", newSeason.substr(0, newSeason.size() - 4));
    writeFile(out / "more-after-end.sav", newSeason + "\n \r\nmore\n");
    writeFile(out / "newer-version.sav", replaceAll(newSeason, "version 1\n", "version 2\n"));
    writeFile(out / "crlf.sav", replaceAll(midSeason, "\n", "\r\n"));
    writeFile(out / "seasons-count-wrong.sav", withValue(secondSeason, "seasons", "3"));
    writeFile(out / "no-seasons-left.sav", withValue(secondSeason, "seasons", "0"));
    writeFile(out / "long-name.sav",
              withValue(newSeason, "squad.1.name", '"' + std::string(300, 'L') + '"'));
    writeFile(out / "name-at-limit.sav",
              withValue(newSeason, "squad.1.name", '"' + std::string(256, 'L') + '"'));
    writeFile(out / "raw-bytes-in-text.sav",
              withValue(newSeason, "squad.2.name", std::string("\"Joe\xFF\tRams\0\"", 12)));
    writeFile(out / "bad-escape.sav", withValue(newSeason, "squad.3.name", "\"Harry\\x4\""));
    writeFile(out / "bad-random.sav", withValue(newSeason, "random", "\"1 2 3\""));
    writeFile(out / "picture-path.sav",
              withValue(newSeason, "squad.1.picture", "\"../lad01.png\""));
    writeFile(out / "round-past-season.sav", withValue(newSeason, "round", "19"));
    writeFile(out / "number-out-of-range.sav", withValue(newSeason, "pitch", "6"));
    writeFile(out / "own-row-twice.sav", withValue(newSeason, "table.2.own", "yes"));
    // withValue is applied twice to give both offer lines the same trialist.
    writeFile(out / "same-trialist-twice.sav",
              withValue(withValue(newSeason, "trialistOffer.1", "4"), "trialistOffer.2", "4"));
}

}  // namespace

// Needs exactly the data directory and the corpus directory; otherwise it prints usage and exits
// with 2. Each target's seeds go in a subdirectory named after it.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1];
    const fs::path corpus = argv[2];
    squadSeeds(data, corpus / "fuzz_squad_file");
    saveSeeds(data, corpus / "fuzz_saved_season");
    return 0;
}
