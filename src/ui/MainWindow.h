#pragma once

#include <QMainWindow>

class Navigator;
class Page;
class QMenu;
class QStackedWidget;

// The one window of the game: each screen is a page shown in place, under a small menu
// bar. Closing it ends the program.
class MainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(Navigator& navigator);

    void addPage(Page* page);
    // Shows a page in place; the window's title is the page's caption and the game's name.
    void showPage(Page* page);
    // Shows a widget that is not a screen of the game (the help) over the current page.
    void showAside(QWidget* widget);
    // Back from the help to the page it covered.
    void showCurrentPage();

    // Where the window stood last time, kept on screen; a size that suits the screen
    // the first time.
    void restorePlace();
    void savePlace() const;

    // The menu bar's Settings menu, for the settings to fill.
    QMenu* settingsMenu() const { return m_settingsMenu; }

  signals:
    // Game > New Season: the coach is asked before anything is lost.
    void newSeasonChosen();
    void howToPlayChosen();
    // The window is closing on the page in front: the last moment to keep anything.
    void closing();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void wrapPage(QWidget* widget);
    void buildMenus();
    void showAbout();

    Navigator& m_navigator;
    QStackedWidget* m_stack = nullptr;
    Page* m_page = nullptr;
    QMenu* m_settingsMenu = nullptr;
};
