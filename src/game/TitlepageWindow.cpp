/*
 * Shows the title page and starts a new game from the data path while the page is on screen.
 * fill() disables Continue and queues runSetup(), which calls NewGame. On success Continue is
 * enabled. On a squad file error setupFailed is emitted and Continue stays disabled.
 */
#include "game/TitlepageWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Game.h"
#include "game/NewGame.h"
#include "game/Pictures.h"
#include "game/SquadFile.h"
#include "game/Titlepage.h"
#include "ui/Pictures.h"

TitlepageWindow::TitlepageWindow(Game& game, Navigator& navigator, QString dataPath)
    : GameWindow(game, navigator, Screen::Titlepage, "Titlepage", QStringLiteral("Mudlarks 4.0")),
      m_dataPath(std::move(dataPath)) {
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAccessibleName(QStringLiteral("Mudlarks title picture"));
    // The picture is loaded once, in the constructor, and not on each fill.
    ui::showPicture(m_picture, m_dataPath, pictures::Title, QSize(640, 360));

    m_continue = new QPushButton(QStringLiteral("Continue"), this);
    m_continue->setObjectName(QStringLiteral("continue"));
    m_continue->setMinimumWidth(200);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_continue, 0, Qt::AlignHCenter);

    connect(m_continue, &QPushButton::clicked, this, [this] { go(pressTitleContinue(m_game)); });
}

void TitlepageWindow::fill() {
    m_continue->setText(QStringLiteral("Please Wait . . ."));
    m_continue->setEnabled(false);
    // Paint the title page first; the set-up runs as soon as the event loop is free.
    QMetaObject::invokeMethod(this, &TitlepageWindow::runSetup, Qt::QueuedConnection);
}

void TitlepageWindow::runSetup() {
    try {
        NewGame(m_game, m_dataPath.toStdString());
    } catch (const squadfile::Error& error) {
        // Returning here leaves the button disabled and reading "Please Wait . . .", so the coach
        // cannot go on into a game that was not set up.
        emit setupFailed(QString::fromLocal8Bit(error.what()));
        return;
    }
    m_continue->setText(QStringLiteral("Continue"));
    m_continue->setEnabled(true);
}
