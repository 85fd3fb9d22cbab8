#include "ui/widgets/SeasonHistoryGrid.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"

SeasonHistoryGrid::SeasonHistoryGrid(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("seasonHistory"));
    setAccessibleName(QStringLiteral("Past seasons"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setRows({});
}

void SeasonHistoryGrid::setRows(const std::vector<HistoryRowView>& rows) {
    const int count = static_cast<int>(rows.size());
    if (m_grid == nullptr || m_grid->rowCount() != count) {
        std::vector<BandedGrid::Column> columns;
        const char* const names[] = {"season", "place", "points", "champions", "topScorer"};
        for (std::size_t c = 0; c < kHistoryHeadings.size(); ++c) {
            const bool words = c >= 3;
            columns.push_back({QString::fromLatin1(kHistoryHeadings[c]),
                               QString::fromLatin1(names[c]),
                               words ? Qt::AlignLeft : Qt::AlignRight, 0, c == 4, c == 1});
        }
        // The rows keep their height at the top; the space below stays empty.
        auto* holder = new QWidget;
        m_grid = new BandedGrid(holder, std::move(columns), count);
        m_grid->setObjectName(QStringLiteral("seasonHistoryGrid"));
        m_grid->setRowMinimumHeight(m_compact ? 0 : 28);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_grid);
        layout->addStretch(1);
        setWidget(holder);  // the grid before is deleted with its holder
        if (m_compact) {
            compact();
        }
    }
    for (int row = 1; row <= count; ++row) {
        const HistoryRowView& line = rows[static_cast<std::size_t>(row - 1)];
        const std::string* texts[] = {&line.season, &line.place, &line.points, &line.champions,
                                      &line.topScorer};
        for (int c = 0; c < 5; ++c) {
            m_grid->setText(row, c + 1, *texts[c]);
        }
        m_grid->setRole(row, line.role);
    }
    // The latest season in view, once the grid has been laid out.
    QMetaObject::invokeMethod(
        this, [this] { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); },
        Qt::QueuedConnection);
}

void SeasonHistoryGrid::setCompact(bool compact) {
    m_compact = compact;
    if (m_compact) {
        this->compact();
    }
}

void SeasonHistoryGrid::compact() {
    // Small print and narrow margins, for a corner of a page.
    const QFont small = ui::headingFont(ui::screenPointSize(8));
    for (int column = 1; column <= static_cast<int>(kHistoryHeadings.size()); ++column) {
        m_grid->heading(column)->setContentsMargins(3, 0, 3, 2);
        for (int row = 1; row <= m_grid->rowCount(); ++row) {
            QLabel* cell = m_grid->cell(row, column);
            QFont font = cell->font();
            font.setPointSizeF(small.pointSizeF());
            cell->setFont(font);
            cell->setContentsMargins(3, 1, 3, 1);
        }
    }
}
