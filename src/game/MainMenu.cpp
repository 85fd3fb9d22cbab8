/*
 * Routes the main menu's four buttons and keeps its one changing caption, checking the team before
 * match day.
 */
#include "game/MainMenu.h"

#include "game/Game.h"

bool teamIsValid(const GameState& state) {
    for (int slot = 1; slot <= 9; ++slot) {
        if (state.squad[slot].squadUnavailable == 1) {
            return false;
        }
    }
    return true;
}

const MainMenuView& MainMenu::show() {
    m_view = MainMenuView{};
    return m_view;
}

Next MainMenu::pressTheLads() {
    m_game.audio.play(Cue::Ding);
    return Screen::Thelads;
}

Next MainMenu::pressSundayMorning() {
    m_game.audio.play(Cue::Ding);
    // When the check fails, the caption changes and the screen stays. show() restores "Sunday
    // Morning" the next time the menu comes up.
    if (teamIsValid(m_game.state)) {
        return Screen::Lineup;
    }
    m_view.sundayMorning = "Invalid Team Selection";
    m_game.audio.play(Cue::Wrong);
    return Stay;
}

Next MainMenu::pressLeagueTables() {
    m_game.audio.play(Cue::Ding);
    return Screen::Tables;
}

Next MainMenu::pressTrialists() {
    m_game.audio.play(Cue::Ding);
    return Screen::Trialist;
}
