/*
 * Builds three trialist rows, each over a light-blue bar across four columns, with a picture Sign
 * button in a fifth column, then a memo line and Main Menu. A sign press runs pressSign, then
 * apply() so a refusal memo appears, then go(). fill() has the model rebuild its view, paints it
 * and grows the window; apply() reloads every picture each time.
 */
#include "squad/TrialistsWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Game.h"
#include "game/Pictures.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// Size of the prospects pictures; it also sets the minimum width of column 3.
const QSize kProspectsSize(100, 24);
// Size of the Sign picture; the 58-pixel row height leaves room around it.
const QSize kSignSize(48, 48);

}  // namespace

TrialistsWindow::TrialistsWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Trialist, "Trialist", QStringLiteral("Sign a Trialist")),
      m_trialists(game) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(8);

    // Headings for the four columns under the bar; the Sign column's heading is made separately
    // and has no object name.
    const struct {
        const char* name;
        const char* caption;
    } headings[] = {{"PromptName", "Trialist"},
                    {"PromptAge", "Age"},
                    {"PromptPos0", "Position"},
                    {"ProspectsPrompt", "Prospects"}};
    for (int c = 0; c < 4; ++c) {
        auto* heading = new QLabel(QString::fromLatin1(headings[c].caption), this);
        heading->setObjectName(QString::fromLatin1(headings[c].name));
        heading->setFont(ui::headingFont(11));
        heading->setContentsMargins(10, 0, 10, 2);
        // Only the Prospects heading is centred, to match the centred pictures below it.
        grid->addWidget(heading, 0, c, c == 3 ? Qt::AlignCenter : Qt::Alignment());
    }
    auto* signHeading = new QLabel(QStringLiteral("Sign"), this);
    signHeading->setFont(ui::headingFont(11));
    signHeading->setAlignment(Qt::AlignCenter);
    grid->addWidget(signHeading, 0, 4);

    for (int r = 1; r <= 3; ++r) {
        // The light-blue bar lies behind the row's texts and picture.
        auto* bar = new QLabel(this);
        bar->setObjectName(ui::indexedName("Label", r));
        ui::setBackground(bar, colours::LightBlue);
        // The bar spans columns 0 to 3 and leaves the Sign column uncovered; created first, it is
        // painted beneath the row's texts.
        grid->addWidget(bar, r, 0, 1, 4);

        Row& row = m_rows[r];
        // Creates one text cell in this row, named with the row number r.
        auto text = [this, grid, r](const char* name, int column, int width) {
            auto* label = new QLabel(this);
            label->setObjectName(ui::indexedName(name, r));
            label->setContentsMargins(10, 0, 10, 0);
            label->setMinimumWidth(width);
            grid->addWidget(label, r, column);
            return label;
        };
        row.name = text("TransName", 0, 220);
        row.age = text("TransAge", 1, 56);
        row.position = text("TransPos", 2, 130);
        row.prospects = new QLabel(this);
        row.prospects->setObjectName(ui::indexedName("Prospects", r));
        grid->addWidget(row.prospects, r, 3, Qt::AlignCenter);

        row.sign = new QPushButton(this);
        row.sign->setObjectName(ui::indexedName("Sign", r));
        row.sign->setProperty("picture", true);
        row.sign->setCursor(Qt::PointingHandCursor);
        grid->addWidget(row.sign, r, 4, Qt::AlignCenter);
        grid->setRowMinimumHeight(r, 58);
        // apply() runs before go() so the memo from a refused signing is on screen when the screen
        // stays.
        connect(row.sign, &QPushButton::clicked, this, [this, r] {
            const Next next = m_trialists.pressSign(r);
            apply();
            go(next);
        });
    }
    grid->setColumnMinimumWidth(3, kProspectsSize.width() + 24);
    grid->setColumnMinimumWidth(4, 80);
    grid->setColumnStretch(0, 1);

    m_memo = new QLabel(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setAlignment(Qt::AlignCenter);
    m_memo->setMinimumHeight(28);
    // Shown in bold red; when the view's memo is empty the line is blank but keeps its height.
    m_memo->setStyleSheet(QStringLiteral("color: #a8321e; font-weight: bold;"));

    auto* mainMenu = new QPushButton(QStringLiteral("Main Menu"), this);
    mainMenu->setObjectName(QStringLiteral("Command1"));
    mainMenu->setMinimumSize(170, 40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(grid);
    layout->addWidget(m_memo);
    layout->addStretch(1);
    layout->addWidget(mainMenu, 0, Qt::AlignHCenter);

    connect(mainMenu, &QPushButton::clicked, this, [this] { go(m_trialists.pressMainMenu()); });
}

void TrialistsWindow::fill() {
    m_trialists.show();
    apply();
    // Grow to fit a longer name rather than cut it off.
    resize(size().expandedTo(sizeHint()));
}

void TrialistsWindow::apply() {
    const TrialistsView& view = m_trialists.view();
    for (int r = 1; r <= 3; ++r) {
        const TrialistRowView& rowView = view.rows[r];
        Row& row = m_rows[r];
        row.name->setText(ui::toQt(rowView.name));
        row.age->setText(ui::toQt(rowView.age));
        row.position->setText(ui::toQt(rowView.position));
        // Each row's prospects picture is loaded from the file name in its view.
        ui::showPicture(row.prospects, dataPath(), rowView.prospects, kProspectsSize);
        row.prospects->setAccessibleName(QStringLiteral("Prospects"));
        // Every row shows the same Sign picture; only the hint, which names the trialist, tells
        // them apart.
        ui::showPicture(row.sign, dataPath(), pictures::Sign, kSignSize);
        row.sign->setAccessibleName(ui::toQt(rowView.signHint));
        row.sign->setToolTip(ui::toQt(rowView.signHint));
    }
    m_memo->setText(ui::toQt(view.memo));
}
