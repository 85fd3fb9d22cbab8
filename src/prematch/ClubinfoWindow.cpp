/*
 * Shows the Clubinfo view: a five-column squad table, with headings in row 0 and player k in row
 * k, and the home and away strip pictures stacked to its right. fill() has the model rebuild its
 * view. apply() copies each row's five texts and background colour and loads both strip pictures.
 * Continue goes through the model and then navigates.
 */
#include "prematch/ClubinfoWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/GameState.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

const QSize kStrip(96, 96);

// Describes one table column: heading text, the heading's object name, the stem that indexedName
// numbers for each cell, and the alignment shared by heading and cells.
struct Column {
    const char* heading;
    const char* headingName;
    const char* cellName;
    Qt::Alignment alignment;
};

// The order here must match texts[] in apply() and the column index into m_cells; reorder all
// three together.
const Column kColumns[5] = {
    {"Player", "NamePrompt", "OppName", Qt::AlignLeft},
    {"Age", "AgePrompt", "OppAge", Qt::AlignHCenter},
    {"Position", "PosPrompt", "OppPos", Qt::AlignLeft},
    {"Plyd", "PlydPrompt", "OppPld", Qt::AlignHCenter},
    {"Scrd", "ScrdPrompt", "OppScrd", Qt::AlignHCenter},
};

QLabel* makeCell(QWidget* parent, const QString& name, Qt::Alignment alignment) {
    auto* cell = new QLabel(parent);
    cell->setObjectName(name);
    cell->setTextFormat(Qt::PlainText);
    // Vertical centring is added to every cell so text lines up across a row.
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setContentsMargins(6, 4, 10, 4);
    return cell;
}

}  // namespace

ClubinfoWindow::ClubinfoWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Clubinfo, "Clubinfo", QStringLiteral("Squad Info")),
      m_squad(game) {
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(0);
    table->setVerticalSpacing(2);
    for (int column = 0; column < 5; ++column) {
        const Column& c = kColumns[column];
        QLabel* heading = makeCell(this, QString::fromLatin1(c.headingName), c.alignment);
        heading->setText(QString::fromLatin1(c.heading));
        heading->setFont(ui::headingFont(ui::screenPointSize(8)));
        table->addWidget(heading, 0, column);
        // The loops build the table column by column, yet each label is stored at
        // m_cells[k][column], the same row and column it takes in the grid.
        for (int k = 1; k <= kSquadSize; ++k) {
            QLabel* cell = makeCell(this, ui::indexedName(c.cellName, k), c.alignment);
            m_cells[k][column] = cell;
            table->addWidget(cell, k, column);
        }
    }
    // Only the name and position columns stretch; age and the two figure columns stay narrow.
    table->setColumnStretch(0, 4);
    table->setColumnStretch(2, 3);

    // Creates a strip picture and its caption, hands the picture label back through the reference
    // so apply() can fill it, and returns the pair as one layout. The accessible name reads, for
    // example, "Picture of the home strip".
    auto makeStrip = [this](const char* imageName, const char* captionName, const QString& caption,
                            QLabel*& image) {
        image = new QLabel(this);
        image->setObjectName(QString::fromLatin1(imageName));
        image->setAccessibleName(QStringLiteral("Picture of the ") + caption.toLower());
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(captionName));
        label->setAlignment(Qt::AlignCenter);
        auto* box = new QVBoxLayout;
        box->setSpacing(4);
        box->addWidget(image, 0, Qt::AlignHCenter);
        box->addWidget(label);
        return box;
    };
    auto* strips = new QVBoxLayout;
    strips->setSpacing(18);
    strips->addLayout(makeStrip("Image1", "Label1", QStringLiteral("Home Strip"), m_homeStrip));
    strips->addLayout(makeStrip("Image2", "Label2", QStringLiteral("Away Strip"), m_awayStrip));
    strips->addStretch(1);

    auto* title = new QLabel(QStringLiteral("Squad Info"), this);
    title->setFont(ui::headingFont(ui::screenPointSize(13)));

    auto* squad = new QVBoxLayout;
    squad->setSpacing(14);
    squad->addWidget(title);
    squad->addLayout(table);
    squad->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(24);
    body->addLayout(squad, 1);
    body->addLayout(strips);

    auto* cont = new QPushButton(QStringLiteral("Continue"), this);
    cont->setObjectName(QStringLiteral("Command1"));
    cont->setMinimumWidth(160);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 20);
    layout->setSpacing(16);
    layout->addLayout(body, 1);
    layout->addWidget(cont, 0, Qt::AlignRight);

    connect(cont, &QPushButton::clicked, this, [this] {
        const Next next = m_squad.pressContinue();
        apply();
        go(next);
    });
}

void ClubinfoWindow::fill() {
    m_squad.show();
    apply();
}

void ClubinfoWindow::apply() {
    const ClubinfoView& view = m_squad.view();
    for (int k = 1; k <= kSquadSize; ++k) {
        const ClubinfoRow& row = view.rows[k];
        // Pointers in column order, so one loop fills name, age, position, appearances and goals.
        const std::string* texts[5] = {&row.name, &row.age, &row.position, &row.played,
                                       &row.scored};
        for (int column = 0; column < 5; ++column) {
            m_cells[k][column]->setText(ui::toQt(*texts[column]));
            ui::setBackground(m_cells[k][column], row.background);
        }
    }
    // Both strips are reloaded on every apply().
    ui::showPicture(m_homeStrip, dataPath(), view.homeStrip, kStrip);
    ui::showPicture(m_awayStrip, dataPath(), view.awayStrip, kStrip);
}
