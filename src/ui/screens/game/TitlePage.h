#pragma once

#include <functional>

#include "core/game/TitleScreen.h"
#include "ui/Page.h"

class Picture;
class QPushButton;

// The title page: "Please Wait . . ." is drawn first, then a new season is set up or a
// kept season is offered; then the coach goes in.
class TitlePage final : public Page {
    Q_OBJECT

  public:
    explicit TitlePage(const PageContext& context);

    // Shows "Please Wait . . ." and sets a new season up as soon as the page is drawn.
    void beginNewGame();
    // The kept season is in the game: Continue goes on from where it was left, New
    // Season starts again once the coach has said yes.
    void offerKeptSeason(Screen resumeAt);
    // Shows "Please Wait . . ." and runs the step once that has been drawn.
    void startWhenDrawn(std::function<void()> step);
    // Says that a new season is ready, if it has been set up and not yet said: once
    // "Continue" is on the screen, or at once when the window is closing.
    void announceNewSeason();

  signals:
    // The page has been drawn offering Continue for the first time, or left before it
    // ever was drawn: what the title page does not need can be made ready now.
    void readyDrawn();
    // A new season has been set up, and the coach can see he may go in.
    void newSeasonReady();
    // The squad data file could not be used; the message names the file and the fault.
    void setupFailed(const QString& message);

  protected:
    void showView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Runs a step of getting ready once "Please Wait . . ." has been drawn; a squad data
    // file that cannot be used stops it.
    void whenDrawn(std::function<void()> step);
    void runSoon(std::function<void()> step);

    TitleScreen m_title;
    Picture* m_picture = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_newSeason = nullptr;
    std::function<void()> m_pending;  // waits for the page to be drawn
    bool m_waitingDrawn = false;      // "Please Wait . . ." is on the screen
    bool m_readyDrawn = false;
    bool m_newSeasonShown = true;
};
