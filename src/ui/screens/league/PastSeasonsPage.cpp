/*
 * Lists the seasons already played: a trophy beside the heading, a summary and a no-seasons
 * message, the season history grid below, and a League Table button. showView shows the summary,
 * the message and the grid only when the view's text or rows for each are non-empty. A part the
 * view leaves empty is hidden, so it leaves no blank space in the layout.
 */
#include "ui/screens/league/PastSeasonsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/SeasonHistoryGrid.h"
#include "ui/widgets/Trophy.h"

PastSeasonsPage::PastSeasonsPage(const PageContext& context)
    : Page(context, Screen::PastSeasons, QStringLiteral("Past Seasons")), m_past(context.game) {
    m_heading = ui::plainLabel(this, QStringLiteral("heading"));
    m_heading->setFont(ui::headingFont(ui::screenPointSize(14)));
    m_summary = ui::plainLabel(this, QStringLiteral("summary"));
    m_empty = ui::plainLabel(this, QStringLiteral("noSeasons"));
    // The no-seasons text wraps, so a long message grows downward beside the trophy.
    m_empty->setWordWrap(true);
    m_history = new SeasonHistoryGrid(this);

    auto* words = new QVBoxLayout;
    words->setSpacing(6);
    words->addWidget(m_heading);
    words->addWidget(m_summary);
    words->addWidget(m_empty);
    words->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(new Trophy(this), 0, Qt::AlignTop);
    top->addLayout(words, 1);

    QPushButton* back = ui::textButton(this, QStringLiteral("leagueTableButton"),
                                       QStringLiteral("League Table"), 150);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_history, 1);
    layout->addLayout(buttons);

    setLeadingButton(back);
    setBackButton(back);
    // The button goes through pressContinue, so m_past decides where the League Table button
    // leads.
    connect(back, &QPushButton::clicked, this, [this] { go(m_past.pressContinue()); });
}

void PastSeasonsPage::showView() {
    const PastSeasonsView view = m_past.view();
    m_heading->setText(ui::toQt(view.heading));
    m_empty->setText(ui::toQt(view.empty));
    // Each text is set even when it is empty and the label is hidden, so a stale text from an
    // earlier showing never stays behind.
    m_empty->setVisible(!view.empty.empty());
    m_summary->setText(ui::toQt(view.summary));
    m_summary->setVisible(!view.summary.empty());
    m_history->setRows(view.rows);
    m_history->setVisible(!view.rows.empty());
}
