/*
 * Lays out a table on a QGridLayout: headings in layout row 0, and numbered rows shifted down past
 * the spacer rows added for gaps, with a coloured band painted behind every row that has a role.
 * The constructor creates the headings and a QLabel for each plain-text cell, and leaves widget
 * columns to setWidget. The per-row and per-cell vectors are sized rows+1 and columns+1, so index
 * 0 goes unused and indices match the game's numbering. setText, setRole, setRowVisible and
 * paintEvent all read them.
 */
#include "ui/widgets/BandedGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "ui/Glossary.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"

BandedGrid::BandedGrid(QWidget* parent, std::vector<Column> columns, int rows,
                       std::vector<int> gapsAfter)
    : QWidget(parent),
      m_columns(std::move(columns)),
      m_rows(rows),
      m_gapsAfter(std::move(gapsAfter)),
      m_headings(m_columns.size() + 1, nullptr),
      m_cells(static_cast<std::size_t>(rows) + 1,
              std::vector<QLabel*>(m_columns.size() + 1, nullptr)),
      m_widgets(static_cast<std::size_t>(rows) + 1,
                std::vector<QWidget*>(m_columns.size() + 1, nullptr)),
      m_roles(static_cast<std::size_t>(rows) + 1, RowRole::Plain),
      m_hasRole(static_cast<std::size_t>(rows) + 1, false),
      m_visible(static_cast<std::size_t>(rows) + 1, true) {
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(3);

    // When every heading is empty, all heading labels are hidden, so no heading text shows above
    // the rows.
    bool anyHeading = false;
    for (std::size_t c = 1; c <= m_columns.size(); ++c) {
        const Column& column = m_columns[c - 1];
        anyHeading = anyHeading || !column.heading.isEmpty();
        QLabel* heading =
            ui::plainLabel(this, column.name + QStringLiteral("Heading"), column.heading);
        heading->setFont(ui::headingFont(ui::screenPointSize(8)));
        heading->setAlignment(column.alignment | Qt::AlignVCenter);
        heading->setContentsMargins(6, 0, 6, 2);
        heading->setToolTip(ui::meaningOf(column.heading));
        m_headings[c] = heading;
        // Layout columns are counted from 0, one less than the grid's own column numbers.
        m_grid->addWidget(heading, 0, static_cast<int>(c) - 1);
        if (column.stretch) {
            m_grid->setColumnStretch(static_cast<int>(c) - 1, 1);
        }
        m_grid->setColumnMinimumWidth(static_cast<int>(c) - 1, column.minimumWidth);
    }
    if (!anyHeading) {
        for (std::size_t c = 1; c <= m_columns.size(); ++c) {
            m_headings[c]->hide();
        }
    }

    for (int row = 1; row <= rows; ++row) {
        for (std::size_t c = 1; c <= m_columns.size(); ++c) {
            const Column& column = m_columns[c - 1];
            // Widget columns get no label; their m_cells entries stay null, and setRole and
            // setRowVisible skip them.
            if (column.widgets) {
                continue;
            }
            QLabel* cell = ui::plainLabel(this, ui::indexedName(column.name, row));
            cell->setAlignment(column.alignment | Qt::AlignVCenter);
            cell->setContentsMargins(8, 2, 8, 2);
            if (column.bold) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
            m_cells[row][c] = cell;
            m_grid->addWidget(cell, gridRow(row), static_cast<int>(c) - 1);
        }
    }
    // Each gap becomes an 8-pixel spacer row after its slot. For example, gaps {6, 9} put spacers
    // in layout rows 7 and 11.
    for (const int gap : m_gapsAfter) {
        m_grid->setRowMinimumHeight(gridRow(gap) + 1, 8);
    }
}

// Adds one layout row for each gap before this row. With gaps {6, 9}, row 6 stays 6, row 7 becomes
// 8 and row 10 becomes 12.
int BandedGrid::gridRow(int row) const {
    const auto gapsBefore =
        std::count_if(m_gapsAfter.begin(), m_gapsAfter.end(), [row](int gap) { return gap < row; });
    return row + static_cast<int>(gapsBefore);
}

// at() throws std::out_of_range for a row or column outside the grid's sizes.
QLabel* BandedGrid::cell(int row, int column) const {
    return m_cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

QLabel* BandedGrid::heading(int column) const {
    return m_headings.at(static_cast<std::size_t>(column));
}

void BandedGrid::setText(int row, int column, std::string_view text) {
    cell(row, column)->setText(ui::toQt(text));
}

// Reparents the widget to the grid and records it, so setRowVisible hides it with its row. An
// empty alignment lets it fill the cell.
void BandedGrid::setWidget(int row, int column, QWidget* widget, Qt::Alignment alignment) {
    widget->setParent(this);
    m_widgets.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = widget;
    m_grid->addWidget(widget, gridRow(row), column - 1, alignment);
}

// m_hasRole marks the row for painting; rows never given a role get no band.
void BandedGrid::setRole(int row, RowRole role) {
    m_roles.at(static_cast<std::size_t>(row)) = role;
    m_hasRole.at(static_cast<std::size_t>(row)) = true;
    // Text on a band is always dark, whatever the desktop's colours.
    for (std::size_t c = 1; c <= m_columns.size(); ++c) {
        if (QLabel* label = m_cells[static_cast<std::size_t>(row)][c]) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, ui::bandInk());
            label->setPalette(palette);
        }
    }
    update();
}

// m_visible also keeps paintEvent from drawing the band of a hidden row.
void BandedGrid::setRowVisible(int row, bool visible) {
    m_visible.at(static_cast<std::size_t>(row)) = visible;
    for (std::size_t c = 1; c <= m_columns.size(); ++c) {
        if (QLabel* label = m_cells[static_cast<std::size_t>(row)][c]) {
            label->setVisible(visible);
        }
        if (QWidget* widget = m_widgets[static_cast<std::size_t>(row)][c]) {
            widget->setVisible(visible);
        }
    }
    update();
}

void BandedGrid::setHeadingFont(const QFont& font) {
    for (std::size_t c = 1; c <= m_columns.size(); ++c) {
        m_headings[c]->setFont(font);
    }
}

// Applies to the numbered rows only, not the heading row or the gap spacers.
void BandedGrid::setRowMinimumHeight(int pixels) {
    for (int row = 1; row <= m_rows; ++row) {
        m_grid->setRowMinimumHeight(gridRow(row), pixels);
    }
}

// Each band is the union of the row's cells across all columns. With no horizontal spacing this
// makes one unbroken strip, and the 3-pixel vertical spacing leaves a thin line between bands.
void BandedGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int columns = static_cast<int>(m_columns.size());
    for (int row = 1; row <= m_rows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (!m_hasRole[r] || !m_visible[r]) {
            continue;
        }
        QRect band;
        for (int c = 0; c < columns; ++c) {
            // band starts as a null QRect, and uniting with a null rectangle gives the other one,
            // so the first cell sets the start.
            band = band.united(m_grid->cellRect(gridRow(row), c));
        }
        painter.fillRect(band, ui::rowColour(m_roles[r]));
    }
}
