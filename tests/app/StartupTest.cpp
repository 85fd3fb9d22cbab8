// The real program, copied into a folder with a broken data directory beside it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/game/NewGame.h"
#include "core/game/SquadFile.h"
#include "core/game/Version.h"
#include "core/save/KeptSeason.h"
#include "support/Fixtures.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// The program copied into folder and run there, with dir as its home.
ProgramRun runProgramAt(const std::filesystem::path& folder, const TempDir& dir,
                        const std::string& arguments = {}) {
    const auto program = folder / "mudlarks";
    std::filesystem::copy_file(MUDLARKS_PROGRAM, program,
                               std::filesystem::copy_options::overwrite_existing);
    // The player's own settings and kept season are never touched: the run has a home of
    // its own in the folder. A program that does not stop fails the test, not hang it.
    const std::string command = "timeout 120 env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" +
                                (dir.path() / "config").string() + "' XDG_DATA_HOME='" +
                                (dir.path() / "share").string() + "' '" + program.string() + "' " +
                                arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ProgramRun runProgramIn(const TempDir& dir, const std::string& arguments = {}) {
    return runProgramAt(dir.path(), dir, arguments);
}

TEST(Startup, WithoutADataFolderTheProgramStopsAndSaysWhere) {
    TempDir dir;
    const ProgramRun run = runProgramIn(dir);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find((dir.path() / "data").string()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("data folder is missing"), std::string::npos) << run.output;
}

TEST(Startup, BadSquadFilesStopStartUpWithTheFileAndTheFault) {
    const struct {
        std::string content;
        const char* fault;
    } cases[] = {
        {"", "empty"},
        {"065abc", "not a decimal number"},
        {"999", "above 255"},
        {squadfile::encode("only\r\nthree\r\nlines"), "decodes to 3 lines"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::filesystem::create_directory(dir.path() / "Data");  // either spelling will do
        dir.write("Data/sl.pxd", c.content);
        const ProgramRun run = runProgramIn(dir);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("sl.pxd"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.fault), std::string::npos) << run.output;
    }
}

TEST(Startup, MissingSquadFileIsNamed) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "data");
    const ProgramRun run = runProgramIn(dir);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find((dir.path() / "data" / "sl.pxd").string()), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("missing"), std::string::npos) << run.output;
}

TEST(Startup, TheCommandLineAnswersWithoutAScreen) {
    TempDir dir;
    const ProgramRun version = runProgramIn(dir, "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("Mudlarks ") + kGameVersion + "\n");
    const ProgramRun help = runProgramIn(dir, "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir <DIR>"), std::string::npos) << help.output;
    const ProgramRun refused = runProgramIn(dir, "--fast");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.output.find("Unknown option 'fast'"), std::string::npos) << refused.output;
}

// A data folder named on the command line gets the checks and messages of the one
// beside the program.
TEST(Startup, AGivenDataFolderIsCheckedLikeTheBuiltInOne) {
    TempDir dir;
    const ProgramRun missing =
        runProgramIn(dir, "--data-dir '" + (dir.path() / "nowhere").string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(
        missing.output.find((dir.path() / "nowhere").string() + ": the data folder is missing"),
        std::string::npos)
        << missing.output;

    dir.write("other/sl.pxd", "065abc");
    const ProgramRun damaged =
        runProgramIn(dir, "--data-dir '" + (dir.path() / "other").string() + "'");
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.output.find((dir.path() / "other" / "sl.pxd").string()), std::string::npos)
        << damaged.output;
    EXPECT_NE(damaged.output.find("not a decimal number"), std::string::npos) << damaged.output;

    std::filesystem::create_directory(dir.path() / "empty");
    const ProgramRun empty =
        runProgramIn(dir, "--data-dir '" + (dir.path() / "empty").string() + "'");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_NE(empty.output.find("missing"), std::string::npos) << empty.output;
}

TEST(Startup, AProgramFolderWhoseNameIsNotUtf8FindsItsData) {
    // A folder named on an older system, in Latin-1: the data beside the program is found
    // (its squad file's own fault is told), and the byte that is not UTF-8 shows as a code.
    TempDir dir;
    const std::filesystem::path folder = dir.path() / "M\xfcller";
    std::filesystem::create_directory(folder);
    dir.write("M\xfcller/data/sl.pxd", "");
    const ProgramRun run = runProgramAt(folder, dir);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(std::filesystem::canonical(dir.path()).string() +
                              "/M\\xfcller/data/sl.pxd: the squad data file is empty."),
              std::string::npos)
        << run.output;
}

TEST(Startup, DamagedSoundsNeverKeepTheProgramFromEnding) {
    // Sounds are opened once the title page is up; a missing squad file then ends the
    // program, whatever shape its wave files are in.
    std::ifstream wave(sourceDataDirectory() / "miss2.wav", std::ios::binary);
    const std::string real((std::istreambuf_iterator<char>(wave)), {});
    std::string claimsFourGiB = real.substr(0, 44);
    claimsFourGiB.replace(40, 4, "\xff\xff\xff\xff");
    const struct {
        const char* shape;
        std::string content;
    } damaged[] = {
        {"empty", ""},
        {"only RIFF", "RIFF"},
        {"a header only", real.substr(0, 44)},
        {"the first half", real.substr(0, real.size() / 2)},
        {"a header claiming 4 GiB", claimsFourGiB},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.shape);
        TempDir dir;
        for (const char* cue : {"ding.wav", "goal1.wav", "goal2.wav", "miss1.wav", "miss2.wav",
                                "miss3.wav", "wding.wav"}) {
            dir.write(std::string("data/") + cue, d.content);
        }
        const ProgramRun run = runProgramIn(dir);
        EXPECT_EQ(run.exitCode, 1) << run.output;  // 124 when it had to be stopped
        EXPECT_NE(run.output.find("missing"), std::string::npos) << run.output;
    }
}

TEST(Startup, AKeptSeasonDoesNotHideABadSquadFile) {
    TempDir dir;
    ClockRandom random(3);
    SilentAudio audio;
    Game game(random, audio);
    startNewGame(game, sourceDataDirectory());
    dir.write("share/Mudlarks/Mudlarks/season.sav",
              save::write(save::keptSeason(game, Screen::MainMenu)));
    dir.write("data/sl.pxd", "065abc");
    const ProgramRun run = runProgramIn(dir);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("not a decimal number"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "share/Mudlarks/Mudlarks/season.sav"));
}

}  // namespace
