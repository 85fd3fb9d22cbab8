/*
 * Handles the main menu's buttons. Each press plays a ding and names the screen to go to. The
 * match-day button first checks the squad; if the check fails, it plays a second cue, stays put
 * and changes its own label until clearRefusal.
 */
#include "core/game/MainMenu.h"

#include "core/game/Game.h"
#include "core/league/Standings.h"
#include "core/prematch/LineUp.h"

bool teamIsValid(const GameState& state) {
    // Slots are counted from 1, so index 0 is never looked at. The first unavailable lad ends the
    // check at once.
    for (int slot = 1; slot <= kMatchDaySquad; ++slot) {
        if (state.squad[slot].unavailable) {
            return false;
        }
    }
    return true;
}

MainMenuView MainMenu::view() const {
    return {m_refused ? "Invalid Team Selection" : "Sunday Morning"};
}

Next MainMenu::pressTheLads() {
    m_game.audio.play(Cue::Ding);
    return Screen::Squad;
}

Next MainMenu::pressSundayMorning() {
    m_game.audio.play(Cue::Ding);
    if (teamIsValid(m_game.state)) {
        decideSides(m_game.state);
        return Screen::LineUp;
    }
    // view reads this flag, so the refusal shows on the button label.
    m_refused = true;
    m_game.audio.play(Cue::Wrong);
    return Stay;
}

Next MainMenu::pressLeagueTables() {
    m_game.audio.play(Cue::Ding);
    sortLeagueTable(m_game.state);
    return Screen::LeagueTable;
}

Next MainMenu::pressTrialists() {
    m_game.audio.play(Cue::Ding);
    return Screen::Trialists;
}
