/*
 * Builds a grid of labels for a ten-row league table. Row 0 holds the column headings, rows 1 to
 * 10 hold one club each, and an optional position column sits in front. The constructor creates
 * every label once and keeps pointers to them. apply writes the headings, the ten lines' texts and
 * their band colours, and applyPositions writes the position column when the grid has one. All
 * label arrays are indexed from 1, with index 0 unused.
 */
#include "league/TableGrid.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// Object names of the eight columns, as the table screen has always called them.
constexpr const char* kColumnNames[] = {"",         "TableName",  "TablePlyd",
                                        "TableWon", "TableDrawn", "TableLost",
                                        "TableGF",  "TableGA",    "TablePts"};

QLabel* cellLabel(QWidget* parent, const QString& name, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setMargin(5);
    label->setIndent(6);
    return label;
}

}  // namespace

TableGrid::TableGrid(QWidget* parent, bool withPositions) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(3);

    // The position column takes grid column 0 and shifts the rest one place right: table column c
    // lands at grid column c with positions and at c - 1 without, so the name sits at 1 or 0.
    const int first = withPositions ? 1 : 0;
    QFont headingFont = ui::headingFont(ui::screenPointSize(8));

    if (withPositions) {
        m_positionPrompt = cellLabel(this, QStringLiteral("TablePosPrompt"), Qt::AlignRight);
        m_positionPrompt->setFont(headingFont);
        grid->addWidget(m_positionPrompt, 0, 0);
    }
    for (int c = 1; c <= kColumns; ++c) {
        m_prompt[c] = cellLabel(this, QStringLiteral("TablePrompt%1").arg(c),
                                c == 1 ? Qt::AlignLeft : Qt::AlignRight);
        m_prompt[c]->setFont(headingFont);
        grid->addWidget(m_prompt[c], 0, first + c - 1);
    }

    QFont numberFont = font();
    numberFont.setStyleHint(QFont::Monospace);
    for (int row = 1; row <= 10; ++row) {
        if (withPositions) {
            m_position[row] =
                cellLabel(this, QStringLiteral("TablePos%1").arg(row), Qt::AlignRight);
            m_position[row]->setFont(headingFont);
            grid->addWidget(m_position[row], row, 0);
        }
        for (int c = 1; c <= kColumns; ++c) {
            QLabel* cell = cellLabel(this, ui::indexedName(kColumnNames[c], row),
                                     c == 1 ? Qt::AlignLeft : Qt::AlignRight);
            // Each of the 80 cells gets its own label; the name column is left-aligned and 200
            // wide, against 52 for each number.
            cell->setMinimumWidth(c == 1 ? 200 : 52);
            if (c == kColumns) {
                cell->setFont(headingFont);  // the points decide the order
            }
            m_cell[row][c] = cell;
            grid->addWidget(cell, row, first + c - 1);
        }
    }
    // Only the name column stretches, so extra width goes to the names and the number columns stay
    // narrow.
    grid->setColumnStretch(first, 1);
}

void TableGrid::apply(const std::array<std::string, 9>& prompts,
                      const std::array<TableLineView, 11>& lines) {
    for (int c = 1; c <= kColumns; ++c) {
        m_prompt[c]->setText(ui::toQt(prompts[c]));
    }
    for (int row = 1; row <= 10; ++row) {
        const TableLineView& line = lines[row];
        // The pointers put the line's fields in column order, so texts[c] matches m_cell[row][c];
        // slot 0 stays null and the loop never reads it.
        const std::string* texts[kColumns + 1] = {nullptr,        &line.name,         &line.played,
                                                  &line.won,      &line.drawn,        &line.lost,
                                                  &line.goalsFor, &line.goalsAgainst, &line.points};
        for (int c = 1; c <= kColumns; ++c) {
            m_cell[row][c]->setText(ui::toQt(*texts[c]));
            ui::setBackground(m_cell[row][c], line.band);
        }
        // The m_position entries stay null on a grid built without positions, so only their
        // background step is skipped.
        if (m_position[row] != nullptr) {
            ui::setBackground(m_position[row], line.band);
        }
    }
}

void TableGrid::applyPositions(const std::string& prompt,
                               const std::array<std::string, 11>& positions) {
    // Does nothing on a grid built without positions, where the prompt and position labels were
    // never created.
    if (m_positionPrompt == nullptr) {
        return;
    }
    m_positionPrompt->setText(ui::toQt(prompt));
    for (int row = 1; row <= 10; ++row) {
        m_position[row]->setText(ui::toQt(positions[row]));
    }
}
