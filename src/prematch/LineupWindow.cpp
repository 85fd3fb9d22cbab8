/*
 * Shows the Lineup view as two white sheets side by side with a "v" between them. makeSheet builds
 * each sheet's widgets and returns their pointers in a Sheet, which the constructor copies into
 * members. fill() has the model rebuild its view, and apply() copies team names, nine lines per
 * side and the coaches.
 */
#include "prematch/LineupWindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/Colours.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// One side's sheet: the team at the top, nine lads, the coach at the bottom.
struct Sheet {
    // Holds only pointers; every widget is parented to the frame, which is parented to the window,
    // so copying a Sheet copies no widgets.
    QFrame* frame = nullptr;
    QLabel* team = nullptr;
    // Indexed 1..9 like the view's name arrays; slot 0 stays null.
    std::array<QLabel*, 10> names{};
    QLabel* coach = nullptr;
};

// side is the caption shown, prefix the object-name stem ("Home" gives HomeSheet, HomeTeam,
// HomeName1 to HomeName9 and HomeCoach), and headerColour the team label's background.
Sheet makeSheet(QWidget* parent, const QString& side, const QString& prefix, Rgb headerColour) {
    Sheet sheet;
    sheet.frame = new QFrame(parent);
    sheet.frame->setObjectName(prefix + QStringLiteral("Sheet"));
    sheet.frame->setFrameShape(QFrame::StyledPanel);
    // The selector names this frame only. QLabel is itself a QFrame, so a bare QFrame rule would
    // also paint every label on the sheet.
    sheet.frame->setStyleSheet(QStringLiteral("QFrame#%1Sheet { background-color: white; "
                                              "border: 2px solid #b8ad92; border-radius: 10px; }")
                                   .arg(prefix));

    auto* sideLabel = new QLabel(side, sheet.frame);
    sideLabel->setAlignment(Qt::AlignCenter);
    QFont sideFont = sideLabel->font();
    sideFont.setPointSizeF(ui::screenPointSize(7));
    // The caption is drawn in capitals with widened letters, so "Home" shows as HOME.
    sideFont.setCapitalization(QFont::AllUppercase);
    sideFont.setLetterSpacing(QFont::PercentageSpacing, 115);
    sideLabel->setFont(sideFont);
    sideLabel->setStyleSheet(QStringLiteral("color: #6b6250;"));

    sheet.team = new QLabel(sheet.frame);
    sheet.team->setObjectName(prefix + QStringLiteral("Team"));
    sheet.team->setTextFormat(Qt::PlainText);
    sheet.team->setFont(ui::headingFont(ui::screenPointSize(12)));
    sheet.team->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sheet.team->setMargin(8);
    ui::setBackground(sheet.team, headerColour);

    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    for (int i = 1; i <= 9; ++i) {
        auto* name = new QLabel(sheet.frame);
        name->setObjectName(prefix + QStringLiteral("Name") + QString::number(i));
        name->setTextFormat(Qt::PlainText);
        // A minimum width per line keeps the sheets from narrowing around short names.
        name->setMinimumWidth(240);
        sheet.names[i] = name;
        names->addWidget(name);
        if (i == 6) {
            // The three substitutes stand a little apart from the starting six.
            auto* rule = new QFrame(sheet.frame);
            rule->setFrameShape(QFrame::HLine);
            rule->setStyleSheet(QStringLiteral("color: #d8d0bc;"));
            names->addSpacing(4);
            names->addWidget(rule);
            names->addSpacing(4);
        }
    }

    sheet.coach = new QLabel(sheet.frame);
    sheet.coach->setObjectName(prefix + QStringLiteral("Coach"));
    sheet.coach->setTextFormat(Qt::PlainText);
    QFont coachFont = sheet.coach->font();
    coachFont.setItalic(true);
    sheet.coach->setFont(coachFont);
    sheet.coach->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sheet.coach->setStyleSheet(QStringLiteral("color: #3d3a30;"));

    auto* layout = new QVBoxLayout(sheet.frame);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(sideLabel);
    layout->addWidget(sheet.team);
    layout->addLayout(names);
    // The stretch pushes the coach to the foot of the sheet, however tall the frame grows.
    layout->addStretch(1);
    layout->addWidget(sheet.coach);
    return sheet;
}

}  // namespace

LineupWindow::LineupWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Lineup, "Lineup", QStringLiteral("Team Line up")),
      m_lineup(game) {
    const Sheet home =
        makeSheet(this, QStringLiteral("Home"), QStringLiteral("Home"), colours::LightBlue);
    const Sheet away =
        makeSheet(this, QStringLiteral("Away"), QStringLiteral("Away"), colours::LightOrange);
    m_homeTeam = home.team;
    m_awayTeam = away.team;
    // Copies the arrays of pointers, so the members point at the same labels the sheets hold.
    m_homeName = home.names;
    m_awayName = away.names;
    m_homeCoach = home.coach;
    m_awayCoach = away.coach;

    auto* versus = new QLabel(QStringLiteral("v"), this);
    versus->setFont(ui::headingFont(ui::screenPointSize(14)));
    versus->setAlignment(Qt::AlignCenter);
    versus->setStyleSheet(QStringLiteral("color: #2f7d3a;"));

    auto* sheets = new QHBoxLayout;
    sheets->setSpacing(14);
    // Equal stretch gives both sheets the same width, with the "v" kept at its natural size
    // between them.
    sheets->addWidget(home.frame, 1);
    sheets->addWidget(versus);
    sheets->addWidget(away.frame, 1);

    auto* cont = new QPushButton(QStringLiteral("Continue"), this);
    cont->setObjectName(QStringLiteral("Command1"));
    cont->setMinimumWidth(160);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addLayout(sheets, 1);
    layout->addWidget(cont, 0, Qt::AlignRight);

    // The model's press marks the match for set-up on its next showing; the view is redrawn before
    // go() gets the next screen.
    connect(cont, &QPushButton::clicked, this, [this] {
        const Next next = m_lineup.pressContinue();
        apply();
        go(next);
    });
}

void LineupWindow::fill() {
    m_lineup.show();
    apply();
}

void LineupWindow::apply() {
    const LineupView& view = m_lineup.view();
    m_homeTeam->setText(ui::toQt(view.homeTeam));
    m_awayTeam->setText(ui::toQt(view.awayTeam));
    for (int i = 1; i <= 9; ++i) {
        m_homeName[i]->setText(ui::toQt(view.homeName[i]));
        m_awayName[i]->setText(ui::toQt(view.awayName[i]));
    }
    m_homeCoach->setText(ui::toQt(view.homeCoach));
    m_awayCoach->setText(ui::toQt(view.awayCoach));
}
