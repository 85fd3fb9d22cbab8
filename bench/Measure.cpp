// Measures the real game against a bare Qt window, as a player's machine runs them:
//
//   mudlarks_measure startup [RUNS]    exec to the title page drawn with Continue enabled,
//                                      and memory at the title page and the main menu,
//                                      the two programs interleaved (default 20 runs each)
//   mudlarks_measure match [SECONDS [RUNS]]  CPU and wake-ups while a match runs at the
//                                      normal tick (default 5 runs of 30 s, within the
//                                      first half; medians), and the same for the bare
//                                      window with a label changing once a second
//   mudlarks_measure idle [SECONDS]    wake-ups on the main menu after a burst of cues
//                                      (default 30 s)
//   mudlarks_measure seasons [COUNT]   memory at the main menu after each of so many whole
//                                      seasons played through the pages (default 3)
//
// Runs under whatever display is present (the offscreen platform when there is none).
// Every run has a home of its own, so the player's season and settings are never used.
// A benchmark, run by hand: never a test.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One run of a program, with the socket it reports on.
class Run {
  public:
    explicit Run(const std::string& program, const std::string& extraEnvironment = {}) {
        m_home =
            fs::temp_directory_path() / ("mudlarks-measure-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(Clock::now().time_since_epoch().count()));
        fs::create_directories(m_home);
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) {
            std::perror("socketpair");
            std::exit(1);
        }
        m_socket = pair[0];
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            env.emplace_back(*e);
        }
        env.push_back("MUDLARKS_BENCH_FD=" + std::to_string(pair[1]));
        if (!extraEnvironment.empty()) {
            env.push_back(extraEnvironment);
        }
        env.push_back("XDG_DATA_HOME=" + (m_home / "share").string());
        env.push_back("XDG_CONFIG_HOME=" + (m_home / "config").string());
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
            std::getenv("QT_QPA_PLATFORM") == nullptr) {
            env.emplace_back("QT_QPA_PLATFORM=offscreen");
        }
        std::vector<char*> envp;
        for (std::string& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        std::string path = program;
        char* argv[] = {path.data(), nullptr};
        m_start = Clock::now();
        if (::posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
        ::close(pair[1]);
    }
    ~Run() {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        ::close(m_socket);
        std::error_code ignored;
        fs::remove_all(m_home, ignored);
    }

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_start; }

    // Waits for the program to say `what`; exits the benchmark after `patience` seconds
    // without.
    void await(const std::string& what, int patience = 60) {
        while (true) {
            const std::size_t end = m_heard.find('\n');
            if (end != std::string::npos) {
                const std::string line = m_heard.substr(0, end);
                m_heard.erase(0, end + 1);
                if (line == what) {
                    return;
                }
                continue;
            }
            pollfd in{m_socket, POLLIN, 0};
            char buffer[64];
            if (::poll(&in, 1, patience * 1000) <= 0) {
                std::fprintf(stderr, "measure: no \"%s\" within %d s\n", what.c_str(), patience);
                std::exit(1);
            }
            const ssize_t got = ::read(m_socket, buffer, sizeof buffer);
            if (got <= 0) {
                std::fprintf(stderr, "measure: the program stopped before \"%s\"\n", what.c_str());
                std::exit(1);
            }
            m_heard.append(buffer, static_cast<std::size_t>(got));
        }
    }
    void ask(const std::string& what) {
        const std::string line = what + "\n";
        (void)!::write(m_socket, line.data(), line.size());
    }

  private:
    pid_t m_pid = -1;
    int m_socket = -1;
    fs::path m_home;
    Clock::time_point m_start;
    std::string m_heard;
};

// Resident memory in MiB, shared memory (the window's pixels) included.
double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    double kib = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kib;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return kib / 1024.0;
}

struct ThreadTimes {
    double cpuMs = 0;                                         // every thread
    long wakeups = 0;                                         // every thread's voluntary switches
    long mainWakeups = 0;                                     // the main thread's
    std::map<std::string, std::pair<double, long>> byThread;  // name: CPU ms, wake-ups
};

