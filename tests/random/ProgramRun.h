#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "app/Session.h"
#include "core/game/Game.h"
#include "ui/Dialogs.h"
#include "ui/Settings.h"

class MainWindow;
class Page;
class QPushButton;

// One run of the program on a save folder, as the player starts it from the desktop: the
// real window with every page and the season kept in the folder, the draws seeded (a kept
// season's draws take over when it is gone on with) and no sound. The page's own match
// clock never runs a second: whoever plays runs the match through MatchPage::tick().
struct ProgramRun {
    ProgramRun(const QString& folder, std::uint64_t seed, Dialogs::Answerer answerer);

    Navigator& navigator() { return session.navigator(); }
    MainWindow* window() { return session.pages().window(); }
    Page* current() { return session.navigator().current(); }
    QPushButton* titleContinue();

    ClockRandom random;
    SilentAudio audio;
    Game game{random, audio};
    GameSettings settings;
    Session session;
    QStringList told;  // every message the game put up for the coach
    bool ended = false;
};
