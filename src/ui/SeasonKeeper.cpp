/*
 * Saves the season through the store at the screens listed in arrived, after a new season is set
 * up, and on close, each time recording the screen to resume at. Only the first failure during an
 * arrival or a new season is shown in a box. Later failures, and every failure on closing, go to
 * standard error.
 */
#include "ui/SeasonKeeper.h"

#include <cstdio>

#include "core/game/Game.h"
#include "core/save/KeptSeason.h"
#include "ui/Dialogs.h"
#include "ui/SaveStore.h"

void SeasonKeeper::arrived(Screen screen) {
    if (screen == Screen::MainMenu || screen == Screen::RoundResults ||
        screen == Screen::MidweekNews || screen == Screen::EndOfSeason) {
        keep(screen, true);
    }
}

void SeasonKeeper::newSeasonReady() {
    keep(Screen::MainMenu, true);
}

void SeasonKeeper::closing(Screen screen) {
    // placeToGoOnFrom decides whether play can resume from the page in front; when it gives
    // nothing, closing saves nothing.
    if (const auto place = save::placeToGoOnFrom(screen, m_game.state)) {
        keep(*place, false);
    }
}

void SeasonKeeper::keep(Screen resumeAt, bool mayTell) {
    QString problem = m_store.store(save::keptSeason(m_game, resumeAt));
    if (problem.isEmpty()) {
        return;
    }
    // The trailing full stop is dropped because the reason is set inside a sentence.
    if (problem.endsWith(QLatin1Char('.'))) {
        problem.chop(1);
    }
    const QString message = QStringLiteral(
                                "Mudlarks cannot keep your season in %1: %2. You can play on, but "
                                "this season will not be there next time.")
                                .arg(m_store.path(), problem);
    if (mayTell && !m_toldOfFailure) {
        m_toldOfFailure = true;
        m_dialogs.tell(QStringLiteral("Season not kept"), message);
    } else {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}
