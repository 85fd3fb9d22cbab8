/*
 * Drives the running game over a socket for the measuring program and says when each step is on
 * the screen. Commands arrive as newline-ended lines in readCommand, which clicks the buttons a
 * coach would and then arms reportWhenDrawn. That call installs an application-wide event filter
 * which waits for a paint event at which its condition holds, then queues the reply. Only one
 * report waits at a time, because a later call overwrites the earlier one. The constructor arms
 * "title" at once, while playCues and playOn carry on through single-shot timers.
 */
#include "app/BenchControl.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <utility>

#include "app/Session.h"
#include "core/game/Game.h"
#include "core/match/Match.h"
#include "core/squad/SquadScreen.h"
#include "ui/Navigator.h"
#include "ui/Page.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/match/MatchPage.h"

BenchControl::BenchControl(int socket, Session& session, Game& game)
    : m_socket(socket), m_session(session), m_game(game) {
    // The notifier is parented to this object, which deletes it.
    m_commands = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_commands, &QSocketNotifier::activated, this, &BenchControl::readCommand);
    TitlePage* title = session.pages().titlePage();
    auto* cont = title->findChild<QAbstractButton*>(QStringLiteral("continueButton"));
    // The title is reported only at a frame where Continue is enabled, not at the first paint.
    reportWhenDrawn("title", [cont] { return cont->isEnabled(); });
}

// A later call replaces both the word and the condition, so only the newest report is pending.
void BenchControl::reportWhenDrawn(const char* what, std::function<bool()> condition) {
    m_report = what;
    m_condition = std::move(condition);
    // Every widget's drawing goes past the application.
    QCoreApplication::instance()->installEventFilter(this);
}

// It always returns false, so every paint still reaches its widget.
bool BenchControl::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && m_report != nullptr && m_condition()) {
        // Clearing the report at once means no second paint can report the same step twice.
        const char* what = std::exchange(m_report, nullptr);
        QCoreApplication::instance()->removeEventFilter(this);
        // After the frame has gone to the screen.
        QMetaObject::invokeMethod(
            this, [this, what] { tell(what); }, Qt::QueuedConnection);
    }
    return false;
}

void BenchControl::tell(const char* what) {
    const std::string line = std::string(what) + "\n";
    // If the write fails, the notifier is switched off, so no more commands are read.
    if (::write(m_socket, line.data(), line.size()) < 0) {
        m_commands->setEnabled(false);
    }
}

// Buttons are found by object name on the current page only; a name that is missing there does
// nothing.
void BenchControl::click(const char* button) {
    if (auto* found = m_session.navigator().current()->findChild<QAbstractButton*>(
            QString::fromLatin1(button))) {
        found->click();
    }
}

// The cues run three times round: played modulo kCueCount wraps back to cue 0 after the last one,
// and at 150 ms apart the whole burst takes kCues times 150 ms.
void BenchControl::playCues(int played) {
    // What a busy week plays: every cue in turn, as quickly as a coach clicks through
    // profiles, each cutting off the one before.
    constexpr int kCues = 3 * kCueCount;
    if (played == kCues) {
        tell("cues");
        return;
    }
    m_game.audio.play(static_cast<Cue>(played % kCueCount));
    QTimer::singleShot(150, this, [this, played] { playCues(played + 1); });
}

void BenchControl::fieldFitLads() {
    SquadScreen squad(m_game);
    // Each unavailable lad among slots 1 to kMatchDaySquad is swapped with the last slot of the
    // squad.
    for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
        if (m_game.state.squad[slot].unavailable) {
            squad.swapLads(slot, kSquadSize);
        }
    }
}

void BenchControl::playOn() {
    Navigator& navigator = m_session.navigator();
    Page* page = navigator.current();
    const Screen screen = page->screen();
    // The flag remembers that the end-of-season page went by, so the next main menu ends the run
    // with "season"; the return there stops the timer chain.
    if (screen == Screen::EndOfSeason) {
        m_seasonEnded = true;
    }
    if (screen == Screen::MainMenu && m_seasonEnded) {
        m_seasonEnded = false;
        tell("season");
        return;
    }
    if (screen == Screen::MainMenu) {
        fieldFitLads();
    }
    // While the match runs, each step is one tick; otherwise the page's leading button is clicked,
    // and a disabled one is simply tried again at the next step.
    auto* match = screen == Screen::Match ? static_cast<MatchPage*>(page) : nullptr;
    if (match != nullptr && match->match().isRunning()) {
        match->tick();
    } else if (QAbstractButton* next = page->leadingButton();
               next != nullptr && next->isEnabled()) {
        next->click();
    }
    // The next step once this one has been drawn, as it is for a coach.
    QTimer::singleShot(1, this, &BenchControl::playOn);
}

void BenchControl::readCommand() {
    char buffer[64];
    // A command may arrive split across reads, so bytes are gathered in m_received and only whole
    // lines are acted on. An end of file or an error turns the notifier off.
    const ssize_t got = ::read(m_socket, buffer, sizeof buffer);
    if (got <= 0) {
        m_commands->setEnabled(false);
        return;
    }
    m_received += QString::fromLatin1(buffer, got);
    qsizetype end = 0;
    while ((end = m_received.indexOf(QLatin1Char('\n'))) >= 0) {
        const QString command = m_received.left(end);
        m_received.remove(0, end + 1);
        Navigator& navigator = m_session.navigator();
        // The Continue button leads from the title page to the main menu, which is reported once
        // it is the current page.
        if (command == QLatin1String("menu")) {
            click("continueButton");
            reportWhenDrawn("menu", [&navigator] {
                return navigator.current() == navigator.builtPage(Screen::MainMenu);
            });
        } else if (command == QLatin1String("match")) {
            // Unavailable lads are swapped out first, and then the main menu, line-up and match
            // pages are clicked through in order, so the match is already running when its frame
            // is checked.
            fieldFitLads();
            click("sundayMorningButton");
            click("continueButton");
            click("goButton");
            auto* match = static_cast<MatchPage*>(navigator.page(Screen::Match));
            reportWhenDrawn("match", [match] { return match->match().isRunning(); });
        } else if (command == QLatin1String("cues")) {
            playCues(0);
        } else if (command == QLatin1String("season")) {
            // Unknown commands are dropped without a reply.
            playOn();
        }
    }
}
