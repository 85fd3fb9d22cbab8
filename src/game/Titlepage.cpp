/*
 * Leaves the title page for the main menu, with the usual click sound.
 */
#include "game/Titlepage.h"

#include "game/Game.h"

Next pressTitleContinue(Game& game) {
    game.audio.play(Cue::Ding);
    return Screen::Main;
}
