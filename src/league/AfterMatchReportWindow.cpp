/*
 * Builds the after-match report screen once and refreshes its texts and colours from the report's
 * view each time fill runs. The constructor lays out a heading, two facing team sheets, two shots
 * bands, a man-of-the-match line and a Continue button, and keeps a pointer to every label it will
 * later write. fill asks m_report.show() for a fresh AfterMatchView and copies each string and
 * colour into those labels, leaving the nine player rows of each side to applySheet. Continue
 * hands the screen returned by m_report.pressContinue() to go.
 */
#include "league/AfterMatchReportWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// Every label in this window is parented at creation, so Qt frees it with its parent, and gets an
// object name from the side and row scheme used below.
QLabel* namedLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// A light blue band holding one shots line: home figure, what it counts, away figure.
QWidget* shotsLine(QWidget* parent, const char* bandName, const std::array<const char*, 3>& names,
                   std::array<QLabel*, 3>& labels) {
    auto* band = new QWidget(parent);
    band->setObjectName(QString::fromLatin1(bandName));
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(14, 6, 14, 6);
    // The names array fixes which label sits where: index 0 is the home figure, 1 the caption and
    // 2 the away figure, and fill writes the matching strings by the same indices.
    for (int i = 0; i < 3; ++i) {
        labels[i] = namedLabel(band, QString::fromLatin1(names[i]));
    }
    labels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels[1]->setAlignment(Qt::AlignCenter);
    labels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both outer figures share one minimum width, so the centred caption stays in the middle of
    // the band whatever widths the two figures have.
    labels[0]->setMinimumWidth(60);
    labels[2]->setMinimumWidth(60);
    // The bold font is copied from the caption label and then given to all three, so the figures
    // and caption match.
    QFont bold = labels[1]->font();
    bold.setBold(true);
    for (QLabel* label : labels) {
        label->setFont(bold);
    }
    row->addWidget(labels[0]);
    // Only the caption takes stretch 1, so spare width goes to it and the two figures keep their
    // size.
    row->addWidget(labels[1], 1);
    row->addWidget(labels[2]);
    return band;
}

}  // namespace

AfterMatchReportWindow::AfterMatchReportWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::Aftermatch, "Aftermatch",
                 QStringLiteral("After Match Statistics")),
      m_report(game) {
    m_heading = namedLabel(this, QStringLiteral("Heading"));
    m_heading->setFont(ui::headingFont(ui::screenPointSize(10)));
    m_heading->setAlignment(Qt::AlignCenter);

    // Both sheets get stretch 1, so they split the width evenly and meet in the middle.
    auto* sheets = new QHBoxLayout;
    sheets->setSpacing(18);
    sheets->addWidget(buildSheet(m_home, QStringLiteral("Home"), false), 1);
    sheets->addWidget(buildSheet(m_away, QStringLiteral("Away"), true), 1);

    // shotsLine fills m_shots and m_saves in place; the order of the three names here is the order
    // fill later uses for memo2st, memo2 and memo2end.
    m_shotsBand = shotsLine(this, "Label1", {"Memo2st", "Memo2", "Memo2end"}, m_shots);
    m_savesBand = shotsLine(this, "Label2", {"Memo3st", "Memo3", "Memo3end"}, m_saves);

    m_manOfTheMatch = namedLabel(this, QStringLiteral("Memo4"));
    m_manOfTheMatch->setAlignment(Qt::AlignCenter);
    m_manOfTheMatch->setFont(ui::headingFont(ui::screenPointSize(9)));
    m_manOfTheMatch->setWordWrap(true);

    auto* next = new QPushButton(QStringLiteral("Continue"), this);
    next->setObjectName(QStringLiteral("Command1"));
    next->setMinimumSize(160, 40);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(10);
    layout->addWidget(m_heading);
    layout->addLayout(sheets);
    layout->addSpacing(8);
    layout->addWidget(m_shotsBand);
    layout->addWidget(m_savesBand);
    layout->addSpacing(8);
    layout->addWidget(m_manOfTheMatch);
    layout->addStretch(1);
    layout->addWidget(next, 0, Qt::AlignRight);

    // The lambda captures this; with this as the context object, the connection ends when the
    // window is destroyed.
    connect(next, &QPushButton::clicked, this, [this] { go(m_report.pressContinue()); });
}

