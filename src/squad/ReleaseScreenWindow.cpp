/*
 * Shows the release screen as a grid with one row per squad slot. Each row has a release button,
 * the lad's name, age, position, games played and goals scored, and an injury picture when he
 * cannot play. The ReleaseScreen member holds the logic and the view. Every button sends its slot
 * to it, then apply refreshes the labels, including any memo, before go acts on the result, so a
 * refused release stays on screen with its message. fill rebuilds the view, applies it, and widens
 * the window if needed.
 */
#include "squad/ReleaseScreenWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Game.h"
#include "game/Pictures.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// Both picture sizes are passed to showPicture to scale the button and injury images.
const QSize kReleaseSize(32, 32);
const QSize kInjurySize(24, 24);

}  // namespace

ReleaseScreenWindow::ReleaseScreenWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Reject, "Reject",
                 QStringLiteral("Select a Player to Release")),
      m_release(game) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(3);

    const struct {
        const char* name;
        const char* caption;
        Qt::Alignment alignment;
    } headings[] = {{"NamePrompt", "Player", Qt::AlignLeft},
                    {"AgePrompt", "Age", Qt::AlignLeft},
                    {"PosPrompt", "Position", Qt::AlignLeft},
                    {"PlydPrompt", "Plyd", Qt::AlignCenter},
                    {"ScrdPrompt", "Scrd", Qt::AlignCenter}};
    // The five headings sit over grid columns 1 to 5. Column 0 holds the release buttons and
    // column 6 holds the injury pictures, so neither has a heading.
    for (int c = 0; c < 5; ++c) {
        auto* heading = new QLabel(QString::fromLatin1(headings[c].caption), this);
        heading->setObjectName(QString::fromLatin1(headings[c].name));
        heading->setFont(ui::headingFont(11));
        heading->setAlignment(headings[c].alignment | Qt::AlignVCenter);
        heading->setContentsMargins(6, 0, 6, 2);
        grid->addWidget(heading, 0, c + 1);
    }

    // Grid row numbers equal slot numbers, so heading row 0 never clashes with a player row.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        Row& row = m_rows[slot];
        row.release = new QPushButton(this);
        row.release->setObjectName(ui::indexedName("Release", slot));
        row.release->setProperty("picture", true);
        row.release->setCursor(Qt::PointingHandCursor);
        grid->addWidget(row.release, slot, 0);

        // Each label gets the slot number in its object name and a minimum height of 34, so all
        // rows have the same height whatever they contain.
        auto text = [this, grid, slot](const char* name, int column, int width,
                                       Qt::Alignment alignment) {
            auto* label = new QLabel(this);
            label->setObjectName(ui::indexedName(name, slot));
            label->setContentsMargins(6, 0, 6, 0);
            label->setMinimumSize(width, 34);
            label->setAlignment(alignment | Qt::AlignVCenter);
            grid->addWidget(label, slot, column);
            return label;
        };
        row.name = text("OppName", 1, 220, Qt::AlignLeft);
        row.age = text("OppAge", 2, 50, Qt::AlignLeft);
        row.position = text("OppPos", 3, 130, Qt::AlignLeft);
        row.played = text("OppPld", 4, 56, Qt::AlignCenter);
        row.scored = text("OppScrd", 5, 56, Qt::AlignCenter);
        row.injury = new QLabel(this);
        row.injury->setObjectName(ui::indexedName("Injury", slot));
        row.injury->setAccessibleName(QStringLiteral("Cannot play this week"));
        row.injury->setToolTip(QStringLiteral("Cannot play this week"));
        grid->addWidget(row.injury, slot, 6, Qt::AlignCenter);

        // The slot is captured by value, so each button always releases its own slot, whichever
        // lad now fills it.
        connect(row.release, &QPushButton::clicked, this, [this, slot] {
            const Next next = m_release.pressRelease(slot);
            apply();
            go(next);
        });
    }
    grid->setColumnMinimumWidth(0, 46);
    // The injury pictures come and go without moving the rest of the row.
    grid->setColumnMinimumWidth(6, 36);
    // Only the name column takes spare width; the other columns keep their minimum sizes.
    grid->setColumnStretch(1, 1);

    m_memo = new QLabel(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setAlignment(Qt::AlignCenter);
    m_memo->setMinimumHeight(28);
    m_memo->setStyleSheet(QStringLiteral("color: #a8321e; font-weight: bold;"));

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    cancel->setMinimumSize(170, 40);

    m_signing = new QLabel(this);
    m_signing->setObjectName(QStringLiteral("Signing"));
    m_signing->setFont(ui::headingFont(13));
    m_signing->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(m_signing);
    layout->addLayout(grid);
    layout->addWidget(m_memo);
    layout->addStretch(1);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);

    connect(cancel, &QPushButton::clicked, this, [this] { go(m_release.pressCancel()); });
}

// show must come first, because apply only copies the view the screen holds.
void ReleaseScreenWindow::fill() {
    m_release.show();
    apply();
    // Grow to fit a longer name rather than cut it off.
    resize(size().expandedTo(sizeHint()));
}

void ReleaseScreenWindow::apply() {
    const ReleaseView& view = m_release.view();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const ReleaseRowView& rowView = view.rows[slot];
        Row& row = m_rows[slot];
        row.name->setText(ui::toQt(rowView.name));
        row.age->setText(ui::toQt(rowView.age));
        row.position->setText(ui::toQt(rowView.position));
        row.played->setText(ui::toQt(rowView.played));
        row.scored->setText(ui::toQt(rowView.scored));
        // All five text labels in a row share the slot's band colour.
        for (QLabel* label : {row.name, row.age, row.position, row.played, row.scored}) {
            ui::setBackground(label, rowView.band);
        }
        // The injury picture is loaded for every row, but only rows with unavailable lads show it.
        ui::showPicture(row.injury, dataPath(), pictures::Injury, kInjurySize);
        row.injury->setVisible(rowView.unavailable);
        ui::showPicture(row.release, dataPath(), pictures::Release, kReleaseSize);
        // The hint that names the lad is used for both assistive tools and the tooltip, so it
        // follows the lad now in the slot.
        row.release->setAccessibleName(ui::toQt(rowView.releaseHint));
        row.release->setToolTip(ui::toQt(rowView.releaseHint));
    }
    m_signing->setText(ui::toQt(view.signing));
    m_memo->setText(ui::toQt(view.memo));
}
