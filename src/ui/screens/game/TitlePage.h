#pragma once

#include "core/game/TitleScreen.h"
#include "ui/Page.h"

class Picture;
class QPushButton;

// The title page: a new season is set up once the page has been drawn, then the coach
// goes in.
class TitlePage final : public Page {
    Q_OBJECT

  public:
    explicit TitlePage(const PageContext& context);

    // Shows "Please Wait . . ." and sets a new season up as soon as the page is drawn.
    void beginNewGame();

  signals:
    // The squad data file could not be used; the message names the file and the fault.
    void setupFailed(const QString& message);

  protected:
    void showView() override;

  private:
    void runSetUp();

    TitleScreen m_title;
    Picture* m_picture = nullptr;
    QPushButton* m_continue = nullptr;
};
