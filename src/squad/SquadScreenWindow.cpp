/*
 * Builds the squad screen's widgets once and keeps them in m_rows by slot, while SquadScreen
 * m_squad holds the logic and the SquadView. fill() loads the row pictures, has m_squad.show()
 * rebuild the view, then apply() copies that view onto the widgets. A drop or a Main Menu press
 * changes the view in m_squad first, and apply() repaints before any move to another screen. Slots
 * run 1 to kSquadSize, so entry 0 of m_rows is never built or read here.
 */
#include "squad/SquadScreenWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Game.h"
#include "game/Pictures.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/SlotLabel.h"
#include "ui/Style.h"

namespace {

// Size of the info and injury pictures; it also sets the minimum width of the injury column.
const QSize kIconSize(24, 24);

// Gives a row's text label its object name, height and margins, and returns the same label so a
// minimum width can be chained onto the call.
QLabel* rowLabel(QLabel* label, const QString& objectName) {
    label->setObjectName(objectName);
    label->setMinimumHeight(30);
    label->setContentsMargins(6, 2, 10, 2);
    return label;
}

// Column heading: bold, at nine tenths of the default point size, in a muted colour, owned by
// parent.
QLabel* heading(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #55604f;"));
    label->setContentsMargins(6, 0, 6, 0);
    return label;
}

// A coloured chip and its caption, explaining one band of rows.
QWidget* bandKey(Rgb colour, const QString& caption, QWidget* parent) {
    auto* key = new QWidget(parent);
    auto* chip = new QLabel(key);
    chip->setFixedSize(18, 18);
    // The chip is filled with the band colour that apply() also gives to the rows of that band.
    ui::setBackground(chip, colour);
    chip->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QHBoxLayout(key);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(chip);
    layout->addWidget(new QLabel(caption, key));
    return key;
}

}  // namespace

