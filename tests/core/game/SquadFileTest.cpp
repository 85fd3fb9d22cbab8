/*
 * Tests the squad data file. encode writes each byte as a three-digit decimal group, decode reads
 * the groups back, and splitLines cuts the decoded text into values. load then fills the trialist,
 * squad and opposition tables of a GameState in reading order. A file that cannot be reached,
 * decoded or fitted to those tables makes load throw squadfile::Error, whose message names the
 * file and the fault. Each test writes its file into its own TempDir, so no file is shared between
 * tests.
 */
#include <gtest/gtest.h>

#include "core/game/SquadFile.h"
#include "support/Fixtures.h"

namespace {

// A decoded squad text of n lines "v1", "v2", ... joined by CR LF.
std::string numberedLines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) {
        // For n = 3 the result is "v1\r\nv2\r\nv3": the break goes before every line but the
        // first, so the text never ends in a break.
        text += (i > 1 ? "\r\n" : "") + std::string("v") + std::to_string(i);
    }
    return text;
}

TEST(SquadFileCodec, RoundTripsEveryByte) {
    std::string all;
    // All 256 byte values, so the codec meets NUL, control and high bytes as well as letters.
    for (int c = 0; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    const std::string encoded = squadfile::encode(all);
    // Each byte becomes exactly three digits with leading zeros, so byte 65's group starts at
    // offset 65 * 3 = 195.
    EXPECT_EQ(encoded.substr(0, 9), "000001002");
    EXPECT_EQ(encoded.substr(65 * 3, 3), "065");
    EXPECT_EQ(squadfile::decode(encoded), all);
}

TEST(SquadFileCodec, ShortLastGroupIsReadAsItStands) {
    // A shorter tail counts as one more group: "06566" splits into "065" and "66", giving 65 and
    // 66, and "0657" into "065" and "7".
    EXPECT_EQ(squadfile::decode("06566"), "AB");
    EXPECT_EQ(squadfile::decode("0657"), std::string("A") + '\x07');
}

TEST(SquadFileCodec, SplitsOnLineBreaksKeepingEmptyValues) {
    using V = std::vector<std::string>;
    EXPECT_EQ(squadfile::splitLines("a\r\nb"), (V{"a", "b"}));
    // An empty value between two breaks is kept, and so is one after a final break.
    EXPECT_EQ(squadfile::splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
    // A lone LF or a lone CR counts as a break too.
    EXPECT_EQ(squadfile::splitLines("a\nb\rc"), (V{"a", "b", "c"}));
    EXPECT_EQ(squadfile::splitLines("a\r\n"), (V{"a", ""}));
}

TEST(SquadFileLoad, FillsTheThreeTablesInReadingOrder) {
    TempDir dir;
    // 500 lines, three more than the 497 the tables take.
    const auto file = dir.write("sl.pxd", squadfile::encode(numberedLines(500)));
    GameState state;
    squadfile::load(file, state);
    EXPECT_EQ(state.trialists[1].name, "v1");
    EXPECT_EQ(state.trialists[11].prospectsPicture, "v209");
    EXPECT_EQ(state.squad[1].name, "v210");
    // Within a squad lad's 19 lines, speed is his 6th line (215 - 209) and passing his 17th (226 -
    // 209).
    EXPECT_EQ(state.squad[1].ratings.speed, "v215");
    EXPECT_EQ(state.squad[1].ratings.passing, "v226");
    EXPECT_EQ(state.squad[12].prospectsPicture, "v437");
    EXPECT_EQ(state.opposition[1].name, "v438");
    EXPECT_EQ(state.opposition[12].scored, "v497");  // lines after the 497th are ignored
    // Slot 0 of each table is never filled.
    EXPECT_EQ(state.squad[0].name, "");
}

TEST(SquadFileLoad, EmptyValueStaysEmptyAndLaterFileLinesAreIgnored) {
    TempDir dir;
    std::string text = numberedLines(497);
    text.replace(text.find("v2\r\n"), 2, "");  // line 2 becomes empty
    // The encoded text is one line of digits; what follows the file's first LF is not decoded.
    const auto file = dir.write("sl.pxd", squadfile::encode(text) + "\nnot digits at all\n");
    GameState state;
    squadfile::load(file, state);
    EXPECT_EQ(state.trialists[1].age, "");
    EXPECT_EQ(state.trialists[1].position, "v3");
}

// One faulty file: a label for the failure output, the file's bytes, and a piece the error message
// must contain.
struct BadFile {
    const char* what;
    std::string content;
    const char* fault;
};

class SquadFileFaults : public ::testing::TestWithParam<BadFile> {};

TEST_P(SquadFileFaults, StopWithAMessageNamingFileAndFault) {
    const BadFile& bad = GetParam();
    TempDir dir;
    const auto file = dir.write("sl.pxd", bad.content);
    GameState state;
    // A load that returns fails the case; one that throws must name both the file's path and the
    // fault.
    try {
        squadfile::load(file, state);
        FAIL() << bad.what << " was accepted";
    } catch (const squadfile::Error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(bad.fault), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SquadFileFaults,
    ::testing::Values(
        BadFile{"an empty file", "", "empty"},
        BadFile{"a letter in a group", squadfile::encode(numberedLines(497)).replace(30, 1, "x"),
                "group 11 (\"x13\") is not a decimal number"},
        BadFile{"a blank in a group", "065 66067", "group 2"},
        BadFile{"a code above 255", "065256", "code 256, above 255"},
        BadFile{"too few lines", squadfile::encode(numberedLines(496)),
                "decodes to 496 lines, but 497 are needed"},
        BadFile{"a single line", squadfile::encode("alone"),
                "decodes to 1 line, but 497 are needed"},
        // Bad bytes are quoted as codes: a NUL would end the message, an
        // escape would steer the terminal, a byte-order mark shows nothing.
        BadFile{"a NUL", std::string("065\0\0\0", 6), "(\"\\x00\\x00\\x00\")"},
        BadFile{"an escape", "\x1b[2J", "(\"\\x1b[2\")"},
        BadFile{"a byte-order mark",
                "\xef\xbb\xbf"
                "065",
                "group 1 (\"\\xef\\xbb\\xbf\") is not"},
        BadFile{"a name too long",
                squadfile::encode(numberedLines(497).replace(
                    0, 2, std::string(squadfile::kLongestValue + 1, 'A'))),
                "line 1 (trialist 1's name) is 41 characters long; no value "
                "may be longer than 40"},
        BadFile{
            "a picture outside the data folder",
            squadfile::encode(numberedLines(497).replace(numberedLines(497).find("\r\nv18\r\n") + 2,
                                                         3, "../x.png")),
            "line 18 (trialist 1's picture) (\"../x.png\") is not the name of a picture"},
        BadFile{"an opposition figure too long",
                squadfile::encode(numberedLines(497) + std::string(squadfile::kLongestValue, '9')),
                "line 497 (opposition lad 12's scored) is 44 characters"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SquadFileLoad, MissingFileAndFolderInItsPlaceAreNamed) {
    TempDir dir;
    GameState state;
    // EXPECT_THROW alone cannot look at the message, so the inner catch checks it and rethrows for
    // the outer check.
    EXPECT_THROW(
        {
            try {
                squadfile::load(dir.path() / "sl.pxd", state);
            } catch (const squadfile::Error& e) {
                EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
                throw;
            }
        },
        squadfile::Error);
    // A folder now stands at the file's name, and the message must say so rather than call the
    // file missing.
    std::filesystem::create_directory(dir.path() / "sl.pxd");
    try {
        squadfile::load(dir.path() / "sl.pxd", state);
        FAIL() << "a folder was read as the squad file";
    } catch (const squadfile::Error& e) {
        EXPECT_NE(std::string(e.what()).find("folder"), std::string::npos) << e.what();
    }
}

TEST(SquadFileLoad, AValueAsLongAsAllowedIsRead) {
    TempDir dir;
    std::string text = numberedLines(497);
    // Exactly kLongestValue characters are accepted; one more is refused in the fault cases above.
    text.replace(0, 2, std::string(squadfile::kLongestValue, 'A'));
    GameState state;
    squadfile::load(dir.write("sl.pxd", squadfile::encode(text)), state);
    EXPECT_EQ(state.trialists[1].name.size(), squadfile::kLongestValue);
}

TEST(SquadFileLoad, AFileOutOfReachSaysWhyRatherThanMissing) {
    TempDir dir;
    // A relative link named sl.pxd that points at sl.pxd, so following it never ends and the
    // message must speak of a loop.
    std::filesystem::create_symlink("sl.pxd", dir.path() / "sl.pxd");  // a link to itself
    GameState state;
    try {
        squadfile::load(dir.path() / "sl.pxd", state);
        FAIL() << "a loop of links was read";
    } catch (const squadfile::Error& e) {
        EXPECT_NE(std::string(e.what()).find("loop"), std::string::npos) << e.what();
    }
    // A folder without search permission cannot be made for the superuser, who may
    // search anything, so the answer to that error is checked on its own.
    const std::string locked = squadfile::unreachable(
        "/games/data/sl.pxd", std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(
        locked,
        "/games/data/sl.pxd: the squad data file cannot be reached: a folder on the way to it "
        "may not be searched (no permission).");
    // With an empty error code the message falls back to calling the file missing.
    EXPECT_NE(squadfile::unreachable("x", {}).find("missing"), std::string::npos);
}

TEST(SquadFileLoad, AFileNameThatIsNotUtf8IsShownWithCodes) {
    TempDir dir;
    // The folder name holds a lone byte 0xfc that is not valid UTF-8, so the message must show it
    // as the code \xfc.
    const std::filesystem::path folder = dir.path() / "M\xfcller";
    std::filesystem::create_directory(folder);
    GameState state;
    try {
        squadfile::load(folder / "sl.pxd", state);
        FAIL();
    } catch (const squadfile::Error& e) {
        EXPECT_NE(std::string(e.what()).find("M\\xfcller/sl.pxd: the squad data file is missing."),
                  std::string::npos)
            << e.what();
    }
}

TEST(SquadFileLoad, NoInputCrashesTheDecoder) {
    // Every byte value in every position of a short file: each is read or refused.
    TempDir dir;
    GameState state;
    for (int b = 0; b < 256; ++b) {
        // Each file is "065", one byte, then "66". That can never decode to 497 lines, so every
        // byte, digit or not, must end in squadfile::Error rather than a crash or a quiet load.
        std::string content = "065" + std::string(1, static_cast<char>(b)) + "66";
        const auto file = dir.write("sl.pxd", content);
        EXPECT_THROW(squadfile::load(file, state), squadfile::Error);
    }
}

}  // namespace
