#pragma once

#include <QTableView>
#include <vector>

#include "core/league/SeasonHistory.h"

class SeasonHistoryModel;

// Every finished season a row, the latest last, scrolling when there are more than the
// space shows; the latest is scrolled into view. The rows are banded as every list of
// the game is, but drawn from the history itself rather than made of a label a cell, so
// a long history costs no more to keep than its text.
class SeasonHistoryGrid final : public QTableView {
    Q_OBJECT

  public:
    explicit SeasonHistoryGrid(QWidget* parent);

    void setRows(const std::vector<HistoryRowView>& rows);
    // Narrow margins and low rows, for a corner of a page.
    void setCompact(bool compact);

  private:
    void fitRows();

    SeasonHistoryModel* m_model = nullptr;
    bool m_compact = false;
};
