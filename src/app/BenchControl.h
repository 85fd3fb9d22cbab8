#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Session;
class QSocketNotifier;
struct Game;

// Lets the benchmarks in bench/ drive the real program and take its figures at the right
// moments. Only when MUDLARKS_BENCH_FD names a socket the program inherited: the game says
// on it when a step is on the screen ("title": the title page drawn with Continue
// enabled, "menu": the main menu drawn, "match": the match running, "cues": the cues
// played, "season": a whole season played through the pages and the next one begun) and
// takes the next step when told ("menu", "match", "cues", "season").
class BenchControl final : public QObject {
  public:
    BenchControl(int socket, Session& session, Game& game);

  protected:
    bool eventFilter(QObject*, QEvent* event) override;

  private:
    void readCommand();
    void tell(const char* what);
    void click(const char* button);
    void playCues(int played);
    // Takes the next step of the season as a coach in a hurry would: the leading button
    // of each page, every second of the match, until the next season's main menu.
    void playOn();
    // Nobody who cannot play is left in the match-day nine.
    void fieldFitLads();
    // Says `what` once the condition holds at a frame of the current page.
    void reportWhenDrawn(const char* what, std::function<bool()> condition);

    int m_socket;
    Session& m_session;
    Game& m_game;
    QSocketNotifier* m_commands = nullptr;
    QString m_received;
    const char* m_report = nullptr;
    std::function<bool()> m_condition;
    bool m_seasonEnded = false;
};
