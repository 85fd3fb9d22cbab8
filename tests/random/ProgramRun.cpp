/*
 * Builds one run of the program: the seeded draws, the game and its settings feed a Session over
 * the save folder. The constructor wires the session's end-program, question and message hooks
 * into the run's own fields, then shows and activates the window before starting the session.
 */
#include "random/ProgramRun.h"

#include <QPushButton>
#include <limits>

#include "support/Fixtures.h"
#include "ui/MainWindow.h"
#include "ui/Page.h"
#include "ui/screens/game/TitlePage.h"

ProgramRun::ProgramRun(const QString& folder, std::uint64_t seed, Dialogs::Answerer answerer)
    : random(seed),
      session(game, settings, QString::fromStdString(sourceDataDirectory().string()),
              SaveStore(folder)) {
    settings.setFixedTick(std::numeric_limits<int>::max());
    session.navigator().setEndProgram([this] { ended = true; });
    session.pages().dialogs().answerWith(std::move(answerer));
    session.pages().dialogs().listenWith([this](const QString& title, const QString& message) {
        told << title + QStringLiteral(": ") + message;
    });
    window()->show();
    window()->activateWindow();
    session.start();
}

QPushButton* ProgramRun::titleContinue() {
    return session.pages().titlePage()->findChild<QPushButton*>(QStringLiteral("continueButton"));
}
