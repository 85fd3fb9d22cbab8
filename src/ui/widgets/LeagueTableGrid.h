#pragma once

#include <array>
#include <string>

#include "core/league/LeagueTable.h"

class BandedGrid;
class QWidget;

// The league table as a banded grid: the name on the left and the seven numbers
// right-aligned, optionally with the positions in front. Shared by the league table
// and the end of the season.
using TablePositions = std::array<std::string, kClubCount + 1>;

BandedGrid* makeLeagueTableGrid(QWidget* parent, bool withPositions);
void showLeagueTable(BandedGrid* grid, const std::array<TableLineView, kClubCount + 1>& lines,
                     const TablePositions* positions = nullptr);