// Where the time and the wake-ups went, thread by thread.
void printThreads(const ThreadTimes& before, const ThreadTimes& after, int seconds) {
    for (const auto& [name, figures] : after.byThread) {
        const auto was = before.byThread.find(name);
        const double cpu = figures.first - (was == before.byThread.end() ? 0 : was->second.first);
        const long wakeups =
            figures.second - (was == before.byThread.end() ? 0 : was->second.second);
        if (cpu > 0 || wakeups > 0) {
            std::printf("    %-28s CPU %7.1f ms a minute, %6.2f wake-ups a second\n", name.c_str(),
                        cpu * 60.0 / seconds, double(wakeups) / seconds);
        }
    }
}

ThreadTimes threadTimes(pid_t pid) {
    ThreadTimes times;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : fs::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        schedstat >> ns;
        times.cpuMs += ns / 1e6;
        std::ifstream status(task.path() / "status");
        std::string key;
        long switches = 0;
        while (status >> key) {
            if (key == "voluntary_ctxt_switches:") {
                status >> switches;
                break;
            }
            status.ignore(1 << 12, '\n');
        }
        times.wakeups += switches;
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        name += " " + task.path().filename().string();
        times.byThread[name] = {ns / 1e6, switches};
        if (task.path().filename() == std::to_string(pid)) {
            times.mainWakeups = switches;
        }
    }
    return times;
}

std::string load() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen + " on " +
           std::to_string(std::thread::hardware_concurrency()) + " cores";
}

int startup(int runs) {
    std::vector<double> gameMs, bareMs, gameTitle, bareTitle, gameMenu;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, each first in turn, so a busy moment falls on both alike.
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (i % 2 == 0)) {
                Run game(MUDLARKS_PROGRAM);
                game.await("title");
                gameMs.push_back(msSince(game.started()));
                gameTitle.push_back(residentMiB(game.pid()));
                game.ask("menu");
                game.await("menu");
                gameMenu.push_back(residentMiB(game.pid()));
            } else {
                Run bare(MUDLARKS_BARE_WINDOW);
                bare.await("title");
                bareMs.push_back(msSince(bare.started()));
                bareTitle.push_back(residentMiB(bare.pid()));
            }
        }
    }
    const double game = median(gameMs), bare = median(bareMs);
    std::printf("load %s, %d runs each\n", load().c_str(), runs);
    std::printf(
        "start-up to the first useful frame: game %.1f ms, bare window %.1f ms, "
        "ratio %.2f\n",
        game, bare, game / bare);
    std::printf("memory at the title page: game %.1f MiB, bare window %.1f MiB, ratio %.2f\n",
                median(gameTitle), median(bareTitle), median(gameTitle) / median(bareTitle));
    std::printf("memory at the main menu:  game %.1f MiB, bare window %.1f MiB, ratio %.2f\n",
                median(gameMenu), median(bareTitle), median(gameMenu) / median(bareTitle));
    return 0;
}

// One match: CPU in ms a minute, and main-thread and all-thread wake-ups a tick, measured
// from a few seconds after kick-off (the first lines and figures drawn settle in) for the
// given time, well inside the first half.
struct MatchFigures {
    double cpuPerMinute = 0;
    double mainWakeupsPerTick = 0;
    double wakeupsPerTick = 0;
};

MatchFigures measureTicking(const Run& run, int seconds, bool details) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const ThreadTimes before = threadTimes(run.pid());
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const ThreadTimes after = threadTimes(run.pid());
    if (details) {
        printThreads(before, after, seconds);
    }
    return {(after.cpuMs - before.cpuMs) * 60.0 / seconds,
            double(after.mainWakeups - before.mainWakeups) / seconds,
            double(after.wakeups - before.wakeups) / seconds};
}

MatchFigures oneMatch(int seconds, bool details) {
    Run game(MUDLARKS_PROGRAM);
    game.await("title");
    game.ask("menu");
    game.await("menu");
    game.ask("match");
    game.await("match");
    return measureTicking(game, seconds, details);
}

