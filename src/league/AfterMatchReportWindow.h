#pragma once

#include <array>

#include "league/AfterMatchReport.h"
#include "ui/GameWindow.h"

class QGridLayout;
class QLabel;

// The after-match report: two facing team sheets with every lad's rating, the shots
// lines on their light blue bands and the man of the match.
class AfterMatchReportWindow final : public GameWindow {
    Q_OBJECT

  public:
    AfterMatchReportWindow(Game& game, Navigator& navigator);

  protected:
    void fill() override;

  private:
    struct Sheet {
        QLabel* team = nullptr;
        QLabel* goal = nullptr;
        std::array<QLabel*, 10> name{};
        std::array<QLabel*, 10> rating{};
    };
    // The away sheet is the mirror of the home one, so the two scores meet in the middle.
    QWidget* buildSheet(Sheet& sheet, const QString& side, bool mirrored);
    void applySheet(Sheet& sheet, const std::string& team, const std::string& goal,
                    const std::array<std::string, 10>& names,
                    const std::array<std::string, 10>& ratings, const std::array<Rgb, 10>& bands);

    AfterMatchReport m_report;
    QLabel* m_heading = nullptr;
    Sheet m_home;
    Sheet m_away;
    QWidget* m_shotsBand = nullptr;
    QWidget* m_savesBand = nullptr;
    std::array<QLabel*, 3> m_shots{};
    std::array<QLabel*, 3> m_saves{};
    QLabel* m_manOfTheMatch = nullptr;
};
