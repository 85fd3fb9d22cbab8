/*
 * Builds the end-of-season page: a trophy beside the heading texts, the final league table beside
 * a position chart and a compact season history, and a new-season button. The constructor only
 * lays out widgets, with their texts left empty. showView pulls one EndOfSeasonView from m_end and
 * writes every text, the button's caption included. Pressing the button first asks m_end for the
 * next screen, then emits newSeasonChosen, and then goes there.
 */
#include "ui/screens/league/EndOfSeasonPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/LeagueTableGrid.h"
#include "ui/widgets/PositionChart.h"
#include "ui/widgets/SeasonHistoryGrid.h"
#include "ui/widgets/Trophy.h"

EndOfSeasonPage::EndOfSeasonPage(const PageContext& context)
    : Page(context, Screen::EndOfSeason, QStringLiteral("End of Season")), m_end(context.game) {
    // Each label gets an object name and its font, and wraps its text, so long text grows downward
    // instead of widening the page.
    auto makeLabel = [this](const char* name, const QFont& font) {
        QLabel* label = ui::plainLabel(this, QString::fromLatin1(name));
        label->setFont(font);
        label->setWordWrap(true);
        return label;
    };
    m_heading = makeLabel("heading", ui::headingFont(ui::screenPointSize(18)));
    m_champions = makeLabel("champions", ui::headingFont(ui::screenPointSize(11)));
    m_ownFinish = makeLabel("ownFinish", font());
    m_topScorer = makeLabel("topScorer", font());

    auto* words = new QVBoxLayout;
    words->setSpacing(6);
    words->addWidget(m_heading);
    words->addWidget(m_champions);
    words->addSpacing(4);
    words->addWidget(m_ownFinish);
    words->addWidget(m_topScorer);
    words->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(new Trophy(this), 0, Qt::AlignTop);
    top->addLayout(words, 1);

    m_grid = makeLeagueTableGrid(this, true);

    // Beside the table: how the season went, and how the seasons before it ended.
    m_chartHeading = makeLabel("chartHeading", ui::headingFont(ui::screenPointSize(9)));
    m_chart = new PositionChart(this);
    m_historyHeading = makeLabel("historyHeading", ui::headingFont(ui::screenPointSize(9)));
    m_history = new SeasonHistoryGrid(this);
    m_history->setCompact(true);
    auto* season = new QVBoxLayout;
    season->setSpacing(4);
    season->addWidget(m_chartHeading);
    season->addWidget(m_chart, 3);
    season->addSpacing(6);
    season->addWidget(m_historyHeading);
    season->addWidget(m_history, 2);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(20);
    middle->addWidget(m_grid, 0, Qt::AlignTop);
    middle->addLayout(season, 1);

    // The caption is left empty here; showView sets it from v.newSeason.
    m_newSeason = ui::textButton(this, QStringLiteral("newSeasonButton"), QString(), 180, 44);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(m_newSeason, 0, Qt::AlignRight);

    setLeadingButton(m_newSeason);
    // The next screen is taken from pressNewSeason before the signal is emitted, so it is decided
    // before any receiver of newSeasonChosen acts.
    connect(m_newSeason, &QPushButton::clicked, this, [this] {
        const Next next = m_end.pressNewSeason();
        emit newSeasonChosen();
        go(next);
    });
}

void EndOfSeasonPage::showView() {
    const EndOfSeasonView v = m_end.view();
    m_heading->setText(ui::toQt(v.heading));
    m_champions->setText(ui::toQt(v.champions));
    m_ownFinish->setText(ui::toQt(v.ownFinish));
    m_topScorer->setText(ui::toQt(v.topScorer));
    // The heading of the grid's column 1 comes from the view, so it can differ from the plain
    // league table's.
    m_grid->heading(1)->setText(ui::toQt(v.positionHeading));
    // The own position is passed as well, where the league table page passes only the lines.
    showLeagueTable(m_grid, v.lines, &v.position);
    m_newSeason->setText(ui::toQt(v.newSeason));
    m_chartHeading->setText(ui::toQt(v.chartHeading));
    m_chart->setPositions(v.positions);
    m_historyHeading->setText(ui::toQt(v.historyHeading));
    m_history->setRows(v.history);
}
