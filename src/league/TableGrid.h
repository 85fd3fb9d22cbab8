#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "league/LeagueTable.h"

class QLabel;

// The league table drawn as ten coloured bands under a row of headings, the name on
// the left and the seven numbers right-aligned in tidy columns. Shared by the table
// screen and the end of the season, which also numbers the positions.
class TableGrid final : public QWidget {
    Q_OBJECT

  public:
    TableGrid(QWidget* parent, bool withPositions);

    void apply(const std::array<std::string, 9>& prompts,
               const std::array<TableLineView, 11>& lines);
    void applyPositions(const std::string& prompt, const std::array<std::string, 11>& positions);

  private:
    static constexpr int kColumns = 8;  // the name and seven numbers
    std::array<QLabel*, kColumns + 1> m_prompt{};
    std::array<std::array<QLabel*, kColumns + 1>, 11> m_cell{};
    std::array<QLabel*, 11> m_position{};
    QLabel* m_positionPrompt = nullptr;
};
