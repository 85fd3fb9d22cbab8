#include "ui/screens/game/TitlePage.h"

#include <QHBoxLayout>
#include <QLabel>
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

    m_continue = ui::textButton(this, QStringLiteral("continueButton"), QString(), 200);
    m_newSeason = ui::textButton(this, QStringLiteral("newSeasonButton"), QString(), 200);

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
    connect(m_continue, &QPushButton::clicked, this, [this] { go(m_title.pressContinue()); });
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
    m_title.awaitNewGame();
    refresh();
    whenDrawn([this, resumeAt] { m_title.offerKeptSeason(resumeAt, dataPath().toStdString()); });
}

void TitlePage::beginNewGame() {
    m_title.awaitNewGame();
    refresh();
    whenDrawn([this] {
        m_title.startNewGame(dataPath().toStdString());
        emit newSeasonReady();
    });
}

void TitlePage::whenDrawn(std::function<void()> step) {
    QMetaObject::invokeMethod(
        this,
        [this, step = std::move(step)] {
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
        },
        Qt::QueuedConnection);
}

void TitlePage::showView() {
    const TitleView view = m_title.view();
    m_continue->setText(ui::toQt(view.continueCaption));
    m_continue->setEnabled(view.continueEnabled);
    m_newSeason->setText(ui::toQt(view.newSeasonCaption));
    m_newSeason->setVisible(!view.newSeasonCaption.empty());
}
