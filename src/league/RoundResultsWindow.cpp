/*
 * Shows a round's five results as coloured bands. Each band is a row of home name, home score,
 * away score and away name; the own match's band is set apart at the foot, and a hidden not-found
 * note sits under the bands. fill calls RoundResults::show, which plays the round and moves the
 * season on, so each fill advances one round. It then copies the texts and band colours and bolds
 * the own line. Continue passes the screen from RoundResults::pressContinue to go.
 */
#include "league/RoundResultsWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// The bands behind the five lines keep the names the results screen gave them.
constexpr int kBandNumber[6] = {0, 0, 6, 7, 8, 9};

QLabel* namedLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

RoundResultsWindow::RoundResultsWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Midweek, "Midweek",
                 QStringLiteral("Diravov Uzeduz U15 Mudlarks League Results")),
      m_results(game) {
    m_heading = namedLabel(this, QStringLiteral("ResultsHeading"));
    m_heading->setFont(ui::headingFont(ui::screenPointSize(14)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(6);
    layout->addWidget(m_heading);
    layout->addSpacing(8);

    const QFont scoreFont = ui::headingFont(ui::screenPointSize(11));
    for (int line = 1; line <= 5; ++line) {
        m_band[line] = new QWidget(this);
        m_band[line]->setObjectName(QStringLiteral("HomeResults%1").arg(kBandNumber[line]));
        // The four labels are children of their band widget, so the band colour set in fill shows
        // behind all of them.
        m_home[line] = namedLabel(m_band[line], QStringLiteral("HomeResults%1").arg(line));
        m_homeScore[line] =
            namedLabel(m_band[line], QStringLiteral("HomeResultsScore%1").arg(line));
        m_awayScore[line] =
            namedLabel(m_band[line], QStringLiteral("AwayResultsScore%1").arg(line));
        m_away[line] = namedLabel(m_band[line], QStringLiteral("AwayResults%1").arg(line));

        m_home[line]->setMinimumWidth(200);
        m_away[line]->setMinimumWidth(200);
        m_homeScore[line]->setMinimumWidth(44);
        m_awayScore[line]->setMinimumWidth(44);
        m_homeScore[line]->setAlignment(Qt::AlignCenter);
        m_awayScore[line]->setAlignment(Qt::AlignCenter);
        m_homeScore[line]->setFont(scoreFont);
        m_awayScore[line]->setFont(scoreFont);

        auto* row = new QHBoxLayout(m_band[line]);
        row->setContentsMargins(16, 9, 16, 9);
        row->setSpacing(10);
        // The two names share the spare width with stretch 1 each, which keeps the two scores
        // together in the middle.
        row->addWidget(m_home[line], 1);
        row->addWidget(m_homeScore[line]);
        row->addWidget(m_awayScore[line]);
        row->addWidget(m_away[line], 1);

        if (line == 5) {
            layout->addSpacing(12);  // the own match stands apart at the foot
        }
        layout->addWidget(m_band[line]);
    }

    m_notFound = namedLabel(this, QStringLiteral("NotFound"));
    layout->addWidget(m_notFound);
    layout->addStretch(1);

    auto* next = new QPushButton(QStringLiteral("Continue"), this);
    next->setObjectName(QStringLiteral("Command1"));
    next->setMinimumSize(160, 40);
    layout->addWidget(next, 0, Qt::AlignRight);

    connect(next, &QPushButton::clicked, this, [this] { go(m_results.pressContinue()); });
}

void RoundResultsWindow::fill() {
    const RoundResultsView& v = m_results.show();
    m_heading->setText(ui::toQt(v.heading));
    for (int line = 1; line <= 5; ++line) {
        ui::setBackground(m_band[line], v.band[line]);
        m_home[line]->setText(ui::toQt(v.homeResults[line]));
        m_homeScore[line]->setText(ui::toQt(v.homeResultsScore[line]));
        m_awayScore[line]->setText(ui::toQt(v.awayResultsScore[line]));
        m_away[line]->setText(ui::toQt(v.awayResults[line]));
        QFont font = m_home[line]->font();
        font.setBold(line == v.ownLine);
        m_home[line]->setFont(font);
        m_away[line]->setFont(font);
    }
    m_notFound->setText(ui::toQt(v.notFound));
    // A hidden label takes no room in the layout, so the note leaves no gap on a normal round.
    m_notFound->setVisible(!v.notFound.empty());
}
