/*
 * Shows the ClubDetails view as a grid: headings in row 0, club c in row c, and picture buttons
 * for the own club and the opposition squad in column 3. fill() has the model rebuild its view,
 * and apply() copies the texts, row colours and button pictures into the widgets. Each handler
 * calls the model, redraws, then navigates. The own-team button uses pressed and released, so its
 * message shows only while the button is held.
 */
#include "prematch/ClubDetailsWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/GameState.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

const QSize kButtonPicture(24, 24);

QLabel* makeCell(QWidget* parent, const QString& name) {
    auto* cell = new QLabel(parent);
    cell->setObjectName(name);
    // Plain text, so names from the game state are never read as rich text; the margins pad the
    // text inside its coloured background.
    cell->setTextFormat(Qt::PlainText);
    cell->setContentsMargins(6, 5, 12, 5);
    return cell;
}

QPushButton* makePictureButton(QWidget* parent, const char* name, const QString& what) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("picture", true);
    // The button carries only a picture, so its accessible name and tooltip are the only words
    // saying what it does.
    button->setAccessibleName(what);
    button->setToolTip(what);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

}  // namespace

ClubDetailsWindow::ClubDetailsWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::ClubDetails, "ClubDetails",
                 QStringLiteral("Club Details")),
      m_details(game) {
    auto* title = new QLabel(QStringLiteral("Club Details"), this);
    title->setFont(ui::headingFont(ui::screenPointSize(13)));

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(0);
    table->setVerticalSpacing(2);

    const QString headings[] = {QStringLiteral(" Team"), QStringLiteral(" Sponsors"),
                                QStringLiteral(" Coach")};
    for (int column = 0; column < 3; ++column) {
        QLabel* heading = makeCell(this, ui::indexedName("Label1", column + 1));
        heading->setText(headings[column]);
        heading->setFont(ui::headingFont(ui::screenPointSize(8)));
        table->addWidget(heading, 0, column);
    }

    // Grid row c matches array index c, so index 0 of m_team, m_sponsor and m_coach stays null.
    for (int c = 1; c <= kClubCount; ++c) {
        m_team[c] = makeCell(this, ui::indexedName("TeamDetails", c));
        m_sponsor[c] = makeCell(this, ui::indexedName("SponsorDetails", c));
        m_coach[c] = makeCell(this, ui::indexedName("CoachDetails", c));
        table->addWidget(m_team[c], c, 0);
        table->addWidget(m_sponsor[c], c, 1);
        table->addWidget(m_coach[c], c, 2);
    }

    m_ownTeam = makePictureButton(this, "Command2", QStringLiteral("Show which club is your own"));
    m_oppSquad = makePictureButton(this, "Command3", QStringLiteral("Show the opposition squad"));
    // The buttons sit in grid rows 1 and 2 whatever clubs those rows show; only the background
    // marks the own club.
    table->addWidget(m_ownTeam, 1, 3, Qt::AlignCenter);
    table->addWidget(m_oppSquad, 2, 3, Qt::AlignCenter);
    table->setColumnMinimumWidth(3, 40);
    // Column 3 has no stretch, so the button column stays near its 40-pixel minimum while the
    // three text columns share spare width equally.
    table->setColumnStretch(0, 3);
    table->setColumnStretch(1, 3);
    table->setColumnStretch(2, 3);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Messagebox"));
    m_message->setFont(ui::headingFont(ui::screenPointSize(9)));
    m_message->setStyleSheet(QStringLiteral("color: #a3271f;"));
    // A minimum height keeps the bottom row from jumping when the message appears and disappears.
    m_message->setMinimumHeight(m_message->fontMetrics().height() + 8);

    auto* cont = new QPushButton(QStringLiteral("Continue"), this);
    cont->setObjectName(QStringLiteral("Command1"));
    cont->setMinimumWidth(160);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_message, 1);
    bottom->addWidget(cont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 20);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addLayout(table);
    layout->addStretch(1);
    layout->addLayout(bottom);

    connect(cont, &QPushButton::clicked, this, [this] {
        const Next next = m_details.pressContinue();
        apply();
        go(next);
    });
    connect(m_oppSquad, &QPushButton::clicked, this, [this] {
        const Next next = m_details.pressOppSquad();
        apply();
        go(next);
    });
    // The message follows the mouse: pressed shows it and released below clears it, while
    // pressOwnTeam returns Stay so the screen does not change.
    connect(m_ownTeam, &QPushButton::pressed, this, [this] {
        const Next next = m_details.pressOwnTeam();
        apply();
        go(next);
    });
    connect(m_ownTeam, &QPushButton::released, this, [this] {
        m_details.releaseOwnTeam();
        apply();
    });
}

void ClubDetailsWindow::fill() {
    m_details.show();
    apply();
}

void ClubDetailsWindow::apply() {
    const ClubDetailsView& view = m_details.view();
    for (int c = 1; c <= kClubCount; ++c) {
        const ClubDetailsRow& row = view.rows[c];
        m_team[c]->setText(ui::toQt(row.team));
        m_sponsor[c]->setText(ui::toQt(row.sponsor));
        m_coach[c]->setText(ui::toQt(row.coach));
        for (QLabel* cell : {m_team[c], m_sponsor[c], m_coach[c]}) {
            ui::setBackground(cell, row.background);
        }
    }
    m_message->setText(ui::toQt(view.message));
    ui::showPicture(m_ownTeam, dataPath(), view.ownClubButton, kButtonPicture);
    ui::showPicture(m_oppSquad, dataPath(), view.oppSquadButton, kButtonPicture);
}
