#pragma once

#include <QString>
#include <QWidget>

#include "core/game/Screen.h"

class Dialogs;
struct Game;
class Navigator;
class QAbstractButton;

// What every page is built with.
struct PageContext {
    Game& game;
    Navigator& navigator;
    Dialogs& dialogs;
    QString dataPath;  // the data directory, for pictures
};

// A screen of the game, shown in place in the main window: built once, showing its
// screen's view each time it comes up. Showing a page runs no rule of the game; only its
// buttons do.
class Page : public QWidget {
    Q_OBJECT

  public:
    Page(const PageContext& context, Screen screen, const QString& caption);

    Screen screen() const { return m_screen; }

    // Called by the navigator: the page shows its screen as the game now is, or it has
    // been left for another.
    void enter();
    void leave();
    // Puts the keyboard on the button that leads on, once the page is in front.
    void focusFirst();
    QAbstractButton* leadingButton() const { return m_leading; }

  protected:
    // The screen comes up afresh: a refusal it showed last time is gone.
    virtual void arrive() {}
    // Shows the screen's view: on every showing, and after every press that stays.
    void refresh();
    virtual void showView() = 0;

    // Hands the result of a press to the navigator, refreshing the page when it stays.
    void go(Next next);

    // The button that leads on: it has the keyboard when the page comes up, and Enter
    // presses it when no other button has the keyboard.
    void setLeadingButton(QAbstractButton* button) { m_leading = button; }
    // The way back, if the page has one: Escape presses it.
    void setBackButton(QAbstractButton* button) { m_back = button; }

    void keyPressEvent(QKeyEvent* event) override;

    const QString& dataPath() const { return m_dataPath; }

    Game& m_game;
    Navigator& m_navigator;
    Dialogs& m_dialogs;

  private:
    Screen m_screen;
    QString m_dataPath;
    QAbstractButton* m_leading = nullptr;
    QAbstractButton* m_back = nullptr;
};
