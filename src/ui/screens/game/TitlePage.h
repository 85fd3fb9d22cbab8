#pragma once

#include <functional>

#include "core/game/TitleScreen.h"
#include "ui/Page.h"

class Picture;
class QPushButton;

// The title page: a new season is set up once the page has been drawn, or a kept season
// waits to be gone on with; then the coach goes in.
class TitlePage final : public Page {
    Q_OBJECT

  public:
    explicit TitlePage(const PageContext& context);

    // Shows "Please Wait . . ." and sets a new season up as soon as the page is drawn.
    void beginNewGame();
    // The kept season is in the game: Continue goes on from where it was left, New
    // Season starts again once the coach has said yes.
    void offerKeptSeason(Screen resumeAt);

  signals:
    void newSeasonReady();
    // The squad data file could not be used; the message names the file and the fault.
    void setupFailed(const QString& message);

  protected:
    void showView() override;

  private:
    // Runs a step of getting ready once the page has been drawn; a squad data file that
    // cannot be used stops it.
    void whenDrawn(std::function<void()> step);

    TitleScreen m_title;
    Picture* m_picture = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_newSeason = nullptr;
};
