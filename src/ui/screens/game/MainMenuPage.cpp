/*
 * Builds the main menu page: a picture over a two-by-two grid of buttons. Each click asks the
 * MainMenu model for the next screen and passes it to go(). The model holds the page's state.
 * arrive() clears its refusal on each visit, and showView() copies its view onto the only button
 * whose caption changes.
 */
#include "ui/screens/game/MainMenuPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/PictureFiles.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Picture.h"

MainMenuPage::MainMenuPage(const PageContext& context)
    : Page(context, Screen::MainMenu, QStringLiteral("Main Menu")), m_menu(context.game) {
    m_picture = new Picture(this, QStringLiteral("menuPicture"), QSize(480, 270), QSize(800, 450));
    m_picture->setAccessibleName(QStringLiteral("The clubhouse, with the coach and his clipboard"));
    m_picture->setFile(ui::picturePath(dataPath(), pictures::Menu));
    m_picture->letGoOnceDrawn();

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
    // Row 0 holds The Lads and Sunday Morning; row 1 holds League Tables and Trialists.
    buttons->addWidget(theLads, 0, 0);
    buttons->addWidget(m_sundayMorning, 0, 1);
    buttons->addWidget(tables, 1, 0);
    buttons->addWidget(trialists, 1, 1);

    QVBoxLayout* layout = ui::pageLayout(this);
    // Stretch factor 1 gives the picture all spare height, so the buttons keep their fixed size.
    layout->addWidget(m_picture, 1);
    layout->addLayout(buttons);

    setLeadingButton(m_sundayMorning);
    // Each lambda uses the page as its connection context, so the connection ends with the page.
    connect(theLads, &QPushButton::clicked, this, [this] { go(m_menu.pressTheLads()); });
    connect(m_sundayMorning, &QPushButton::clicked, this,
            [this] { go(m_menu.pressSundayMorning()); });
    connect(tables, &QPushButton::clicked, this, [this] { go(m_menu.pressLeagueTables()); });
    connect(trialists, &QPushButton::clicked, this, [this] { go(m_menu.pressTrialists()); });
}

void MainMenuPage::arrive() {
    m_menu.clearRefusal();
}

void MainMenuPage::showView() {
    // Only this caption comes from the view; the other three buttons keep the texts set at
    // construction.
    m_sundayMorning->setText(ui::toQt(m_menu.view().sundayMorning));
}
