/*
 * Builds the team talk page: a card with one heading and combo box for each instruction, placed by
 * kPlacements, a formation line, and Default and Continue buttons. The constructor fills each list
 * from m_talk's view once. After that, each change the user makes goes to m_talk.choose. showView
 * sets each list's current index from the view with signals blocked, so the change does not echo
 * back into choose. Both buttons pass their press result to go().
 */
#include "ui/screens/squad/TeamTalkPage.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"

namespace {

// Where each instruction stands on the card, and what its controls are called.
struct Placement {
    // Row on the card, 0 to 2; each card row takes three grid rows.
    int row;
    int side;  // 0 left, 1 right
    const char* name;
};

// Entries follow the Instruction order, so index i matches view.lists[i] and m_lists[i]. The
// placements do not follow that order: Marking, the third, sits bottom right.
constexpr Placement kPlacements[kTalkInstructions] = {
    {0, 0, "tackling"},  // Instruction::Tackling
    {0, 1, "passing"},   // Instruction::Passing
    {2, 1, "marking"},   // Instruction::Marking
    {2, 0, "shooting"},  // Instruction::Shooting
    {1, 0, "style"},     // Instruction::Style
    {1, 1, "tempo"},     // Instruction::Tempo
};

}  // namespace

TeamTalkPage::TeamTalkPage(const PageContext& context)
    : Page(context, Screen::TeamTalk, QStringLiteral("Team Talk")), m_talk(context.game) {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    ui::setLook(card, "card");
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(22, 18, 22, 18);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(6);

    // The phrases are read only once; afterwards only each list's chosen index changes.
    const TeamTalkView view = m_talk.view();
    for (int i = 0; i < kTalkInstructions; ++i) {
        const TalkList& list = view.lists[static_cast<std::size_t>(i)];
        const Placement& place = kPlacements[i];
        const QString name = QString::fromLatin1(place.name);
        QLabel* heading =
            ui::plainLabel(card, name + QStringLiteral("Heading"), ui::toQt(list.heading));
        heading->setFont(ui::headingFont(12));
        auto* box = new QComboBox(card);
        box->setObjectName(name + QStringLiteral("List"));
        box->setAccessibleName(ui::toQt(list.heading));
        heading->setBuddy(box);  // on Linux a screen reader names the list by its label
        box->setMinimumWidth(230);
        for (const std::string& phrase : list.phrases) {
            box->addItem(ui::toQt(phrase));
        }
        m_lists[static_cast<std::size_t>(i)] = box;
        // Each instruction takes a heading row, its list and a little air below it.
        grid->addWidget(heading, place.row * 3, place.side);
        grid->addWidget(box, place.row * 3 + 1, place.side);
        grid->setRowMinimumHeight(place.row * 3 + 2, 12);
        // The connection is made after the items are added, so the first addItem's move to index 0
        // does not reach m_talk.choose. i is captured so each list records under its own
        // instruction.
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, i](int index) { m_talk.choose(i, index); });
    }

    QLabel* formationPrompt =
        ui::plainLabel(this, QStringLiteral("formationPrompt"), QStringLiteral("Formation:"));
    formationPrompt->setFont(ui::headingFont(12));
    m_formation = ui::plainLabel(this, QStringLiteral("formation"));
    QFont formationFont = m_formation->font();
    formationFont.setPointSizeF(12);
    m_formation->setFont(formationFont);
    auto* formation = new QHBoxLayout;
    formation->setSpacing(8);
    formation->addStretch(1);
    formation->addWidget(formationPrompt);
    formation->addWidget(m_formation);
    formation->addStretch(1);

    // Both buttons are 170 pixels wide and centred between stretches.
    QPushButton* defaults =
        ui::textButton(this, QStringLiteral("defaultButton"), QStringLiteral("Default"), 170);
    QPushButton* cont =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"), 170);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(defaults);
    buttons->addWidget(cont);
    buttons->addStretch(1);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(card);
    layout->addLayout(formation);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setLeadingButton(cont);
    setBackButton(cont);
    connect(defaults, &QPushButton::clicked, this, [this] { go(m_talk.pressDefault()); });
    connect(cont, &QPushButton::clicked, this, [this] { go(m_talk.pressContinue()); });
}

void TeamTalkPage::showView() {
    const TeamTalkView view = m_talk.view();
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        // Blocks signals for this list only during one iteration. Without it, setCurrentIndex
        // would call m_talk.choose with the value the view already holds.
        const QSignalBlocker quiet(m_lists[i]);
        m_lists[i]->setCurrentIndex(view.lists[i].chosen);
    }
    m_formation->setText(ui::toQt(view.formation));
}
