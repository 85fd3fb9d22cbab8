/*
 * Builds the squad screen: a BandedGrid with one row per squad slot (profile button, draggable
 * name, injury mark), a side card that explains the bands and shows the coach and formation, and
 * three buttons that leave the page. All game logic goes through m_squad. Button presses hand its
 * result to go(), and swaps made by drag or by keyboard call swapLads and then refresh(). showView
 * reads a fresh SquadView and pushes each row's text, band role and visibility into the grid.
 * Keyboard picking keeps one piece of state, m_picked, which putBack clears before any swap, on
 * arrival and on Escape.
 */
#include "ui/screens/squad/SquadPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/PictureFiles.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/SlotLabel.h"

namespace {

// Used for the profile and injury pictures and to size their columns, which are a little wider
// than the icon.
const QSize kIconSize(24, 24);

// Numbered from 1, as BandedGrid numbers its columns. Only Age and Position are text cells; the
// other three hold the page's own widgets.
enum Column { ProfileColumn = 1, NameColumn, AgeColumn, PositionColumn, InjuryColumn };

// A coloured chip and its caption, explaining one band of rows.
QWidget* bandKey(RowRole role, const QString& caption, QWidget* parent) {
    auto* key = new QWidget(parent);
    auto* chip = new QLabel(key);
    chip->setFixedSize(18, 18);
    // The chip takes the look of a row of this role, so the key matches the bands in the grid.
    ui::paintRow(chip, role);
    chip->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QHBoxLayout(key);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(chip);
    layout->addWidget(ui::plainLabel(key, QString(), caption));
    return key;
}

}  // namespace

SquadPage::SquadPage(const PageContext& context)
    : Page(context, Screen::Squad, QStringLiteral("The Lads")), m_squad(context.game) {
    // The trailing booleans follow Column's order (stretch, bold, widgets). So the name column
    // stretches, is bold and holds widgets, and the grid makes no text labels for it. The gaps
    // after kStartingSix and kMatchDaySquad split the starters, substitutes and reserves.
    m_grid = new BandedGrid(
        this,
        {{QString(), QStringLiteral("profileButton"), Qt::AlignCenter, kIconSize.width() + 12,
          false, false, true},
         {QStringLiteral("Player"), QStringLiteral("name"), Qt::AlignLeft, 230, true, false, true},
         {QStringLiteral("Age"), QStringLiteral("age"), Qt::AlignLeft, 56},
         {QStringLiteral("Position"), QStringLiteral("position"), Qt::AlignLeft, 130},
         // The injury marks come and go without moving the rest of the row.
         {QString(), QStringLiteral("injury"), Qt::AlignCenter, kIconSize.width() + 8, false, false,
          true}},
        kSquadSize, {kStartingSix, kMatchDaySquad});
    m_grid->setObjectName(QStringLiteral("squad"));
    m_grid->setRowMinimumHeight(30);

    // Slots run from 1 to kSquadSize, and m_rows[0] is never used.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        Row& row = m_rows[slot];
        row.profile =
            ui::pictureButton(this, ui::indexedName(QStringLiteral("profileButton"), slot));
        // Tab reaches the button, but a mouse click does not take focus.
        row.profile->setFocusPolicy(Qt::TabFocus);
        row.name = new SlotLabel(slot, this);
        row.name->setObjectName(ui::indexedName(QStringLiteral("name"), slot));
        row.name->setContentsMargins(6, 2, 10, 2);
        row.injury = new QLabel(this);
        row.injury->setObjectName(ui::indexedName(QStringLiteral("injury"), slot));
        row.injury->setAccessibleName(QStringLiteral("Cannot play this week"));
        row.injury->setToolTip(QStringLiteral("Cannot play this week"));
        m_grid->setWidget(slot, ProfileColumn, row.profile);
        // An empty alignment lets the name fill its whole cell instead of being centred, the
        // default of setWidget.
        m_grid->setWidget(slot, NameColumn, row.name, Qt::Alignment());
        m_grid->setWidget(slot, InjuryColumn, row.injury);

        // slot is captured by value, so each button reports its own row.
        connect(row.profile, &QPushButton::clicked, this,
                [this, slot] { go(m_squad.pressProfile(slot)); });
        connect(row.name, &SlotLabel::dropped, this, [this](int source, int target) {
            // A drop first ends any keyboard pick, so a slot picked up earlier is not left
            // highlighted after the lads under it have moved.
            putBack();
            m_squad.swapLads(source, target);
            refresh();
        });
        connect(row.name, &SlotLabel::chosen, this, &SquadPage::choose);
        connect(row.name, &SlotLabel::stepped, this, &SquadPage::step);
    }

    // Beside the squad: what the bands mean, how to swap, the coach and the formation.
    auto* side = new QFrame(this);
    side->setObjectName(QStringLiteral("facts"));
    ui::setLook(side, "card");
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(14, 12, 14, 12);
    sideLayout->setSpacing(8);
    sideLayout->addWidget(bandKey(RowRole::Starter, QStringLiteral("Starting six"), side));
    sideLayout->addWidget(bandKey(RowRole::Substitute, QStringLiteral("Substitutes"), side));
    // Kept as a member so showView can hide it together with the last slot.
    m_reservesKey = bandKey(RowRole::Reserve, QStringLiteral("Reserves"), side);
    sideLayout->addWidget(m_reservesKey);
    QLabel* hint = ui::plainLabel(side, QStringLiteral("dragHint"),
                                  QStringLiteral("Drag a name onto another to swap them"));
    hint->setWordWrap(true);
    ui::setLook(hint, "hint");
    sideLayout->addSpacing(4);
    sideLayout->addWidget(hint);
    sideLayout->addStretch(1);

    QLabel* coachPrompt =
        ui::plainLabel(side, QStringLiteral("coachPrompt"), QStringLiteral(" Coach:"));
    m_coachName = ui::plainLabel(side, QStringLiteral("coachName"));
    QLabel* formationPrompt =
        ui::plainLabel(side, QStringLiteral("formationPrompt"), QStringLiteral(" Formation:"));
    m_formation = ui::plainLabel(side, QStringLiteral("formation"));
    // Bolds each prompt and puts its value label straight after it; the ternary pairs the coach
    // prompt with the coach name and the other prompt with the formation.
    for (QLabel* prompt : {coachPrompt, formationPrompt}) {
        QFont font = prompt->font();
        font.setBold(true);
        prompt->setFont(font);
        sideLayout->addWidget(prompt);
        sideLayout->addWidget(prompt == coachPrompt ? m_coachName : m_formation);
    }

    auto* squad = new QHBoxLayout;
    squad->setSpacing(16);
    squad->addWidget(m_grid, 1);
    squad->addWidget(side);

    QPushButton* teamTalk =
        ui::textButton(this, QStringLiteral("teamTalkButton"), QStringLiteral("Team Talk"), 170);
    QPushButton* letter = ui::textButton(this, QStringLiteral("scoutingLetterButton"),
                                         QStringLiteral("Match Info"), 170);
    m_leave = ui::textButton(this, QStringLiteral("leaveButton"), QStringLiteral("Main Menu"), 170);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (QPushButton* button : {teamTalk, letter, m_leave}) {
        buttons->addWidget(button);
    }

    // The squad row takes stretch 1, so the buttons keep their size along the bottom.
    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addLayout(squad, 1);
    layout->addLayout(buttons);

    connect(teamTalk, &QPushButton::clicked, this, [this] { go(m_squad.pressTeamTalk()); });
    connect(letter, &QPushButton::clicked, this, [this] { go(m_squad.pressScoutingLetter()); });
    connect(m_leave, &QPushButton::clicked, this, [this] { go(m_squad.pressLeave()); });
    // The Main Menu button serves as both the page's leading button and its back button.
    setLeadingButton(m_leave);
    setBackButton(m_leave);
}