SquadScreenWindow::SquadScreenWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Thelads, "Thelads", QStringLiteral("The Lads")),
      m_squad(game) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    grid->addWidget(heading(QStringLiteral("Player"), this), 0, 1);
    grid->addWidget(heading(QStringLiteral("Age"), this), 0, 2);
    grid->addWidget(heading(QStringLiteral("Position"), this), 0, 3);

    for (int slot = 1; slot <= kSquadSize; ++slot) {
        Row& row = m_rows[slot];
        // A little air between the starting six, the substitutes and the reserves.
        const int gridRow = slot + (slot > 6 ? 1 : 0) + (slot > 9 ? 1 : 0);

        // The info button of each row opens that lad's profile through pressInfo.
        row.info = new QPushButton(this);
        row.info->setObjectName(ui::indexedName("inf", slot));
        row.info->setProperty("picture", true);
        row.info->setCursor(Qt::PointingHandCursor);
        // Reached by Tab only, so a mouse click does not take focus away from the names being
        // dragged.
        row.info->setFocusPolicy(Qt::TabFocus);
        // SlotLabel knows its slot; its dropped signal reports the slot dragged from and the slot
        // dropped on.
        row.name = new SlotLabel(slot, this);
        rowLabel(row.name, ui::indexedName("PName", slot))->setMinimumWidth(230);
        row.age = rowLabel(new QLabel(this), ui::indexedName("PAge", slot));
        row.age->setMinimumWidth(56);
        row.position = rowLabel(new QLabel(this), ui::indexedName("PPos", slot));
        row.position->setMinimumWidth(130);
        row.injury = new QLabel(this);
        row.injury->setObjectName(ui::indexedName("INJPIC", slot));
        // Name and tooltip are fixed; whether the picture shows is set per lad in apply().
        row.injury->setAccessibleName(QStringLiteral("Cannot play this week"));
        row.injury->setToolTip(QStringLiteral("Cannot play this week"));

        grid->addWidget(row.info, gridRow, 0);
        grid->addWidget(row.name, gridRow, 1);
        grid->addWidget(row.age, gridRow, 2);
        grid->addWidget(row.position, gridRow, 3);
        grid->addWidget(row.injury, gridRow, 4);

        connect(row.info, &QPushButton::clicked, this,
                [this, slot] { go(m_squad.pressInfo(slot)); });
        // A drop never leaves the screen: the model swaps the two lads, and apply() repaints every
        // row from m_squad.view().
        connect(row.name, &SlotLabel::dropped, this, [this](int source, int target) {
            m_squad.dropName(source, target);
            apply();
        });
    }
    // Grid rows 7 and 11 stay empty because of the gridRow gaps: slots 1 to 6 use rows 1 to 6,
    // slots 7 to 9 use rows 8 to 10 (7 + 1 = 8), and slots 10 to 12 use rows 12 to 14 (10 + 1 + 1
    // = 12); the empty rows get 8 pixels of height.
    grid->setRowMinimumHeight(7, 8);
    grid->setRowMinimumHeight(11, 8);
    // The name column takes any spare width.
    grid->setColumnStretch(1, 1);
    // The injury pictures come and go without moving the rest of the row.
    grid->setColumnMinimumWidth(4, kIconSize.width() + 8);

    auto* keys = new QHBoxLayout;
    keys->setSpacing(18);
    keys->addWidget(bandKey(colours::LightBlue, QStringLiteral("Starting six"), this));
    keys->addWidget(bandKey(colours::LightYellow, QStringLiteral("Substitutes"), this));
    // Kept so apply() can hide the reserves key whenever the last slot's row is hidden.
    m_reservesKey = bandKey(colours::LightOrange, QStringLiteral("Reserves"), this);
    keys->addWidget(m_reservesKey);
    keys->addStretch(1);
    auto* hint = new QLabel(QStringLiteral("Drag a name onto another to swap them"), this);
    hint->setStyleSheet(QStringLiteral("color: #6b705f; font-style: italic;"));
    keys->addWidget(hint);

    auto* coachPrompt = new QLabel(QStringLiteral(" Coach:"), this);
    coachPrompt->setObjectName(QStringLiteral("coachprompt"));
    m_coachName = new QLabel(this);
    m_coachName->setObjectName(QStringLiteral("CoachName"));
    auto* formationPrompt = new QLabel(QStringLiteral(" Formation:"), this);
    formationPrompt->setObjectName(QStringLiteral("formationprompt"));
    m_formation = new QLabel(this);
    m_formation->setObjectName(QStringLiteral("Formation"));
    for (QLabel* prompt : {coachPrompt, formationPrompt}) {
        QFont font = prompt->font();
        font.setBold(true);
        prompt->setFont(font);
    }
    // White panel with the coach's name on the left and the formation on the right; stretching
    // columns 2 and 5, with at least 24 pixels in column 2, keeps the two apart.
    auto* facts = new QWidget(this);
    ui::setBackground(facts, colours::White);
    facts->setObjectName(QStringLiteral("facts"));
    auto* factsLayout = new QGridLayout(facts);
    factsLayout->setContentsMargins(10, 8, 10, 8);
    factsLayout->setHorizontalSpacing(6);
    factsLayout->addWidget(coachPrompt, 0, 0);
    factsLayout->addWidget(m_coachName, 0, 1);
    factsLayout->addWidget(formationPrompt, 0, 3);
    factsLayout->addWidget(m_formation, 0, 4);
    factsLayout->setColumnStretch(2, 1);
    factsLayout->setColumnMinimumWidth(2, 24);
    factsLayout->setColumnStretch(5, 1);

    auto* teamTalk = new QPushButton(QStringLiteral("Team Talk"), this);
    teamTalk->setObjectName(QStringLiteral("TacticB"));
    auto* matchInfo = new QPushButton(QStringLiteral("Match Info"), this);
    matchInfo->setObjectName(QStringLiteral("MatchinfoB"));
    // Kept as a member because apply() sets its caption and font size from the view.
    m_main = new QPushButton(QStringLiteral("Main Menu"), this);
    m_main->setObjectName(QStringLiteral("MainB"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    for (QPushButton* button : {teamTalk, matchInfo, m_main}) {
        button->setMinimumSize(170, 40);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(grid);
    layout->addLayout(keys);
    layout->addWidget(facts);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(teamTalk, &QPushButton::clicked, this, [this] { go(m_squad.pressTeamTalk()); });
    connect(matchInfo, &QPushButton::clicked, this, [this] { go(m_squad.pressMatchInfo()); });
    // apply() runs before go() so that whatever pressMainMenu wrote into the view, such as a new
    // caption or point size, is on the button, also when next keeps this screen open.
    connect(m_main, &QPushButton::clicked, this, [this] {
        const Next next = m_squad.pressMainMenu();
        apply();
        go(next);
    });
}

// Runs on each showing: pictures are reloaded from dataPath(), the model rebuilds the view,
// apply() paints it, and the window only ever grows.
void SquadScreenWindow::fill() {
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        // Every row gets the same info and injury pictures; apply() decides which injury pictures
        // are visible.
        ui::showPicture(m_rows[slot].info, dataPath(), pictures::Info, kIconSize);
        ui::showPicture(m_rows[slot].injury, dataPath(), pictures::Injury, kIconSize);
    }
    m_squad.show();
    apply();
    // Grow to fit a longer name rather than cut it off.
    resize(size().expandedTo(sizeHint()));
}

// Paints only from m_squad.view() and never reads the game state, so it is correct after show(),
// dropName() or pressMainMenu() alike.
void SquadScreenWindow::apply() {
    const SquadView& view = m_squad.view();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const SquadRowView& rowView = view.rows[slot];
        Row& row = m_rows[slot];
        row.name->setText(ui::toQt(rowView.name));
        row.age->setText(ui::toQt(rowView.age));
        row.position->setText(ui::toQt(rowView.position));
        // Name, age and position share the row's band colour and visibility; the info button hides
        // with them, the injury picture has its own flag.
        for (QLabel* label : {static_cast<QLabel*>(row.name), row.age, row.position}) {
            ui::setBackground(label, rowView.band);
            label->setVisible(rowView.visible);
        }
        row.info->setAccessibleName(ui::toQt(rowView.profileHint));
        row.info->setToolTip(ui::toQt(rowView.profileHint));
        row.info->setVisible(rowView.visible);
        row.injury->setVisible(rowView.injuryVisible);
    }
    // The reserves key shows only while the last slot's row is visible.
    m_reservesKey->setVisible(view.rows[kSquadSize].visible);
    m_coachName->setText(ui::toQt(view.coachName));
    m_formation->setText(ui::toQt(view.formation));
    m_main->setText(ui::toQt(view.mainCaption));
    QFont font = m_main->font();
    // mainPoints is converted by ui::screenPointSize before it reaches the font.
    font.setPointSizeF(ui::screenPointSize(view.mainPoints));
    m_main->setFont(font);
}
