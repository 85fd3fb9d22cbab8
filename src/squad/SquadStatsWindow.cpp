/*
 * Builds a seven-column table: a heading row, then one row per slot laid over a light-blue bar
 * that spans every column. fill() has m_stats rebuild its view, and apply() writes the texts and
 * loads each prospects picture before the window grows to fit. Continue is the only control, and
 * it goes wherever pressContinue says.
 */
#include "squad/SquadStatsWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Game.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// Size of the prospects pictures; it also sets the minimum width of the last column.
const QSize kProspectsSize(100, 24);

}  // namespace

SquadStatsWindow::SquadStatsWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::SquadStats, "SquadStats",
                 QStringLiteral("Squad Statistics")),
      m_stats(game) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);

    struct Column {
        const char* name;
        const char* caption;
        Qt::Alignment alignment;
    };
    // Caption and alignment for each column, in grid column order; the cell lambda reads the
    // alignment by column index.
    const Column columns[] = {
        {"NamePrompt", "  Player", Qt::AlignLeft},     {"PlydPrompt", "Plyd", Qt::AlignCenter},
        {"ScrdPrompt", "Asts", Qt::AlignCenter},       {"Label1", "Scrd", Qt::AlignCenter},
        {"AgePrompt", "MOM", Qt::AlignCenter},         {"Label2", "Av Rat", Qt::AlignCenter},
        {"PosPrompt", "  Prospects", Qt::AlignCenter},
    };
    // Must equal the number of entries in columns, which the loop indexes directly.
    constexpr int kColumns = 7;
    for (int c = 0; c < kColumns; ++c) {
        auto* heading = new QLabel(QString::fromLatin1(columns[c].caption), this);
        heading->setObjectName(QString::fromLatin1(columns[c].name));
        heading->setFont(ui::headingFont(11));
        heading->setAlignment(columns[c].alignment | Qt::AlignVCenter);
        heading->setContentsMargins(6, 0, 6, 2);
        grid->addWidget(heading, 0, c);
    }

    // Creates one data cell at grid row slot, so slot 1 sits just below the headings in row 0; the
    // name column is at least 220 pixels wide, the others 62.
    auto cell = [this, grid, &columns](const char* name, int slot, int column) {
        auto* label = new QLabel(this);
        label->setObjectName(ui::indexedName(name, slot));
        label->setAlignment(columns[column].alignment | Qt::AlignVCenter);
        label->setContentsMargins(8, 0, 8, 0);
        label->setMinimumWidth(column == 0 ? 220 : 62);
        grid->addWidget(label, slot, column);
        return label;
    };
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        // The light-blue bar lies behind the whole row; the row's texts sit on it.
        auto* bar = new QLabel(this);
        // The bars are named from 0 (slot - 1), while the row's cells are named from slot 1.
        bar->setObjectName(ui::indexedName("StatProspect", slot - 1));
        ui::setBackground(bar, colours::LightBlue);
        bar->setMinimumHeight(32);
        // The bar is created before the row's cells, so as an earlier sibling it is painted
        // beneath them.
        grid->addWidget(bar, slot, 0, 1, kColumns);

        Row& row = m_rows[slot];
        row.name = cell("StatName", slot, 0);
        row.played = cell("StatPld", slot, 1);
        row.assists = cell("StatAst", slot, 2);
        row.scored = cell("StatScrd", slot, 3);
        row.mom = cell("StatMOM", slot, 4);
        row.avRating = cell("StatAvRat", slot, 5);
        row.picture = new QLabel(this);
        row.picture->setObjectName(ui::indexedName("StatPic", slot));
        grid->addWidget(row.picture, slot, 6, Qt::AlignCenter);
    }
    // The name column takes any spare width.
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(6, kProspectsSize.width() + 24);

    auto* cont = new QPushButton(QStringLiteral("Continue"), this);
    cont->setObjectName(QStringLiteral("Command1"));
    cont->setMinimumSize(170, 40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(14);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(cont, 0, Qt::AlignHCenter);

    connect(cont, &QPushButton::clicked, this, [this] { go(m_stats.pressContinue()); });
}

// Rebuilds the view, paints it, and only ever grows the window.
void SquadStatsWindow::fill() {
    m_stats.show();
    apply();
    // Grow to fit a longer name rather than cut it off.
    resize(size().expandedTo(sizeHint()));
}

void SquadStatsWindow::apply() {
    const SquadStatsView& view = m_stats.view();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const StatsRowView& rowView = view.rows[slot];
        Row& row = m_rows[slot];
        row.name->setText(ui::toQt(rowView.name));
        row.played->setText(ui::toQt(rowView.played));
        row.assists->setText(ui::toQt(rowView.assists));
        row.scored->setText(ui::toQt(rowView.scored));
        row.mom->setText(ui::toQt(rowView.mom));
        row.avRating->setText(ui::toQt(rowView.avRating));
        // The picture is reloaded on every apply from the file name in the row's view.
        ui::showPicture(row.picture, dataPath(), rowView.prospects, kProspectsSize);
        row.picture->setAccessibleName(QStringLiteral("Prospects"));
    }
}
