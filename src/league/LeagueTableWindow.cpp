/*
 * Lays out the league-table screen: the heading and the progress text on one line, the table grid
 * below, then a row of four buttons with Main Menu pushed to the right by a stretch. fill calls
 * m_table.show() on every showing, so the table is re-sorted and re-read each time before the
 * heading, progress and grid are set. Each button sends the screen returned by its LeagueTable
 * press method to go.
 */
#include "league/LeagueTableWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/TableGrid.h"
#include "ui/QtText.h"
#include "ui/Style.h"

LeagueTableWindow::LeagueTableWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Tables, "Tables", QStringLiteral("League Statistics")),
      m_table(game) {
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("TableHeading"));
    m_heading->setFont(ui::headingFont(ui::screenPointSize(14)));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("TableProgress"));
    m_grid = new TableGrid(this, false);

    // Every button gets an object name and a 150 by 40 minimum size, so all four are at least the
    // same size.
    auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(150, 40);
        return button;
    };
    QPushButton* fixtures = makeButton("TablesFix", QStringLiteral("Fixtures"));
    QPushButton* squad = makeButton("SquadDetails", QStringLiteral("Squad Stats"));
    QPushButton* clubs = makeButton("OppDetails", QStringLiteral("Club Details"));
    QPushButton* mainMenu = makeButton("TablesMain", QStringLiteral("Main Menu"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(fixtures);
    buttons->addWidget(squad);
    buttons->addWidget(clubs);
    // The stretch takes the spare width, which keeps the three browsing buttons together on the
    // left and Main Menu alone on the right.
    buttons->addStretch(1);
    buttons->addWidget(mainMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(18);
    auto* headings = new QHBoxLayout;
    headings->addWidget(m_heading);
    headings->addStretch(1);
    // The progress text is aligned to the bottom, so it sits level with the lower edge of the
    // larger heading and not at its top.
    headings->addWidget(m_progress, 0, Qt::AlignBottom);
    layout->addLayout(headings);
    layout->addWidget(m_grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Each lambda captures this; the window is the context object, so the connections end when the
    // window is destroyed.
    connect(fixtures, &QPushButton::clicked, this, [this] { go(m_table.pressFixtures()); });
    connect(squad, &QPushButton::clicked, this, [this] { go(m_table.pressSquadStats()); });
    connect(clubs, &QPushButton::clicked, this, [this] { go(m_table.pressClubDetails()); });
    connect(mainMenu, &QPushButton::clicked, this, [this] { go(m_table.pressMainMenu()); });
}

void LeagueTableWindow::fill() {
    // show is called on each fill rather than reading view(), because it is the step that sorts
    // the table and rebuilds the lines.
    const LeagueTableView& view = m_table.show();
    m_heading->setText(ui::toQt(view.heading));
    m_progress->setText(ui::toQt(view.progress));
    m_grid->apply(view.tablePrompt, view.lines);
}
