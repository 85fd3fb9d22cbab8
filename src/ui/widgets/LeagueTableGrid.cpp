/*
 * Builds the league table grid from the headings and the names in kColumnNames, with an optional
 * position column in front, and fills it row by row. showLeagueTable starts the texts at column 2
 * when positions are passed and at 1 otherwise, so it must be given positions exactly when the
 * grid was made with them.
 */
#include "ui/widgets/LeagueTableGrid.h"

#include "ui/widgets/BandedGrid.h"

namespace {

const char* const kColumnNames[] = {"team", "played",   "won",          "drawn",
                                    "lost", "goalsFor", "goalsAgainst", "points"};

}  // namespace

BandedGrid* makeLeagueTableGrid(QWidget* parent, bool withPositions) {
    std::vector<BandedGrid::Column> columns;
    if (withPositions) {
        columns.push_back(
            {QStringLiteral("Pos"), QStringLiteral("position"), Qt::AlignRight, 0, false, true});
    }
    for (std::size_t c = 0; c < kTableHeadings.size(); ++c) {
        const bool name = c == 0;
        // Column 0 is the club's name, left-aligned; the rest are figures, right-aligned.
        columns.push_back({QString::fromLatin1(kTableHeadings[c]),
                           QString::fromLatin1(kColumnNames[c]),
                           name ? Qt::AlignLeft : Qt::AlignRight, name ? 170 : 40, name,
                           // The points decide the order.
                           c + 1 == kTableHeadings.size()});
    }
    auto* grid = new BandedGrid(parent, std::move(columns), kClubCount);
    grid->setObjectName(QStringLiteral("leagueTable"));
    return grid;
}

void showLeagueTable(BandedGrid* grid, const std::array<TableLineView, kClubCount + 1>& lines,
                     const TablePositions* positions) {
    // Row r of the grid takes lines[r], so lines[0] is never read.
    const int first = positions != nullptr ? 2 : 1;
    for (int row = 1; row <= kClubCount; ++row) {
        const TableLineView& line = lines[static_cast<std::size_t>(row)];
        if (positions != nullptr) {
            grid->setText(row, 1, (*positions)[static_cast<std::size_t>(row)]);
        }
        const std::string* texts[] = {&line.name, &line.played,   &line.won,          &line.drawn,
                                      &line.lost, &line.goalsFor, &line.goalsAgainst, &line.points};
        // Eight texts, in the order of kColumnNames.
        for (int c = 0; c < 8; ++c) {
            grid->setText(row, first + c, *texts[c]);
        }
        grid->setRole(row, line.role);
    }
}
