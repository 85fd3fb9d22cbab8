/*
 * Lays out the main menu window: a picture above a two-by-two grid of buttons. Each button is
 * wired to a MainMenu press, and the result is passed to go(). fill() reloads the picture and
 * resets the menu each time the window is filled. apply() copies the match-day caption from the
 * MainMenu view onto its button.
 */
#include "game/MainMenuWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Game.h"
#include "game/Pictures.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"

MainMenuWindow::MainMenuWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Main, "Main", QStringLiteral("Main Menu")), m_menu(game) {
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setMinimumSize(480, 270);

    // Each button is created with the window as its parent, so Qt deletes it together with the
    // window.
    auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(220, 44);
        return button;
    };
    QPushButton* theLads = makeButton("Command1", QStringLiteral("The Lads"));
    m_sundayMorning = makeButton("Command2", QStringLiteral("Sunday Morning"));
    QPushButton* tables = makeButton("Command3", QStringLiteral("League Tables"));
    QPushButton* trialists = makeButton("Command4", QStringLiteral("Trialists"));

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
    connect(tables, &QPushButton::clicked, this, [this] { go(m_menu.pressLeagueTables()); });
    connect(trialists, &QPushButton::clicked, this, [this] { go(m_menu.pressTrialists()); });
    // apply() runs before go() so that the "Invalid Team Selection" caption is on the button when
    // the screen stays. The other three presses never change the caption and skip it.
    connect(m_sundayMorning, &QPushButton::clicked, this, [this] {
        const Next next = m_menu.pressSundayMorning();
        apply();
        go(next);
    });
}

void MainMenuWindow::fill() {
    ui::showPicture(m_picture, dataPath(), pictures::Menu, QSize(480, 270));
    // show() resets the caption, so a refusal from an earlier visit does not carry over.
    m_menu.show();
    apply();
}

void MainMenuWindow::apply() {
    m_sundayMorning->setText(ui::toQt(m_menu.view().sundayMorning));
}