// Each arrival drops any refusal m_squad still holds and any slot left picked up on an earlier
// visit.
void SquadPage::arrive() {
    m_squad.clearRefusal();
    putBack();
}

// The first call picks the slot up and highlights it. The second call, whatever the slot, puts the
// pick back and swaps only if the slot differs. For example, choose(3) then choose(8) swaps slots
// 3 and 8, while choose(3) twice leaves the squad as it was.
void SquadPage::choose(int slot) {
    if (m_picked == 0) {
        m_picked = slot;
        m_rows[slot].name->setPicked(true);
        return;
    }
    // The source is saved first because putBack resets m_picked to 0.
    const int source = m_picked;
    putBack();
    if (source != slot) {
        m_squad.swapLads(source, slot);
        refresh();
    }
}

// Walks away from slot one step at a time, skipping hidden rows, and focuses the first visible
// name. Past either end nothing happens. For example, stepping +1 from slot 6 with slot 7 hidden
// lands on slot 8.
void SquadPage::step(int slot, int direction) {
    for (int next = slot + direction; next >= 1 && next <= kSquadSize; next += direction) {
        if (m_rows[next].name->isVisible()) {
            m_rows[next].name->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Harmless when nothing is picked up.
void SquadPage::putBack() {
    if (m_picked != 0) {
        m_rows[m_picked].name->setPicked(false);
        m_picked = 0;
    }
}

void SquadPage::keyPressEvent(QKeyEvent* event) {
    // Escape puts a picked-up lad back before it means leaving the page.
    if (event->key() == Qt::Key_Escape && m_picked != 0) {
        putBack();
        event->accept();
        return;
    }
    // Every other key, and Escape with nothing picked up, is handled by Page.
    Page::keyPressEvent(event);
}

// Rebuilds every row from a fresh view, pictures and hints included, so any change in the game
// shows after refresh().
void SquadPage::showView() {
    const SquadView view = m_squad.view();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const SquadRowView& rowView = view.rows[slot];
        Row& row = m_rows[slot];
        row.name->setText(ui::toQt(rowView.name));
        row.name->setAccessibleName(ui::toQt(rowView.spoken));
        m_grid->setText(slot, AgeColumn, rowView.age);
        m_grid->setText(slot, PositionColumn, rowView.position);
        m_grid->setRole(slot, rowView.role);
        m_grid->setRowVisible(slot, rowView.visible);
        ui::showPicture(row.profile, dataPath(), pictures::Profile, kIconSize);
        ui::describe(row.profile, ui::toQt(rowView.profileHint));
        ui::showPicture(row.injury, dataPath(), pictures::Injury, kIconSize);
        // This must come after setRowVisible, which shows every registered widget of a visible
        // row, the injury mark included. The mark stays only where the lad is unavailable.
        row.injury->setVisible(rowView.visible && rowView.unavailable);
    }
    // The reserves key shows only while the last slot is visible.
    m_reservesKey->setVisible(view.rows[kSquadSize].visible);
    m_coachName->setText(ui::toQt(view.coachName));
    m_formation->setText(ui::toQt(view.formation));
    m_leave->setText(ui::toQt(view.leaveCaption));
    QFont font = m_leave->font();
    // The Leave button's text drops from 8 to 6 screen points while the view reports leaveRefused.
    font.setPointSizeF(ui::screenPointSize(view.leaveRefused ? 6 : 8));
    m_leave->setFont(font);
}
