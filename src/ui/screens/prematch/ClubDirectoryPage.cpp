/*
 * Builds the club directory page: a title, a banded grid with one row per club, a message line and
 * a Continue button. The ClubDirectory model holds all the state. Each button hands the result of
 * its press to go(), and showView copies the model's current view into the grid, the message and
 * the two button pictures. The own-club button acts on both halves of a press: pushing it down
 * calls go() straight away, and letting it go tells the model and redraws the page.
 */
#include "ui/screens/prematch/ClubDirectoryPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

const QSize kButtonPicture(24, 24);

// Columns are numbered from 1, the same way setText and setWidget index them below. Buttons is
// therefore the fourth column, the one that has no heading.
enum Column { Team = 1, Sponsor, Coach, Buttons };

}  // namespace

ClubDirectoryPage::ClubDirectoryPage(const PageContext& context)
    : Page(context, Screen::ClubDirectory, QStringLiteral("Club Details")),
      m_directory(context.game) {
    QLabel* title = ui::plainLabel(this, QStringLiteral("title"), QStringLiteral("Club Details"));
    title->setFont(ui::headingFont(ui::screenPointSize(13)));

    m_grid = new BandedGrid(
        this,
        {{QStringLiteral(" Team"), QStringLiteral("team"), Qt::AlignLeft, 0, true},
         {QStringLiteral(" Sponsors"), QStringLiteral("sponsor"), Qt::AlignLeft, 0, true},
         {QStringLiteral(" Coach"), QStringLiteral("coach"), Qt::AlignLeft, 0, true},
         {QString(), QStringLiteral("button"), Qt::AlignCenter, 40, false, false, true}},
        kClubCount);
    m_grid->setObjectName(QStringLiteral("clubs"));

    m_ownClub = ui::pictureButton(this, QStringLiteral("ownClubButton"),
                                  QStringLiteral("Show which club is your own"));
    m_opposition = ui::pictureButton(this, QStringLiteral("oppositionSquadButton"),
                                     QStringLiteral("Show the opposition squad"));
    // Only rows 1 and 2 get a button in the Buttons column. The cells in that column on the other
    // club rows stay empty.
    m_grid->setWidget(1, Buttons, m_ownClub);
    m_grid->setWidget(2, Buttons, m_opposition);

    m_message = ui::plainLabel(this, QStringLiteral("message"));
    m_message->setFont(ui::headingFont(ui::screenPointSize(9)));
    ui::setLook(m_message, "refusal");
    // The height is set to one text line plus 8 pixels, so the row keeps its height whether the
    // message is empty or not.
    m_message->setMinimumHeight(m_message->fontMetrics().height() + 8);

    QPushButton* cont =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_message, 1);
    bottom->addWidget(cont);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_grid);
    layout->addStretch(1);
    layout->addLayout(bottom);

    setLeadingButton(cont);
    setBackButton(cont);
    connect(cont, &QPushButton::clicked, this, [this] { go(m_directory.pressContinue()); });
    connect(m_opposition, &QPushButton::clicked, this,
            [this] { go(m_directory.pressOppositionSquad()); });
    // This is connected to pressed rather than clicked, so go() runs as soon as the button goes
    // down. The release handler below undoes it.
    connect(m_ownClub, &QPushButton::pressed, this, [this] { go(m_directory.pressOwnClub()); });
    connect(m_ownClub, &QPushButton::released, this, [this] {
        m_directory.releaseOwnClub();
        // refresh is called after releaseOwnClub so that the page is redrawn from the model's
        // state once the press is over.
        refresh();
    });
}

void ClubDirectoryPage::showView() {
    const ClubDirectoryView view = m_directory.view();
    // Rows are read from 1 to kClubCount to match the grid's row numbers. view.rows[0] is never
    // read.
    for (int c = 1; c <= kClubCount; ++c) {
        const ClubDirectoryRow& row = view.rows[c];
        m_grid->setText(c, Team, row.team);
        m_grid->setText(c, Sponsor, row.sponsor);
        m_grid->setText(c, Coach, row.coach);
        m_grid->setRole(c, row.role);
    }
    m_message->setText(ui::toQt(view.message));
    // The pictures are taken from the view on every show, so each button's picture can change with
    // the directory's state.
    ui::showPicture(m_ownClub, dataPath(), view.ownClubButton, kButtonPicture);
    ui::showPicture(m_opposition, dataPath(), view.oppositionButton, kButtonPicture);
}
