/*
 * Shows the season figures of each squad slot in a BandedGrid: six text columns and a prospects
 * picture. The constructor builds the grid, gives each slot its own prospects label and marks
 * every row Listed. showView copies each row of m_statistics' view into the cells and the picture.
 * Continue is the only way out, and its press result from m_statistics goes to go().
 */
#include "ui/screens/squad/SquadStatisticsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

// The prospects column is 24 pixels wider than this picture to leave it some margin.
const QSize kProspectsSize(100, 24);

// Numbered from 1 for BandedGrid; only Prospects holds widgets.
enum Column { Name = 1, Played, Assists, Scored, ManOfTheMatch, AverageRating, Prospects };

}  // namespace

SquadStatisticsPage::SquadStatisticsPage(const PageContext& context)
    : Page(context, Screen::SquadStatistics, QStringLiteral("Squad Statistics")),
      m_statistics(context.game) {
    // No gaps are given, so the rows run in one unbroken list.
    m_grid = new BandedGrid(
        this,
        {{QStringLiteral("  Player"), QStringLiteral("name"), Qt::AlignLeft, 220, true},
         {QStringLiteral("Plyd"), QStringLiteral("played"), Qt::AlignCenter, 62},
         {QStringLiteral("Asts"), QStringLiteral("assists"), Qt::AlignCenter, 62},
         {QStringLiteral("Scrd"), QStringLiteral("scored"), Qt::AlignCenter, 62},
         {QStringLiteral("MOM"), QStringLiteral("manOfTheMatch"), Qt::AlignCenter, 62},
         {QStringLiteral("Av Rat"), QStringLiteral("averageRating"), Qt::AlignCenter, 62},
         {QStringLiteral("  Prospects"), QStringLiteral("prospects"), Qt::AlignCenter,
          kProspectsSize.width() + 24, false, false, true}},
        kSquadSize);
    m_grid->setObjectName(QStringLiteral("statistics"));
    m_grid->setHeadingFont(ui::headingFont(11));
    m_grid->setRowMinimumHeight(32);
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        m_prospects[slot] = new QLabel(this);
        m_prospects[slot]->setObjectName(ui::indexedName(QStringLiteral("prospects"), slot));
        m_grid->setWidget(slot, Prospects, m_prospects[slot]);
        // Roles are set once here because showView never changes them. The text labels already
        // exist, so setRole gives them the band's dark ink.
        m_grid->setRole(slot, RowRole::Listed);
    }

    QPushButton* cont =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"), 170);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(m_grid);
    layout->addStretch(1);
    layout->addWidget(cont, 0, Qt::AlignHCenter);

    setLeadingButton(cont);
    setBackButton(cont);
    connect(cont, &QPushButton::clicked, this, [this] { go(m_statistics.pressContinue()); });
}

void SquadStatisticsPage::showView() {
    const SquadStatisticsView view = m_statistics.view();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const StatisticsRowView& row = view.rows[slot];
        m_grid->setText(slot, Name, row.name);
        m_grid->setText(slot, Played, row.played);
        m_grid->setText(slot, Assists, row.assists);
        m_grid->setText(slot, Scored, row.scored);
        m_grid->setText(slot, ManOfTheMatch, row.manOfTheMatch);
        m_grid->setText(slot, AverageRating, row.averageRating);
        ui::showPicture(m_prospects[slot], dataPath(), row.prospects, kProspectsSize);
        // The screen reader hears the lad's name with his prospects, not just an unnamed picture.
        m_prospects[slot]->setAccessibleName(ui::toQt(row.name + ": " + row.prospectsSpoken));
    }
}