// Builds one white card for a side and stores its labels in sheet. When mirrored is true the
// header order and the name and rating columns are swapped, so the away card's goal sits at its
// left edge, facing the home card's goal at its right.
QWidget* AfterMatchReportWindow::buildSheet(Sheet& sheet, const QString& side, bool mirrored) {
    auto* card = new QFrame(this);
    card->setObjectName(side + QStringLiteral("Sheet"));
    card->setFrameShape(QFrame::StyledPanel);
    ui::setBackground(card, colours::White);

    sheet.team = namedLabel(card, side + QStringLiteral("Team"));
    sheet.team->setFont(ui::headingFont(ui::screenPointSize(11)));
    sheet.goal = namedLabel(card, side + QStringLiteral("Goal"));
    sheet.goal->setFont(ui::headingFont(ui::screenPointSize(20)));
    // The goal and rating texts hug the edge nearest the other card, and the team name hugs the
    // outer edge.
    sheet.goal->setAlignment((mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    sheet.team->setAlignment((mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);

    auto* header = new QHBoxLayout;
    if (mirrored) {
        header->addWidget(sheet.goal);
        header->addWidget(sheet.team, 1);
    } else {
        header->addWidget(sheet.team, 1);
        header->addWidget(sheet.goal);
    }

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(0);
    rows->setVerticalSpacing(2);
    // Rows run from 1 to 9, so index 0 of name and rating stays nullptr; applySheet uses the same
    // 1..9 range.
    for (int i = 1; i <= 9; ++i) {
        sheet.name[i] = namedLabel(card, side + QStringLiteral("Name%1").arg(i));
        sheet.rating[i] = namedLabel(card, side + QStringLiteral("Rat%1").arg(i));
        sheet.name[i]->setMargin(3);
        sheet.name[i]->setMinimumWidth(190);
        sheet.rating[i]->setMargin(3);
        sheet.rating[i]->setMinimumWidth(40);
        sheet.rating[i]->setAlignment((mirrored ? Qt::AlignLeft : Qt::AlignRight) |
                                      Qt::AlignVCenter);
        QFont bold = sheet.rating[i]->font();
        bold.setBold(true);
        sheet.rating[i]->setFont(bold);
        // A thin gap sets the three substitutes apart from the six who started.
        const int gridRow = i <= 6 ? i : i + 1;
        // For example, i = 6 goes to grid row 6 and i = 7 to grid row 8, leaving grid row 7 empty
        // as the gap.
        rows->addWidget(sheet.name[i], gridRow, mirrored ? 1 : 0);
        rows->addWidget(sheet.rating[i], gridRow, mirrored ? 0 : 1);
    }
    // Grid row 7 holds no widget, so without this 10-pixel minimum height it would collapse and
    // the gap before the substitutes would disappear.
    rows->setRowMinimumHeight(7, 10);
    // Only the name column stretches, so the ratings keep their 40-pixel minimum width and the
    // names take any spare width.
    rows->setColumnStretch(mirrored ? 1 : 0, 1);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addLayout(rows);
    return card;
}

// Writes one side's texts and row colours. The arrays are read at 1..9 like the labels, so element
// 0 is never used; name and rating share each row's band so the row reads as one strip.
void AfterMatchReportWindow::applySheet(Sheet& sheet, const std::string& team,
                                        const std::string& goal,
                                        const std::array<std::string, 10>& names,
                                        const std::array<std::string, 10>& ratings,
                                        const std::array<Rgb, 10>& bands) {
    sheet.team->setText(ui::toQt(team));
    sheet.goal->setText(ui::toQt(goal));
    for (int i = 1; i <= 9; ++i) {
        sheet.name[i]->setText(ui::toQt(names[i]));
        sheet.rating[i]->setText(ui::toQt(ratings[i]));
        ui::setBackground(sheet.name[i], bands[i]);
        ui::setBackground(sheet.rating[i], bands[i]);
    }
}

void AfterMatchReportWindow::fill() {
    const AfterMatchView& v = m_report.show();
    m_heading->setText(ui::toQt(v.heading));
    applySheet(m_home, v.homeTeam, v.homeGoal, v.homeName, v.homeRat, v.homeBand);
    applySheet(m_away, v.awayTeam, v.awayGoal, v.awayName, v.awayRat, v.awayBand);
    ui::setBackground(m_shotsBand, v.shotsBand);
    // Both bands take v.shotsBand, because the view carries one colour for the two lines.
    ui::setBackground(m_savesBand, v.shotsBand);
    // These pointer arrays pair each view string with its label by index, in the same order the
    // names were given to shotsLine.
    const std::array<const std::string*, 3> shots = {&v.memo2st, &v.memo2, &v.memo2end};
    const std::array<const std::string*, 3> saves = {&v.memo3st, &v.memo3, &v.memo3end};
    for (int i = 0; i < 3; ++i) {
        m_shots[i]->setText(ui::toQt(*shots[i]));
        m_saves[i]->setText(ui::toQt(*saves[i]));
    }
    m_manOfTheMatch->setText(ui::toQt(v.memo4));
}
