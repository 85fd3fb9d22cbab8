/*
 * Builds the opposition squad page. On the left, a title sits over a banded grid with one row per
 * squad member and five columns; on the right, the home and away strip pictures stand one above
 * the other, each with a caption. A Continue button serves as both the leading button and the back
 * button. showView copies each row of the OppositionSquad view into the grid, including the row's
 * band role, and loads both strip pictures at 96 by 96.
 */
#include "ui/screens/prematch/OppositionSquadPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

const QSize kStrip(96, 96);

// Columns are numbered from 1, the same way setText indexes them below.
enum Column { Name = 1, Age, Position, Played, Scored };

// A strip's picture with its caption under it.
QVBoxLayout* strip(QWidget* parent, const QString& name, const QString& caption, QLabel*& image) {
    // The new label is written through the reference, so the caller's member, such as m_homeStrip,
    // points at the picture once this returns.
    image = new QLabel(parent);
    image->setObjectName(name);
    // The accessible name is built from the lower-cased caption, so "Home Strip" gives "Picture of
    // the home strip".
    image->setAccessibleName(QStringLiteral("Picture of the ") + caption.toLower());
    // The returned layout has no parent. The caller must add it with addLayout, which takes it
    // over.
    auto* box = new QVBoxLayout;
    box->setSpacing(4);
    box->addWidget(image, 0, Qt::AlignHCenter);
    QLabel* label = ui::plainLabel(parent, name + QStringLiteral("Caption"), caption);
    label->setAlignment(Qt::AlignCenter);
    box->addWidget(label);
    return box;
}

}  // namespace

OppositionSquadPage::OppositionSquadPage(const PageContext& context)
    : Page(context, Screen::OppositionSquad, QStringLiteral("Squad Info")), m_squad(context.game) {
    m_grid = new BandedGrid(
        this,
        {{QStringLiteral("Player"), QStringLiteral("name"), Qt::AlignLeft, 0, true},
         {QStringLiteral("Age"), QStringLiteral("age"), Qt::AlignHCenter},
         {QStringLiteral("Position"), QStringLiteral("position"), Qt::AlignLeft, 0, true},
         {QStringLiteral("Plyd"), QStringLiteral("played"), Qt::AlignHCenter},
         {QStringLiteral("Scrd"), QStringLiteral("scored"), Qt::AlignHCenter}},
        kSquadSize);
    m_grid->setObjectName(QStringLiteral("opposition"));

    auto* strips = new QVBoxLayout;
    strips->setSpacing(18);
    strips->addLayout(
        strip(this, QStringLiteral("homeStrip"), QStringLiteral("Home Strip"), m_homeStrip));
    strips->addLayout(
        strip(this, QStringLiteral("awayStrip"), QStringLiteral("Away Strip"), m_awayStrip));
    // The stretch keeps both strips at the top of the column.
    strips->addStretch(1);

    QLabel* title = ui::plainLabel(this, QStringLiteral("title"), QStringLiteral("Squad Info"));
    title->setFont(ui::headingFont(ui::screenPointSize(13)));

    auto* squad = new QVBoxLayout;
    squad->setSpacing(14);
    squad->addWidget(title);
    squad->addWidget(m_grid);
    squad->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    // Only the squad column stretches, so the strips column keeps its natural width.
    body->addLayout(squad, 1);
    body->addLayout(strips);

    QPushButton* cont =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(cont, 0, Qt::AlignRight);

    setLeadingButton(cont);
    setBackButton(cont);
    connect(cont, &QPushButton::clicked, this, [this] { go(m_squad.pressContinue()); });
}

void OppositionSquadPage::showView() {
    const OppositionSquadView view = m_squad.view();
    // Rows run from 1 to kSquadSize, matching both the grid's rows and view.rows.
    for (int k = 1; k <= kSquadSize; ++k) {
        const OppositionRow& row = view.rows[k];
        m_grid->setText(k, Name, row.name);
        m_grid->setText(k, Age, row.age);
        m_grid->setText(k, Position, row.position);
        m_grid->setText(k, Played, row.played);
        m_grid->setText(k, Scored, row.scored);
        m_grid->setRole(k, row.role);
    }
    ui::showPicture(m_homeStrip, dataPath(), view.homeStrip, kStrip);
    ui::showPicture(m_awayStrip, dataPath(), view.awayStrip, kStrip);
}
