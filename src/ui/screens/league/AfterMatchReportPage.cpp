/*
 * Shows the after-match report. The constructor lays out a heading, two team sheets side by side,
 * a shared shots grid and a man-of-the-match line. showView() fills all of these from one
 * AfterMatchView copied out of the report model. Each Sheet is a record of label and grid pointers
 * made by buildSheet, which also stores whether the sheet is mirrored. showSheet reads that flag
 * to decide which column takes names and which takes ratings. Continue asks the model for the next
 * screen.
 */
#include "ui/screens/league/AfterMatchReportPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

// Columns and rows are numbered from 1, as in showSheet: HomeFigure 1, Caption 2, AwayFigure 3;
// OnTarget 1, Saved 2.
enum ShotsColumn { HomeFigure = 1, Caption, AwayFigure };
enum ShotsRow { OnTarget = 1, Saved };

}  // namespace

AfterMatchReportPage::AfterMatchReportPage(const PageContext& context)
    : Page(context, Screen::AfterMatchReport, QStringLiteral("After Match Statistics")),
      m_report(context.game) {
    m_heading = ui::plainLabel(this, QStringLiteral("heading"));
    m_heading->setFont(ui::headingFont(ui::screenPointSize(10)));
    m_heading->setAlignment(Qt::AlignCenter);

    auto* sheets = new QHBoxLayout;
    sheets->setSpacing(18);
    // Equal stretch factors make the two sheets share the width evenly.
    sheets->addWidget(buildSheet(m_home, QStringLiteral("home"), false), 1);
    sheets->addWidget(buildSheet(m_away, QStringLiteral("away"), true), 1);

    // The two shots lines: home figure, what it counts, away figure.
    m_shots =
        new BandedGrid(this,
                       {{QString(), QStringLiteral("homeShots"), Qt::AlignLeft, 60, false, true},
                        {QString(), QStringLiteral("shotsCaption"), Qt::AlignCenter, 0, true, true},
                        {QString(), QStringLiteral("awayShots"), Qt::AlignRight, 60, false, true}},
                       2);
    m_shots->setObjectName(QStringLiteral("shots"));
    // Both shots rows take the Listed role, so they share one band colour from rowColour.
    m_shots->setRole(OnTarget, RowRole::Listed);
    m_shots->setRole(Saved, RowRole::Listed);

    m_manOfTheMatch = ui::plainLabel(this, QStringLiteral("manOfTheMatch"));
    m_manOfTheMatch->setAlignment(Qt::AlignCenter);
    m_manOfTheMatch->setFont(ui::headingFont(ui::screenPointSize(9)));
    m_manOfTheMatch->setWordWrap(true);

    QPushButton* next =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(sheets);
    layout->addSpacing(8);
    layout->addWidget(m_shots);
    layout->addSpacing(8);
    layout->addWidget(m_manOfTheMatch);
    layout->addStretch(1);
    layout->addWidget(next, 0, Qt::AlignRight);

    setLeadingButton(next);
    connect(next, &QPushButton::clicked, this, [this] { go(m_report.pressContinue()); });
}

// A team sheet: the team and its score over nine names and ratings; the away sheet is
// the mirror of the home one, so the two scores face each other.
QWidget* AfterMatchReportPage::buildSheet(Sheet& sheet, const QString& side, bool mirrored) {
    auto* card = new QFrame(this);
    card->setObjectName(side + QStringLiteral("Sheet"));
    ui::setLook(card, "card");
    // The flag is stored so that showSheet can choose columns later without being told the side
    // again.
    sheet.mirrored = mirrored;

    sheet.team = ui::plainLabel(card, side + QStringLiteral("Team"));
    sheet.team->setFont(ui::headingFont(ui::screenPointSize(11)));
    sheet.goal = ui::plainLabel(card, side + QStringLiteral("Goal"));
    sheet.goal->setFont(ui::headingFont(ui::screenPointSize(20)));
    // Each goal is aligned toward the middle of the page: the home goal to the right, the away
    // goal to the left.
    sheet.goal->setAlignment((mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    sheet.team->setAlignment((mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);

    auto* header = new QHBoxLayout;
    // The goal sits on the inner side and the team label takes stretch 1, so the label absorbs
    // spare width. Traced: home is team (1) then goal (0); away is goal (0) then team (1).
    header->addWidget(mirrored ? sheet.goal : sheet.team, mirrored ? 0 : 1);
    header->addWidget(mirrored ? sheet.team : sheet.goal, mirrored ? 1 : 0);

    const BandedGrid::Column name{QString(), side + QStringLiteral("Name"),
                                  mirrored ? Qt::AlignRight : Qt::AlignLeft, 190, true};
    const BandedGrid::Column rating{QString(),
                                    side + QStringLiteral("Rating"),
                                    mirrored ? Qt::AlignLeft : Qt::AlignRight,
                                    40,
                                    false,
                                    true};
    // A thin gap sets the three substitutes apart from the six who started.
    sheet.lines =
        new BandedGrid(card, mirrored ? std::vector{rating, name} : std::vector{name, rating},
                       kMatchDaySquad, {kStartingSix});
    // Names such as homeLines or awayLines come from the side prefix, like every other object name
    // on the sheet.
    sheet.lines->setObjectName(side + QStringLiteral("Lines"));

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addWidget(sheet.lines);
    return card;
}

void AfterMatchReportPage::showSheet(Sheet& sheet, const std::string& team, const std::string& goal,
                                     const std::array<SheetLine, kMatchDaySquad + 1>& lines) {
    sheet.team->setText(ui::toQt(team));
    sheet.goal->setText(ui::toQt(goal));
    // Unmirrored, names go in column 1 and ratings in column 2; mirrored, they swap, matching the
    // column order buildSheet passed to the grid.
    const int nameColumn = sheet.mirrored ? 2 : 1;
    const int ratingColumn = sheet.mirrored ? 1 : 2;
    // The array has one entry more than the squad. Entry 0 is never read, and entries 1 to
    // kMatchDaySquad go to the grid rows of the same number.
    for (int i = 1; i <= kMatchDaySquad; ++i) {
        sheet.lines->setText(i, nameColumn, lines[i].name);
        sheet.lines->setText(i, ratingColumn, lines[i].rating);
        // The role is set again on each refresh, so a row's band follows the current view.
        sheet.lines->setRole(i, lines[i].role);
    }
}

void AfterMatchReportPage::showView() {
    // The view is taken once, so every widget shows the same state.
    const AfterMatchView v = m_report.view();
    m_heading->setText(ui::toQt(v.heading));
    showSheet(m_home, v.homeTeam, v.homeGoal, v.home);
    showSheet(m_away, v.awayTeam, v.awayGoal, v.away);
    // Each shots row is paired with a pointer to its line in v; v outlives the loop, so the
    // pointers stay valid.
    for (const auto& [row, line] :
         {std::pair{OnTarget, &v.shotsOnTarget}, std::pair{Saved, &v.shotsSaved}}) {
        m_shots->setText(row, HomeFigure, line->home);
        m_shots->setText(row, Caption, line->caption);
        m_shots->setText(row, AwayFigure, line->away);
    }
    m_manOfTheMatch->setText(ui::toQt(v.manOfTheMatch));
}
