/*
 * Lays out the eighteen fixtures in two columns of nine under two headings, each fixture a
 * coloured line holding an opponent label and a right-aligned score. The per-round arrays are
 * indexed 1..kRounds, and index 0 stays null. fill asks m_list.show() for a fresh opponent, result
 * and band for each round and writes them in. Continue passes pressContinue's screen to go.
 */
#include "league/FixtureListWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/GameState.h"
#include "ui/QtText.h"
#include "ui/Style.h"

FixtureListWindow::FixtureListWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Fixtures, "Fixtures", QStringLiteral("Fixture List")),
      m_list(game) {
    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(24);
    columns->setVerticalSpacing(3);

    m_firstHalf = new QLabel(this);
    m_firstHalf->setObjectName(QStringLiteral("FirstHalf"));
    m_secondHalf = new QLabel(this);
    m_secondHalf->setObjectName(QStringLiteral("SecondHalf"));
    // One heading font is built once and shared by both column headings.
    const QFont headingFont = ui::headingFont(ui::screenPointSize(10));
    m_firstHalf->setFont(headingFont);
    m_secondHalf->setFont(headingFont);
    columns->addWidget(m_firstHalf, 0, 0);
    columns->addWidget(m_secondHalf, 0, 1);
    // Grid row 0 holds the headings, and the fixtures start at row 1.
    columns->setRowMinimumHeight(0, 30);

    // The scores keep their blanks (" 2- 1"), so a fixed-width face lines them up.
    QFont resultFont(QStringLiteral("DejaVu Sans Mono"));
    // The scores take the window's point size, so they match the opponent text, and are bold.
    resultFont.setStyleHint(QFont::Monospace);
    resultFont.setPointSizeF(font().pointSizeF());
    resultFont.setBold(true);
    for (int round = 1; round <= kRounds; ++round) {
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("FixtureLine%1").arg(round));
        m_opponent[round] = new QLabel(line);
        m_opponent[round]->setObjectName(
            QStringLiteral("Label%1").arg(FixtureList::labelNumber(round)));
        m_opponent[round]->setMinimumWidth(190);
        m_result[round] = new QLabel(line);
        m_result[round]->setObjectName(QStringLiteral("Result%1").arg(round));
        m_result[round]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_result[round]->setMinimumWidth(70);
        m_result[round]->setFont(resultFont);

        auto* row = new QHBoxLayout(line);
        // fill sets the band on the line widget rather than on the labels, so the colour also
        // covers the margins around both labels.
        row->setContentsMargins(10, 7, 14, 7);
        row->addWidget(m_opponent[round], 1);
        row->addWidget(m_result[round]);

        m_line[round] = line;
        const int column = round <= 9 ? 0 : 1;
        // (round - 1) % 9 restarts at the top for the second column: round 1 goes to row 1, column
        // 0, round 10 to row 1, column 1, and round 18 to row 9, column 1.
        columns->addWidget(line, 1 + (round - 1) % 9, column);
    }

    auto* next = new QPushButton(QStringLiteral("Continue"), this);
    next->setObjectName(QStringLiteral("Fixbutton"));
    next->setMinimumSize(160, 40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(16);
    layout->addLayout(columns);
    layout->addStretch(1);
    layout->addWidget(next, 0, Qt::AlignRight);

    connect(next, &QPushButton::clicked, this, [this] { go(m_list.pressContinue()); });
}

void FixtureListWindow::fill() {
    const FixtureListView& v = m_list.show();
    m_firstHalf->setText(ui::toQt(v.firstHalf));
    m_secondHalf->setText(ui::toQt(v.secondHalf));
    for (int round = 1; round <= kRounds; ++round) {
        ui::setBackground(m_line[round], v.band[round]);
        m_opponent[round]->setText(ui::toQt(v.opponent[round]));
        m_result[round]->setText(ui::toQt(v.result[round]));
    }
}
