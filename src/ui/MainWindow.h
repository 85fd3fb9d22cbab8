#pragma once

#include <QMainWindow>
#include <functional>

class Navigator;
class Page;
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

    // Asks the coach a yes-or-no question; tests answer it themselves.
    using Confirm = std::function<bool(const QString& question)>;
    void setConfirm(Confirm confirm) { m_confirm = std::move(confirm); }
    bool confirm(const QString& question);

  signals:
    // Game > New Season, once the coach has said yes.
    void newSeasonChosen();
    void howToPlayChosen();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void wrapPage(QWidget* widget);
    void buildMenus();
    void showAbout();

    Navigator& m_navigator;
    QStackedWidget* m_stack = nullptr;
    Page* m_page = nullptr;
    Confirm m_confirm;
};
