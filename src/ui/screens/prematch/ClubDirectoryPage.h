#pragma once

#include "core/prematch/ClubDirectory.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;
class QPushButton;

// The club directory: a three-column table of the league's ten clubs.
class ClubDirectoryPage final : public Page {
    Q_OBJECT

  public:
    explicit ClubDirectoryPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    ClubDirectory m_directory;
    BandedGrid* m_grid = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_ownClub = nullptr;
    QPushButton* m_opposition = nullptr;
};