// The bare window with its label changing once a second: what any window that shows a
// running clock costs on this machine.
MatchFigures bareClock(int seconds) {
    Run bare(MUDLARKS_BARE_WINDOW, "MUDLARKS_BARE_TICK_MS=1000");
    bare.await("title");
    return measureTicking(bare, seconds, false);
}

int match(int seconds, int runs) {
    std::printf("load %s\n", load().c_str());
    std::vector<double> cpu, mainWakeups, wakeups, bareCpu, bareWakeups;
    for (int i = 0; i < runs; ++i) {
        const MatchFigures figures = oneMatch(seconds, i == 0);
        const MatchFigures bare = bareClock(seconds);
        std::printf(
            "  run %d: CPU %.1f ms a minute, main-thread wake-ups %.2f a tick; "
            "bare window's clock %.1f ms a minute, %.2f a tick\n",
            i + 1, figures.cpuPerMinute, figures.mainWakeupsPerTick, bare.cpuPerMinute,
            bare.mainWakeupsPerTick);
        cpu.push_back(figures.cpuPerMinute);
        mainWakeups.push_back(figures.mainWakeupsPerTick);
        wakeups.push_back(figures.wakeupsPerTick);
        bareCpu.push_back(bare.cpuPerMinute);
        bareWakeups.push_back(bare.mainWakeupsPerTick);
    }
    std::printf("a match at the normal tick (one a second), %d runs of %d s, medians:\n", runs,
                seconds);
    std::printf("  CPU %.1f ms a minute of the wall clock\n", median(cpu));
    std::printf("  main-thread wake-ups %.2f a tick, every thread %.2f a tick\n",
                median(mainWakeups), median(wakeups));
    std::printf("the bare window with a label changing once a second, the same medians:\n");
    std::printf("  CPU %.1f ms a minute, main-thread wake-ups %.2f a tick\n", median(bareCpu),
                median(bareWakeups));
    return 0;
}

int idle(int seconds) {
    Run game(MUDLARKS_PROGRAM);
    game.await("title");
    game.ask("menu");
    game.await("menu");
    game.ask("cues");
    game.await("cues");
    std::this_thread::sleep_for(std::chrono::seconds(3));  // the last cue dies away
    const ThreadTimes before = threadTimes(game.pid());
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const ThreadTimes after = threadTimes(game.pid());
    std::printf("load %s\n", load().c_str());
    std::printf("the idle main menu after 21 cues in three seconds, over %d s:\n", seconds);
    std::printf("  wake-ups %.2f a second (main thread %.2f), CPU %.2f ms a minute\n",
                double(after.wakeups - before.wakeups) / seconds,
                double(after.mainWakeups - before.mainWakeups) / seconds,
                (after.cpuMs - before.cpuMs) * 60.0 / seconds);
    printThreads(before, after, seconds);
    return 0;
}

int seasons(int count) {
    Run game(MUDLARKS_PROGRAM);
    game.await("title");
    game.ask("menu");
    game.await("menu");
    std::printf("load %s\n", load().c_str());
    std::printf("memory at the main menu of round 1: %.1f MiB\n", residentMiB(game.pid()));
    for (int season = 1; season <= count; ++season) {
        const Clock::time_point start = Clock::now();
        game.ask("season");
        game.await("season", 3600);
        std::printf("after season %d (%.0f s): %.1f MiB\n", season, msSince(start) / 1000,
                    residentMiB(game.pid()));
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    const int number = argc > 2 ? std::atoi(argv[2]) : 0;
    if (what == "startup") {
        return startup(number > 0 ? number : 20);
    }
    if (what == "match") {
        return match(number > 0 ? number : 30, argc > 3 ? std::max(1, std::atoi(argv[3])) : 5);
    }
    if (what == "idle") {
        return idle(number > 0 ? number : 30);
    }
    if (what == "seasons") {
        return seasons(number > 0 ? number : 3);
    }
    std::fprintf(
        stderr,
        "usage: mudlarks_measure startup [RUNS] | match [SECONDS [RUNS]] | idle [SECONDS] | "
        "seasons [COUNT]\n");
    return 2;
}
