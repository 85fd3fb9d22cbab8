/*
 * Builds the match-day page: two team sheets side by side with a "v" between them, and a Continue
 * button. buildSheet creates one sheet's labels inside a frame and stores the label pointers in a
 * Sheet. showView later fills those labels from the LineUp model's view. The home team heading is
 * painted with the Starter band and the away heading with the Reserve band. Continue passes
 * pressContinue's result to go(). Unlike the other pre-match pages, Continue is not also set as
 * the back button.
 */
#include "ui/screens/prematch/LineUpPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/widgets/Controls.h"

LineUpPage::LineUpPage(const PageContext& context)
    : Page(context, Screen::LineUp, QStringLiteral("Team Line up")), m_lineUp(context.game) {
    QWidget* home =
        buildSheet(m_home, QStringLiteral("Home"), QStringLiteral("home"), RowRole::Starter);
    QWidget* away =
        buildSheet(m_away, QStringLiteral("Away"), QStringLiteral("away"), RowRole::Reserve);

    QLabel* versus = ui::plainLabel(this, QStringLiteral("versus"), QStringLiteral("v"));
    versus->setFont(ui::headingFont(ui::screenPointSize(14)));
    versus->setAlignment(Qt::AlignCenter);
    ui::setLook(versus, "versus");

    auto* sheets = new QHBoxLayout;
    sheets->setSpacing(14);
    // Both sheets get stretch 1 and "v" gets 0. The sheets therefore share the spare width
    // equally, while the "v" keeps only its own width.
    sheets->addWidget(home, 1);
    sheets->addWidget(versus);
    sheets->addWidget(away, 1);

    QPushButton* cont =
        ui::textButton(this, QStringLiteral("continueButton"), QStringLiteral("Continue"));

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addLayout(sheets, 1);
    layout->addWidget(cont, 0, Qt::AlignRight);

    setLeadingButton(cont);
    connect(cont, &QPushButton::clicked, this, [this] { go(m_lineUp.pressContinue()); });
}

// One side's sheet: the team at the top, nine lads, the coach at the bottom.
QWidget* LineUpPage::buildSheet(Sheet& sheet, const QString& side, const QString& prefix,
                                RowRole band) {
    auto* frame = new QFrame(this);
    // The object names come from the prefix: with "home" the frame is "homeSheet", and its labels
    // are "homeTeam", "homeName1" and up, and "homeCoach".
    frame->setObjectName(prefix + QStringLiteral("Sheet"));
    ui::setLook(frame, "sheet");

    QLabel* sideLabel = ui::plainLabel(frame, QString(), side);
    sideLabel->setAlignment(Qt::AlignCenter);
    QFont sideFont = sideLabel->font();
    sideFont.setPointSizeF(ui::screenPointSize(7));
    sideFont.setCapitalization(QFont::AllUppercase);
    sideFont.setLetterSpacing(QFont::PercentageSpacing, 115);
    sideLabel->setFont(sideFont);
    ui::setLook(sideLabel, "caption");

    sheet.team = ui::plainLabel(frame, prefix + QStringLiteral("Team"));
    sheet.team->setFont(ui::headingFont(ui::screenPointSize(12)));
    sheet.team->setMargin(8);
    // The band passed in only colours the team heading; the name labels are left unpainted.
    ui::paintRow(sheet.team, band);

    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    // Names are indexed from 1 to kMatchDaySquad, so slot 0 of the names array stays null.
    for (int i = 1; i <= kMatchDaySquad; ++i) {
        sheet.names[i] =
            ui::plainLabel(frame, prefix + QStringLiteral("Name") + QString::number(i));
        sheet.names[i]->setMinimumWidth(240);
        names->addWidget(sheet.names[i]);
        // The divider goes in right after the kStartingSix-th name, with 4 pixels of space above
        // and below it.
        if (i == kStartingSix) {
            // The three substitutes stand a little apart from the starting six.
            auto* rule = new QFrame(frame);
            rule->setFrameShape(QFrame::HLine);
            ui::setLook(rule, "divider");
            names->addSpacing(4);
            names->addWidget(rule);
            names->addSpacing(4);
        }
    }

    sheet.coach = ui::plainLabel(frame, prefix + QStringLiteral("Coach"));
    QFont coachFont = sheet.coach->font();
    coachFont.setItalic(true);
    sheet.coach->setFont(coachFont);

    // This layout is installed on the frame. The stretch before the coach pushes the coach's line
    // to the bottom of the sheet, however tall the sheet grows.
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 12, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(sideLabel);
    layout->addWidget(sheet.team);
    layout->addLayout(names);
    layout->addStretch(1);
    layout->addWidget(sheet.coach);
    return frame;
}

void LineUpPage::showView() {
    const LineUpView view = m_lineUp.view();
    m_home.team->setText(ui::toQt(view.homeTeam));
    m_away.team->setText(ui::toQt(view.awayTeam));
    // The view's name arrays use the same 1-based indices as the labels.
    for (int i = 1; i <= kMatchDaySquad; ++i) {
        m_home.names[i]->setText(ui::toQt(view.homeNames[i]));
        m_away.names[i]->setText(ui::toQt(view.awayNames[i]));
    }
    m_home.coach->setText(ui::toQt(view.homeCoach));
    m_away.coach->setText(ui::toQt(view.awayCoach));
}
