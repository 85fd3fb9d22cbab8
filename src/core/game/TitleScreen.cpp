/*
 * Builds the title page's captions and decides where Continue leads. Either startNewGame or
 * offerKeptSeason marks the page ready; until one of them finishes, Continue stays put. A set
 * m_resumeAt sends Continue to the kept season's screen instead of the main menu.
 */
#include "core/game/TitleScreen.h"

#include "core/game/Game.h"
#include "core/game/NewGame.h"
#include "core/game/SquadFile.h"
#include "core/game/Version.h"

TitleView TitleScreen::view() const {
    TitleView view;
    view.caption = std::string("Mudlarks ") + kGameVersion;
    view.continueCaption = m_ready ? "Continue" : "Please Wait . . .";
    view.continueEnabled = m_ready;
    // The new-season button has a caption only while a kept season is offered; otherwise the
    // caption stays empty.
    if (m_resumeAt) {
        view.newSeasonCaption = "New Season";
    }
    return view;
}

void TitleScreen::startNewGame(const std::filesystem::path& dataDirectory) {
    ::startNewGame(m_game, dataDirectory);
    m_resumeAt.reset();  // should a kept season have been offered meanwhile
    m_ready = true;
}

void TitleScreen::offerKeptSeason(Screen resumeAt, const std::filesystem::path& dataDirectory) {
    GameState scratch;
    // The loaded state is thrown away, so the load serves only as a check of the file. If it
    // throws, the two lines below are skipped and the page keeps its state.
    squadfile::load(dataDirectory / squadfile::kFileName, scratch);
    m_resumeAt = resumeAt;
    m_ready = true;
}

Next TitleScreen::pressContinue() {
    if (!m_ready) {
        return Stay;
    }
    m_game.audio.play(Cue::Ding);
    return m_resumeAt.value_or(Screen::MainMenu);
}
