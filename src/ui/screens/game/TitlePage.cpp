#include "ui/screens/game/TitlePage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <utility>

#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "core/game/SquadFile.h"
#include "ui/Dialogs.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Picture.h"

TitlePage::TitlePage(const PageContext& context)
    : Page(context, Screen::TitlePage, QString()), m_title(context.game) {
    setWindowTitle(ui::toQt(m_title.view().caption));
    m_picture = new Picture(this, QStringLiteral("titlePicture"), QSize(480, 270), QSize(800, 450));
    m_picture->setAccessibleName(QStringLiteral("Mudlarks title picture"));
    m_picture->setFile(ui::picturePath(dataPath(), pictures::Title));
    m_picture->readAhead();  // while the window is made
    m_picture->letGoOnceDrawn();

    m_continue = ui::textButton(this, QStringLiteral("continueButton"), QString(), 200);
    m_newSeason = ui::textButton(this, QStringLiteral("newSeasonButton"), QString(), 200);
    m_continue->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addStretch(1);
    buttons->addWidget(m_continue);
    buttons->addWidget(m_newSeason);
    buttons->addStretch(1);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(buttons);

    setLeadingButton(m_continue);
    connect(m_continue, &QPushButton::clicked, this, [this] {
        m_newSeasonShown = true;  // from here on the pages keep the season
        go(m_title.pressContinue());
    });
    connect(m_newSeason, &QPushButton::clicked, this, [this] {
        const TitleView view = m_title.view();
        if (m_dialogs.confirm({ui::toQt(view.newSeasonQuestion), ui::toQt(view.newSeasonCaption),
                               QStringLiteral("Cancel")})) {
            beginNewGame();
        }
    });
    refresh();
}

void TitlePage::offerKeptSeason(Screen resumeAt) {
    startWhenDrawn(
        [this, resumeAt] { m_title.offerKeptSeason(resumeAt, dataPath().toStdString()); });
}

void TitlePage::beginNewGame() {
    startWhenDrawn([this] {
        m_title.startNewGame(dataPath().toStdString());
        if (isVisible()) {
            m_newSeasonShown = false;  // said once "Continue" is on the screen
        } else {
            emit newSeasonReady();
        }
    });
}

void TitlePage::startWhenDrawn(std::function<void()> step) {
    m_title.awaitNewGame();
    refresh();
    whenDrawn([this, step = std::move(step)] {
        try {
            step();
        } catch (const squadfile::Error& error) {
            emit setupFailed(QString::fromLocal8Bit(error.what()));
            return;
        }
        refresh();
        if (isVisible()) {
            focusFirst();  // the coach can go in now
        }
    });
}

void TitlePage::whenDrawn(std::function<void()> step) {
    // Hidden, the page is never drawn; drawn already, there is nothing to wait for.
    if (!isVisible() || m_waitingDrawn) {
        runSoon(std::move(step));
        return;
    }
    m_pending = std::move(step);
    // A window that is never shown on the screen (minimised at start) is never drawn:
    // the set-up goes ahead all the same after a moment.
    QTimer::singleShot(1000, this, [this] {
        if (m_pending) {
            runSoon(std::exchange(m_pending, nullptr));
        }
    });
}

void TitlePage::runSoon(std::function<void()> step) {
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

bool TitlePage::eventFilter(QObject* watched, QEvent* event) {
    // The button is drawn whenever what it says changes, so its drawing is the sign
    // that "Please Wait . . ." is on the screen. What follows runs after the frame.
    if (watched != m_continue || event->type() != QEvent::Paint) {
        return Page::eventFilter(watched, event);
    }
    if (m_continue->isEnabled() && !m_readyDrawn) {
        m_readyDrawn = true;
        QMetaObject::invokeMethod(this, &TitlePage::readyDrawn, Qt::QueuedConnection);
    }
    if (m_continue->isEnabled() && !m_newSeasonShown) {
        QMetaObject::invokeMethod(this, &TitlePage::announceNewSeason, Qt::QueuedConnection);
    }
    if (!m_continue->isEnabled()) {
        m_waitingDrawn = true;
        if (m_pending) {
            runSoon(std::exchange(m_pending, nullptr));
        }
    }
    return false;
}

void TitlePage::hideEvent(QHideEvent* event) {
    Page::hideEvent(event);
    // A window never drawn (minimised at start) still gets its icon once the coach goes in.
    if (!m_readyDrawn && window()->isVisible()) {
        m_readyDrawn = true;
        emit readyDrawn();
    }
}

void TitlePage::announceNewSeason() {
    if (!m_newSeasonShown) {
        m_newSeasonShown = true;
        emit newSeasonReady();
    }
}

void TitlePage::showView() {
    const TitleView view = m_title.view();
    m_continue->setText(ui::toQt(view.continueCaption));
    m_continue->setEnabled(view.continueEnabled);
    m_waitingDrawn = m_waitingDrawn && !view.continueEnabled;
    m_newSeason->setText(ui::toQt(view.newSeasonCaption));
    m_newSeason->setVisible(!view.newSeasonCaption.empty());
}
