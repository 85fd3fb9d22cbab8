/*
 * Lists this week's trialist offers in a BandedGrid, each row with a name, age, position,
 * prospects picture and sign button, and puts a memo line below. Each sign button passes
 * m_trialists.pressSign(r) to go(), and Main Menu passes pressMainMenu. arrive drops any refusal
 * m_trialists holds. showView copies the view's rows and memo into the widgets.
 */
#include "ui/screens/squad/TrialistsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/game/PictureFiles.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/Controls.h"

namespace {

// The prospects column is 24 pixels wider than this picture.
const QSize kProspectsSize(100, 24);
// The sign picture size; it sets the row height below.
const QSize kSignSize(48, 48);

enum Column { Name = 1, Age, Position, Prospects, Sign };

}  // namespace

TrialistsPage::TrialistsPage(const PageContext& context)
    : Page(context, Screen::Trialists, QStringLiteral("Sign a Trialist")),
      m_trialists(context.game) {
    m_grid = new BandedGrid(
        this,
        {{QStringLiteral("Trialist"), QStringLiteral("name"), Qt::AlignLeft, 220, true},
         {QStringLiteral("Age"), QStringLiteral("age"), Qt::AlignLeft, 56},
         {QStringLiteral("Position"), QStringLiteral("position"), Qt::AlignLeft, 130},
         {QStringLiteral("Prospects"), QStringLiteral("prospects"), Qt::AlignCenter,
          kProspectsSize.width() + 24, false, false, true},
         {QStringLiteral("Sign"), QStringLiteral("signButton"), Qt::AlignCenter, 80, false, false,
          true}},
        kTrialistOffers);
    m_grid->setObjectName(QStringLiteral("trialists"));
    m_grid->setHeadingFont(ui::headingFont(11));
    // 58 pixels, so the 48-pixel sign picture fits with room to spare.
    m_grid->setRowMinimumHeight(58);
    for (int r = 1; r <= kTrialistOffers; ++r) {
        m_prospects[r] = new QLabel(this);
        m_prospects[r]->setObjectName(ui::indexedName(QStringLiteral("prospects"), r));
        m_grid->setWidget(r, Prospects, m_prospects[r]);
        m_sign[r] = ui::pictureButton(this, ui::indexedName(QStringLiteral("signButton"), r));
        m_grid->setWidget(r, Sign, m_sign[r]);
        m_grid->setRole(r, RowRole::Listed);
        // r is captured by value, so each button signs its own trialist.
        connect(m_sign[r], &QPushButton::clicked, this,
                [this, r] { go(m_trialists.pressSign(r)); });
    }

    // The memo is set anew on each showView; its minimum height keeps the grid from shifting when
    // the memo is empty.
    m_memo = ui::plainLabel(this, QStringLiteral("memo"));
    m_memo->setAlignment(Qt::AlignCenter);
    m_memo->setMinimumHeight(28);
    ui::setLook(m_memo, "refusal");

    QPushButton* mainMenu =
        ui::textButton(this, QStringLiteral("mainMenuButton"), QStringLiteral("Main Menu"), 170);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_memo);
    layout->addStretch(1);
    layout->addWidget(mainMenu, 0, Qt::AlignHCenter);

    setLeadingButton(mainMenu);
    setBackButton(mainMenu);
    connect(mainMenu, &QPushButton::clicked, this, [this] { go(m_trialists.pressMainMenu()); });
}

// Drops any refusal held from an earlier visit before the page is shown again.
void TrialistsPage::arrive() {
    m_trialists.clearRefusal();
}

void TrialistsPage::showView() {
    const TrialistsView view = m_trialists.view();
    for (int r = 1; r <= kTrialistOffers; ++r) {
        const TrialistRowView& row = view.rows[r];
        m_grid->setText(r, Name, row.name);
        m_grid->setText(r, Age, row.age);
        m_grid->setText(r, Position, row.position);
        ui::showPicture(m_prospects[r], dataPath(), row.prospects, kProspectsSize);
        m_prospects[r]->setAccessibleName(ui::toQt(row.name + ": " + row.prospectsSpoken));
        ui::showPicture(m_sign[r], dataPath(), pictures::Sign, kSignSize);
        ui::describe(m_sign[r], ui::toQt(row.signHint));
    }
    m_memo->setText(ui::toQt(view.memo));
}
