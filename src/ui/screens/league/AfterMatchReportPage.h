/*
 * Declares the page that shows a finished match's report from an AfterMatchReport: one Sheet for
 * each side, a shots grid and a man-of-the-match label.
 */
#pragma once

#include <array>

#include "core/league/AfterMatchReport.h"
#include "ui/Page.h"

class BandedGrid;
class QLabel;

// The report after the final whistle: both sides' ratings, the shots and the man of
// the match.
class AfterMatchReportPage final : public Page {
    Q_OBJECT

  public:
    explicit AfterMatchReportPage(const PageContext& context);

  protected:
    void showView() override;

  private:
    // Holds the widgets for one side, so that buildSheet and showSheet can serve the home and away
    // sides alike.
    struct Sheet {
        QLabel* team = nullptr;
        QLabel* goal = nullptr;
        BandedGrid* lines = nullptr;
        bool mirrored = false;
    };
    QWidget* buildSheet(Sheet& sheet, const QString& side, bool mirrored);
    void showSheet(Sheet& sheet, const std::string& team, const std::string& goal,
                   const std::array<SheetLine, kMatchDaySquad + 1>& lines);

    AfterMatchReport m_report;
    QLabel* m_heading = nullptr;
    Sheet m_home;
    Sheet m_away;
    BandedGrid* m_shots = nullptr;
    QLabel* m_manOfTheMatch = nullptr;
};
