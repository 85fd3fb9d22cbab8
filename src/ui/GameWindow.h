#pragma once

#include <QWidget>

#include "game/Screen.h"

struct Game;
class Navigator;

// A screen of the game: built once, filled from the game each time it is shown.
// Closing it with the window's close box ends the program.
class GameWindow : public QWidget {
    Q_OBJECT

  public:
    GameWindow(Game& game, Navigator& navigator, Screen screen, const char* objectName,
               const QString& title);

    Screen screen() const { return m_screen; }

    // Called by the navigator: fill from the game, then show where the last screen stood.
    void enter(const QWidget* previous);
    void leave();

  protected:
    // Fills the controls from the game; runs on every showing.
    virtual void fill() {}

    // The data directory of the running game, for pictures.
    QString dataPath() const;

    // Hands the result of a button to the navigator.
    void go(Next next);

    void closeEvent(QCloseEvent* event) override;

    Game& m_game;
    Navigator& m_navigator;

  private:
    Screen m_screen;
    bool m_sized = false;
};
