/*
 * Checks the squad source text against the committed squad file and against its own parser. The
 * encoded source must equal data/sl.pxd byte for byte. The parsed lines must number
 * squadfile::kLineCount and include the letters D, M, F and G. Malformed input must throw
 * squadsource::Error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SquadSource.h"
#include "core/game/GameState.h"
#include "core/game/SquadFile.h"
#include "support/Fixtures.h"

namespace {

std::string readFile(const std::filesystem::path& file) {
    // Binary mode keeps every byte, so line endings cannot make the comparison differ.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SquadSource, CommittedSquadFileIsTheEncodedSource) {
    const std::string source = readFile(sourceDataDirectory() / "squad.txt");
    const std::string committed = readFile(sourceDataDirectory() / "sl.pxd");
    EXPECT_EQ(squadsource::encodedFile(source), committed)
        << "run tools/squadfile to bring data/sl.pxd up to date";
}

TEST(SquadSource, SquadHasEveryKindOfPlayer) {
    const auto lines = squadsource::squadLines(readFile(sourceDataDirectory() / "squad.txt"));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(squadfile::kLineCount));
    std::string firstLetters;
    for (int slot = 0; slot < kSquadSize; ++slot) {
        firstLetters += lines[static_cast<std::size_t>(209 + slot * 19 + 2)].front();
    }
    for (char letter : std::string("DMFG")) {
        EXPECT_NE(firstLetters.find(letter), std::string::npos) << letter;
    }
}

TEST(SquadSource, FaultsNameTheLine) {
    try {
        squadsource::squadLines("# comment\nsquad | Only | 14 | Defender\n");
        FAIL();
    } catch (const squadsource::Error& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
    EXPECT_THROW(squadsource::squadLines("opposition | A | 14 | Defender | x | 0\n"),
                 squadsource::Error);
    EXPECT_THROW(squadsource::squadLines(""), squadsource::Error);  // nobody at all
}

}  // namespace
