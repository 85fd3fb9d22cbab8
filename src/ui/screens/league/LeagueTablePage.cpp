/*
 * Builds the league statistics page: a heading and a progress text over the league table, with a
 * row of five buttons below. Each button has its own press method on m_table, which returns the
 * next screen, and the page goes there. Main Menu is both the leading and the back button.
 * showView fills the heading, the progress text and the table from one LeagueTableView.
 */
#include "ui/screens/league/LeagueTablePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/LeagueTableGrid.h"

LeagueTablePage::LeagueTablePage(const PageContext& context)
    : Page(context, Screen::LeagueTable, QStringLiteral("League Statistics")),
      m_table(context.game) {
    m_heading = ui::plainLabel(this, QStringLiteral("heading"));
    m_heading->setFont(ui::headingFont(ui::screenPointSize(14)));
    m_progress = ui::plainLabel(this, QStringLiteral("progress"));
    // This is the same grid builder as on the end-of-season page, which passes true where this
    // page passes false.
    m_grid = makeLeagueTableGrid(this, false);

    // All five buttons are 150 wide, so the row keeps an even look.
    QPushButton* fixtures =
        ui::textButton(this, QStringLiteral("fixturesButton"), QStringLiteral("Fixtures"), 150);
    QPushButton* squad = ui::textButton(this, QStringLiteral("squadStatisticsButton"),
                                        QStringLiteral("Squad Stats"), 150);
    QPushButton* clubs = ui::textButton(this, QStringLiteral("clubDirectoryButton"),
                                        QStringLiteral("Club Details"), 150);
    QPushButton* past = ui::textButton(this, QStringLiteral("pastSeasonsButton"),
                                       QStringLiteral("Past Seasons"), 150);
    QPushButton* mainMenu =
        ui::textButton(this, QStringLiteral("mainMenuButton"), QStringLiteral("Main Menu"), 150);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(fixtures);
    buttons->addWidget(squad);
    buttons->addWidget(clubs);
    buttons->addWidget(past);
    // The stretch pushes Main Menu to the right edge, apart from the four ways into the
    // statistics.
    buttons->addStretch(1);
    buttons->addWidget(mainMenu);

    auto* headings = new QHBoxLayout;
    headings->addWidget(m_heading);
    headings->addStretch(1);
    // Bottom-aligned, so the smaller progress text sits level with the foot of the larger heading.
    headings->addWidget(m_progress, 0, Qt::AlignBottom);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addLayout(headings);
    layout->addWidget(m_grid);
    // The stretch keeps the buttons at the bottom of the page, however short the table is.
    layout->addStretch(1);
    layout->addLayout(buttons);

    setLeadingButton(mainMenu);
    setBackButton(mainMenu);
    connect(fixtures, &QPushButton::clicked, this, [this] { go(m_table.pressFixtures()); });
    connect(squad, &QPushButton::clicked, this, [this] { go(m_table.pressSquadStatistics()); });
    connect(clubs, &QPushButton::clicked, this, [this] { go(m_table.pressClubDirectory()); });
    connect(past, &QPushButton::clicked, this, [this] { go(m_table.pressPastSeasons()); });
    connect(mainMenu, &QPushButton::clicked, this, [this] { go(m_table.pressMainMenu()); });
}

void LeagueTablePage::showView() {
    const LeagueTableView view = m_table.view();
    m_heading->setText(ui::toQt(view.heading));
    m_progress->setText(ui::toQt(view.progress));
    // No position pointer is passed here, so this grid gets only the lines.
    showLeagueTable(m_grid, view.lines);
}
