/*
 * Builds one combo box per instruction from TeamTalk's view at construction and places it by the
 * list's row and side. A change of index calls choose(); apply() sets the indices from the view
 * with signals blocked, so repainting never comes back as a choice. fill() runs show() and then
 * apply(); Default changes the view and repaints before navigating.
 */
#include "squad/TeamTalkWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "game/Game.h"
#include "ui/QtText.h"
#include "ui/Style.h"

TeamTalkWindow::TeamTalkWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::TeamTalk, "TeamTalk", QStringLiteral("Team Talk")),
      m_talk(game) {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("card"));
    card->setStyleSheet(
        QStringLiteral("QFrame#card { background-color: white; border: 1px solid #c9c2ad; "
                       "border-radius: 10px; }"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(22, 18, 22, 18);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(6);

    for (int i = 0; i < kTalkLists; ++i) {
        // Only the fixed parts of the lists are read here; the coach's picks arrive later through
        // fill().
        const TalkList& list = m_talk.view().lists[i];
        auto* heading = new QLabel(ui::toQt(list.heading), card);
        heading->setObjectName(ui::toQt(list.headingName));
        heading->setFont(ui::headingFont(12));
        auto* box = new QComboBox(card);
        box->setObjectName(ui::toQt(list.listName));
        box->setAccessibleName(ui::toQt(list.heading));
        box->setMinimumWidth(230);
        for (const std::string& phrase : list.phrases) {
            box->addItem(ui::toQt(phrase));
        }
        m_lists[i] = box;
        // Each instruction takes a heading row, its list and a little air below it.
        grid->addWidget(heading, list.row * 3, list.side);
        grid->addWidget(box, list.row * 3 + 1, list.side);
        grid->setRowMinimumHeight(list.row * 3 + 2, 12);
        // Connected after the items are added, so the index change caused by adding the first item
        // does not call choose().
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, i](int index) { m_talk.choose(i, index); });
    }

    auto* formationPrompt = new QLabel(QStringLiteral("Formation:"), this);
    formationPrompt->setObjectName(QStringLiteral("formationprompt"));
    formationPrompt->setFont(ui::headingFont(12));
    m_formation = new QLabel(this);
    m_formation->setObjectName(QStringLiteral("Formation"));
    QFont formationFont = m_formation->font();
    formationFont.setPointSizeF(12);
    m_formation->setFont(formationFont);
    auto* formation = new QHBoxLayout;
    formation->setSpacing(8);
    formation->addStretch(1);
    formation->addWidget(formationPrompt);
    formation->addWidget(m_formation);
    formation->addStretch(1);

    auto* defaults = new QPushButton(QStringLiteral("Default"), this);
    defaults->setObjectName(QStringLiteral("DefaultB"));
    auto* goBack = new QPushButton(QStringLiteral("Continue"), this);
    goBack->setObjectName(QStringLiteral("Goback"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    for (QPushButton* button : {defaults, goBack}) {
        button->setMinimumSize(170, 40);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(14);
    layout->addWidget(card);
    layout->addLayout(formation);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // pressDefault keeps this screen, so apply() shows the reset lists before go().
    connect(defaults, &QPushButton::clicked, this, [this] {
        const Next next = m_talk.pressDefault();
        apply();
        go(next);
    });
    connect(goBack, &QPushButton::clicked, this, [this] { go(m_talk.pressContinue()); });
}

void TeamTalkWindow::fill() {
    m_talk.show();
    apply();
}

void TeamTalkWindow::apply() {
    const TeamTalkView& view = m_talk.view();
    for (int i = 0; i < kTalkLists; ++i) {
        // Without the blocker, setting the index would call choose() again with the value just
        // read from the state.
        const QSignalBlocker quiet(m_lists[i]);
        m_lists[i]->setCurrentIndex(view.lists[i].chosen);
    }
    m_formation->setText(ui::toQt(view.formation));
}
