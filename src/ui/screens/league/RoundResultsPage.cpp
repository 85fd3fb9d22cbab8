/*
 * Shows the round's results in one BandedGrid of five lines: home club, home score, away score and
 * away club. The constructor sets the score cells in a larger heading font. showView copies each
 * result line of the RoundResultsView, read at index 1 to 5, into the grid and sets the row's
 * role. It bolds both club names on the line marked ownMatch, and shows the not-found text only
 * when that text is non-empty. Continue goes wherever m_results.pressContinue says.
 */
#include "ui/screens/league/RoundResultsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

// Numbered from 1, in the order of the four grid columns.
enum Column { HomeClub = 1, HomeScore, AwayScore, AwayClub };
// Five matches a round, so the view's lines are read at indices 1 to 5.
constexpr int kLines = 5;

}  // namespace

RoundResultsPage::RoundResultsPage(const PageContext& context)
    : Page(context, Screen::RoundResults,
           QStringLiteral("Diravov Uzeduz U15 Mudlarks League Results")),
      m_results(context.game) {
    m_heading = ui::plainLabel(this, QStringLiteral("heading"));
    m_heading->setFont(ui::headingFont(ui::screenPointSize(14)));

    // The own match stands apart at the foot.
    m_grid =
        new BandedGrid(this,
                       {{QString(), QStringLiteral("homeClub"), Qt::AlignLeft, 200, true},
                        {QString(), QStringLiteral("homeScore"), Qt::AlignCenter, 44, false, true},
                        {QString(), QStringLiteral("awayScore"), Qt::AlignCenter, 44, false, true},
                        {QString(), QStringLiteral("awayClub"), Qt::AlignLeft, 200, true}},
                       kLines, {kLines - 1});
    m_grid->setObjectName(QStringLiteral("results"));
    m_grid->setRowMinimumHeight(40);
    const QFont scoreFont = ui::headingFont(ui::screenPointSize(11));
    // Both score cells on every line get the 11-point heading font, so the scores stand out from
    // the club names.
    for (int line = 1; line <= kLines; ++line) {
        m_grid->cell(line, HomeScore)->setFont(scoreFont);
        m_grid->cell(line, AwayScore)->setFont(scoreFont);
    }

    m_notFound = ui::plainLabel(this, QStringLiteral("notFound"));

    QPushButton* next =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_grid);
    layout->addWidget(m_notFound);
    layout->addStretch(1);
    layout->addWidget(next, 0, Qt::AlignRight);

    setLeadingButton(next);
    connect(next, &QPushButton::clicked, this, [this] { go(m_results.pressContinue()); });
}

void RoundResultsPage::showView() {
    const RoundResultsView v = m_results.view();
    m_heading->setText(ui::toQt(v.heading));
    for (int line = 1; line <= kLines; ++line) {
        const ResultLineView& result = v.lines[static_cast<std::size_t>(line)];
        m_grid->setText(line, HomeClub, result.homeClub);
        m_grid->setText(line, HomeScore, result.homeScore);
        m_grid->setText(line, AwayScore, result.awayScore);
        m_grid->setText(line, AwayClub, result.awayClub);
        m_grid->setRole(line, result.role);
        // Bold is switched on or off on every call, not only switched on, because the cells stay
        // from round to round. A line that was the own match last round would otherwise stay bold.
        for (const int column : {HomeClub, AwayClub}) {
            // The cell's current font is copied and only its weight is changed, so its face and
            // size stay as they were set.
            QFont font = m_grid->cell(line, column)->font();
            font.setBold(result.ownMatch);
            m_grid->cell(line, column)->setFont(font);
        }
    }
    m_notFound->setText(ui::toQt(v.notFound));
    // Hidden when empty, so on an ordinary round the label takes no room above the stretch.
    m_notFound->setVisible(!v.notFound.empty());
}
