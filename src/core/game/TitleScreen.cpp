#include "core/game/TitleScreen.h"

#include "core/game/Game.h"
#include "core/game/NewGame.h"
#include "core/game/Version.h"

TitleView TitleScreen::view() const {
    return {std::string("Mudlarks ") + kGameVersion, m_ready ? "Continue" : "Please Wait . . .",
            m_ready};
}

void TitleScreen::startNewGame(const std::filesystem::path& dataDirectory) {
    ::startNewGame(m_game, dataDirectory);
    m_ready = true;
}

Next TitleScreen::pressContinue() {
    if (!m_ready) {
        return Stay;
    }
    m_game.audio.play(Cue::Ding);
    return Screen::MainMenu;
}
