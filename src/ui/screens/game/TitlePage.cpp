#include "ui/screens/game/TitlePage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "core/game/SquadFile.h"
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

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addWidget(m_continue, 0, Qt::AlignHCenter);

    setLeadingButton(m_continue);
    connect(m_continue, &QPushButton::clicked, this, [this] { go(m_title.pressContinue()); });
    refresh();
}

void TitlePage::beginNewGame() {
    m_title.awaitNewGame();
    refresh();
    // Draw the page first; the set-up runs as soon as the event loop is free.
    QMetaObject::invokeMethod(this, &TitlePage::runSetUp, Qt::QueuedConnection);
}

void TitlePage::runSetUp() {
    try {
        m_title.startNewGame(dataPath().toStdString());
    } catch (const squadfile::Error& error) {
        emit setupFailed(QString::fromLocal8Bit(error.what()));
        return;
    }
    refresh();
    if (isVisible()) {
        focusFirst();  // the coach can go in now
    }
}

void TitlePage::showView() {
    const TitleView view = m_title.view();
    m_continue->setText(ui::toQt(view.continueCaption));
    m_continue->setEnabled(view.continueEnabled);
}
