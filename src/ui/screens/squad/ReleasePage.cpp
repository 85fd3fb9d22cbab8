/*
 * Builds the release screen: a signing heading, a grid with one row per squad slot, a memo line
 * and a Cancel button. Each row has a release picture button on its left and an injury mark on its
 * right. Clicking a release button first asks the Release model for a question. An empty question
 * goes straight to pressRelease; otherwise a confirm dialog must return true before it does.
 * arrive clears the model's refusal. showView refreshes every row, shows the injury mark only for
 * unavailable lads, and updates each button's hint, the heading and the memo.
 */
#include "ui/screens/squad/ReleasePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/PictureFiles.h"
#include "ui/Dialogs.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

const QSize kReleaseSize(24, 24);
const QSize kInjurySize(24, 24);

// Columns are numbered from 1, so the release button is column 1 and the injury mark is column 7.
enum Column { ReleaseButton = 1, Name, Age, Position, Played, Scored, Injury };

}  // namespace

ReleasePage::ReleasePage(const PageContext& context)
    : Page(context, Screen::Release, QStringLiteral("Select a Player to Release")),
      m_release(context.game) {
    m_grid = new BandedGrid(
        this,
        {{QString(), QStringLiteral("releaseButton"), Qt::AlignCenter, 46, false, false, true},
         {QStringLiteral("Player"), QStringLiteral("name"), Qt::AlignLeft, 220, true},
         {QStringLiteral("Age"), QStringLiteral("age"), Qt::AlignLeft, 50},
         {QStringLiteral("Position"), QStringLiteral("position"), Qt::AlignLeft, 130},
         {QStringLiteral("Plyd"), QStringLiteral("played"), Qt::AlignCenter, 56},
         {QStringLiteral("Scrd"), QStringLiteral("scored"), Qt::AlignCenter, 56},
         // The injury marks come and go without moving the rest of the row.
         {QString(), QStringLiteral("injury"), Qt::AlignCenter, 36, false, false, true}},
        kSquadSize);
    m_grid->setObjectName(QStringLiteral("squad"));
    m_grid->setHeadingFont(ui::headingFont(11));
    m_grid->setRowMinimumHeight(28);
    // The buttons and injury labels are stored by slot number, the same 1-based index the grid
    // rows and view.rows use.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        m_releaseButtons[slot] =
            ui::pictureButton(this, ui::indexedName(QStringLiteral("releaseButton"), slot));
        m_grid->setWidget(slot, ReleaseButton, m_releaseButtons[slot]);
        m_injury[slot] = new QLabel(this);
        m_injury[slot]->setObjectName(ui::indexedName(QStringLiteral("injury"), slot));
        m_injury[slot]->setAccessibleName(QStringLiteral("Cannot play this week"));
        m_injury[slot]->setToolTip(QStringLiteral("Cannot play this week"));
        m_grid->setWidget(slot, Injury, m_injury[slot]);
        // The lambda captures slot by value, so each button passes its own slot to question and
        // pressRelease.
        connect(m_releaseButtons[slot], &QPushButton::clicked, this, [this, slot] {
            // A lad who cannot be released is refused at once; any other goes only
            // once the coach has said yes.
            const std::string question = m_release.question(slot);
            // The || stops early when the question is empty, so the dialog is only shown when
            // there is a question to ask.
            if (question.empty() ||
                m_dialogs.confirm(
                    {ui::toQt(question), QStringLiteral("Release"), QStringLiteral("Cancel")})) {
                // The same call serves both cases: a lad released without a question, and one
                // released after the coach confirms.
                go(m_release.pressRelease(slot));
            }
        });
    }

    m_signing = ui::plainLabel(this, QStringLiteral("signing"));
    m_signing->setFont(ui::headingFont(13));
    m_signing->setAlignment(Qt::AlignCenter);

    m_memo = ui::plainLabel(this, QStringLiteral("memo"));
    m_memo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui::setLook(m_memo, "refusal");

    QPushButton* cancel =
        ui::textButton(this, QStringLiteral("cancelButton"), QStringLiteral("Cancel"), 170);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_memo, 1);
    bottom->addWidget(cancel);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(m_signing);
    layout->addWidget(m_grid);
    layout->addStretch(1);
    layout->addLayout(bottom);

    setLeadingButton(cancel);
    setBackButton(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { go(m_release.pressCancel()); });
}

void ReleasePage::arrive() {
    // Clearing the refusal each time the page is reached stops a refusal from an earlier visit
    // from showing again.
    m_release.clearRefusal();
}

void ReleasePage::showView() {
    const ReleaseView view = m_release.view();
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const ReleaseRowView& row = view.rows[slot];
        m_grid->setText(slot, Name, row.name);
        m_grid->setText(slot, Age, row.age);
        m_grid->setText(slot, Position, row.position);
        m_grid->setText(slot, Played, row.played);
        m_grid->setText(slot, Scored, row.scored);
        m_grid->setRole(slot, row.role);
        // The mark's picture is loaded for every row, and the row's unavailable flag alone decides
        // whether it is seen.
        ui::showPicture(m_injury[slot], dataPath(), pictures::Injury, kInjurySize);
        m_injury[slot]->setVisible(row.unavailable);
        ui::showPicture(m_releaseButtons[slot], dataPath(), pictures::Release, kReleaseSize);
        // Each button's hint is replaced with the row's releaseHint on every show.
        ui::describe(m_releaseButtons[slot], ui::toQt(row.releaseHint));
    }
    m_signing->setText(ui::toQt(view.signing));
    m_memo->setText(ui::toQt(view.memo));
}
