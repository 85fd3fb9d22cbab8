// The program killed outright while it writes the kept season, again and again at
// random moments: the season kept before always loads.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <random>
#include <string>

#include "core/save/KeptSeason.h"
#include "support/Fixtures.h"
#include "ui/SaveStore.h"

extern char** environ;

namespace {

// Starts the writer on the folder; its "kept N" lines come through the returned pipe.
pid_t startWriter(const std::string& folder, int& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string program = MUDLARKS_SAVE_WRITER;
    std::string argument = folder;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    output = pipeEnds[0];
    return pid;
}

// Reads the writer's lines until it has kept `count` seasons; false if it stopped first.
bool waitForSaves(int output, long count) {
    std::string seen;
    char buffer[256];
    const std::string wanted = "kept " + std::to_string(count - 1) + "\n";
    while (seen.find(wanted) == std::string::npos) {
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

TEST(SaveUnderKill, TheSeasonKeptBeforeAlwaysLoads) {
    TempDir folder;
    std::mt19937 moments(20261212);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        int output = -1;
        const pid_t writer = startWriter(folder.path().string(), output);
        ASSERT_GT(writer, 0);
        // Let a few whole saves through, then kill it in the middle of the next.
        const bool kept = waitForSaves(output, 1 + static_cast<long>(moments() % 4));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        close(output);
        ASSERT_TRUE(kept) << "the writer stopped by itself";
        ASSERT_TRUE(WIFSIGNALED(status));

        const SaveStore store(QString::fromStdString(folder.path().string()));
        save::SavedSeason loaded;
        ASSERT_NO_THROW(loaded = store.load());
        EXPECT_TRUE(loaded.resumeAt == Screen::MainMenu || loaded.resumeAt == Screen::MidweekNews);
    }
}

}  // namespace
