/*
 * Shows the season's fixtures as two BandedGrids side by side: rounds 1 to kRoundsAColumn on the
 * left and the rest on the right. halfSeason builds one column and names its cells by round.
 * showView maps each round to a grid and a line, then fills the opponent, the result and the row
 * role from the FixtureListView, whose arrays it reads by round number. Continue is both the
 * leading and the back button, and it goes wherever m_list.pressContinue says.
 */
#include "ui/screens/league/FixtureListPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

// Lines per column are half the season's rounds, which is 9 when kRounds is 18.
constexpr int kRoundsAColumn = kRounds / 2;
// Column numbers as cell and setText take them, starting at 1 for the first of the two columns
// declared in halfSeason.
enum Column { Opponent = 1, Result };

// Nine fixtures of one half of the season; the cells are named by round.
BandedGrid* halfSeason(QWidget* parent, int firstRound) {
    auto* grid = new BandedGrid(parent,
                                {{QString(), QStringLiteral("opponent"), Qt::AlignLeft, 190, true},
                                 {QString(), QStringLiteral("result"), Qt::AlignRight, 70}},
                                kRoundsAColumn);
    // The names carry the first round, so with nine rounds a column the grids are rounds1 and
    // rounds10, and each cell name carries its own round, such as opponent12.
    grid->setObjectName(QStringLiteral("rounds%1").arg(firstRound));
    grid->setRowMinimumHeight(34);
    // The scores keep their blanks (" 2- 1"), so a fixed-width face lines them up.
    QFont resultFont = ui::monoFont(parent->font().pointSizeF(), true);
    for (int line = 1; line <= kRoundsAColumn; ++line) {
        const int round = firstRound + line - 1;
        grid->cell(line, Opponent)->setObjectName(QStringLiteral("opponent%1").arg(round));
        grid->cell(line, Result)->setObjectName(QStringLiteral("result%1").arg(round));
        grid->cell(line, Result)->setFont(resultFont);
    }
    return grid;
}

}  // namespace

FixtureListPage::FixtureListPage(const PageContext& context)
    : Page(context, Screen::FixtureList, QStringLiteral("Fixture List")), m_list(context.game) {
    m_firstHalf = ui::plainLabel(this, QStringLiteral("firstHalf"));
    m_secondHalf = ui::plainLabel(this, QStringLiteral("secondHalf"));
    const QFont headingFont = ui::headingFont(ui::screenPointSize(10));
    m_firstHalf->setFont(headingFont);
    m_secondHalf->setFont(headingFont);
    m_firstRounds = halfSeason(this, 1);
    m_lastRounds = halfSeason(this, kRoundsAColumn + 1);

    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(24);
    columns->setVerticalSpacing(6);
    columns->addWidget(m_firstHalf, 0, 0);
    columns->addWidget(m_secondHalf, 0, 1);
    columns->addWidget(m_firstRounds, 1, 0);
    columns->addWidget(m_lastRounds, 1, 1);

    QPushButton* next =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addLayout(columns);
    layout->addStretch(1);
    layout->addWidget(next, 0, Qt::AlignRight);

    setLeadingButton(next);
    setBackButton(next);
    connect(next, &QPushButton::clicked, this, [this] { go(m_list.pressContinue()); });
}

void FixtureListPage::showView() {
    const FixtureListView v = m_list.view();
    m_firstHalf->setText(ui::toQt(v.firstHalf));
    m_secondHalf->setText(ui::toQt(v.secondHalf));
    for (int round = 1; round <= kRounds; ++round) {
        // With nine rounds a column, round 12 falls to the right grid at line (11 % 9) + 1 = 3,
        // the same line halfSeason named opponent12.
        BandedGrid* grid = round <= kRoundsAColumn ? m_firstRounds : m_lastRounds;
        const int line = (round - 1) % kRoundsAColumn + 1;
        // The view's arrays are read by round from 1, so index 0 is never read here.
        grid->setText(line, Opponent, v.opponent[static_cast<std::size_t>(round)]);
        grid->setText(line, Result, v.result[static_cast<std::size_t>(round)]);
        grid->setRole(line, v.role[static_cast<std::size_t>(round)]);
    }
}
