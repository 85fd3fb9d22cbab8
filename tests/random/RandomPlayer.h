#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"
#include "random/ProgramRun.h"
#include "random/StepLog.h"

class QAbstractButton;
class QComboBox;
class QWidget;

// A child let loose on the game, one seed deciding everything it does: on each step it
// does one of the things a child could do on the page in front of it (press a button
// with the mouse, once or twice quickly, press Enter, Escape, Space, Tab, an arrow or a
// button's access key, drag one lad's name onto another, swap two lads with the keyboard,
// choose in a list, run the match on, open How to Play, change a setting, ask for a new
// season, close the game and start it again), answers the game's questions yes or no,
// and then checks what must always hold. The game's draws are seeded too, so a seed
// plays the same way every time.
class RandomPlayer {
  public:
    RandomPlayer(std::uint64_t seed, QString folder);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Starts the program on an empty save folder and plays until a season has been
    // finished and the next one begun. Stops at the first failure, adding one more that
    // names the seed and the last steps.
    void playASeason(int stepLimit);

    // The seed, the step and the last steps, and how to play them again.
    std::string report() const;

    struct Tally {
        int steps = 0;
        int restarts = 0;
        int newSeasons = 0;
        int matchSeconds = 0;
    };
    const Tally& tally() const { return m_tally; }

  private:
    struct Choice {
        int weight;
        std::function<void()> act;
    };

    void step();
    std::vector<Choice> choices();
    QWidget* front() const;
    void begin(const std::string& what);

    // What the child does.
    void click(QAbstractButton* button);
    void doubleClick(QAbstractButton* button);
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void accessKey(QAbstractButton* button);
    void dragName();
    void swapByKeyboard();
    void runTheMatch();
    void chooseInList(QComboBox* list);
    void changeASetting();
    void askForANewSeason();
    void openHowToPlay();
    void closeAndStartAgain();

    // Two slots of the squad page to swap: now and then the lad who cannot play to the
    // reserves, as a child who wants to play the match would.
    std::pair<int, int> twoSlots();
    void expectSwapped(const std::vector<std::string>& before, int source, int target);

    // The program and what it must have kept.
    void startTheProgram();
    void waitForTheTitlePage();
    void newSeasonReady();
    save::SavedSeason keptNow(Screen resumeAt) const;
    void noteWhatClosingKeeps();

    // After every step.
    void settle();
    void check();

    bool chance(int oneIn) { return between(1, oneIn) == 1; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_draw); }
    template <typename T>
    T pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
    }

    std::uint64_t m_seed;
    QString m_folder;
    std::mt19937_64 m_draw;
    StepLog m_log{30};
    std::unique_ptr<ProgramRun> m_run;
    Tally m_tally;
    int m_questions = 0;

    // What the player knows of the game, to hold it to.
    std::optional<save::SavedSeason> m_kept;  // what the save folder must hold
    std::optional<Screen> m_resumeAt;         // where Continue must lead after a start
    bool m_matchUnderWay = false;             // from Sunday Morning to the round's results
    std::set<std::string> m_everyLad;
    std::set<std::string> m_squad;
    int m_round = 1;
    int m_signingsThisWeek = 0;
    std::size_t m_seasonsFinished = 0;
};
