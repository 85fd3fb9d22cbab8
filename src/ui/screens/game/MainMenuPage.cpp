#include "ui/screens/game/MainMenuPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/PictureFiles.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/widgets/Controls.h"

MainMenuPage::MainMenuPage(const PageContext& context)
    : Page(context, Screen::MainMenu, QStringLiteral("Main Menu")), m_menu(context.game) {
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("menuPicture"));
    m_picture->setMinimumSize(480, 270);

    QPushButton* theLads =
        ui::textButton(this, QStringLiteral("theLadsButton"), QStringLiteral("The Lads"), 220, 44);
    m_sundayMorning = ui::textButton(this, QStringLiteral("sundayMorningButton"),
                                     QStringLiteral("Sunday Morning"), 220, 44);
    QPushButton* tables = ui::textButton(this, QStringLiteral("leagueTablesButton"),
                                         QStringLiteral("League Tables"), 220, 44);
    QPushButton* trialists = ui::textButton(this, QStringLiteral("trialistsButton"),
                                            QStringLiteral("Trialists"), 220, 44);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(12);
    buttons->addWidget(theLads, 0, 0);
    buttons->addWidget(m_sundayMorning, 0, 1);
    buttons->addWidget(tables, 1, 0);
    buttons->addWidget(trialists, 1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(m_picture, 1);
    layout->addLayout(buttons);

    connect(theLads, &QPushButton::clicked, this, [this] { go(m_menu.pressTheLads()); });
    connect(m_sundayMorning, &QPushButton::clicked, this,
            [this] { go(m_menu.pressSundayMorning()); });
    connect(tables, &QPushButton::clicked, this, [this] { go(m_menu.pressLeagueTables()); });
    connect(trialists, &QPushButton::clicked, this, [this] { go(m_menu.pressTrialists()); });
}

void MainMenuPage::arrive() {
    m_menu.clearRefusal();
}

void MainMenuPage::refresh() {
    ui::showPicture(m_picture, dataPath(), pictures::Menu, QSize(480, 270));
    m_sundayMorning->setText(ui::toQt(m_menu.view().sundayMorning));
}
