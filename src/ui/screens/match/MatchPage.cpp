#include "ui/screens/match/MatchPage.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Settings.h"
#include "ui/Style.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/ClockFace.h"
#include "ui/widgets/CommentaryBar.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr QSize kPitchSize(640, 400);
constexpr int kScorerLines = 8;  // a side never scores more than eight

// The scorer lines keep their carriage returns; on screen each is a line of its own.
QString scorerLines(const std::string& lines) {
    QString text = ui::toQt(lines);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}

}  // namespace

MatchPage::MatchPage(const PageContext& context, GameSettings& settings)
    : Page(context, Screen::Match, QStringLiteral("The Match")),
      m_match(context.game),
      m_settings(settings) {
    m_ticker = new QTimer(this);
    connect(m_ticker, &QTimer::timeout, this, &MatchPage::tick);

    // The scoreboard: names and big digits on a floodlit-night panel, the clock below.
    auto* board = new QFrame(this);
    board->setObjectName(QStringLiteral("scoreboard"));
    // A screen reader can stop on the scoreboard and read the score at any time.
    board->setFocusPolicy(Qt::TabFocus);
    m_scoreboard = board;
    m_announcer = new Announcer(this);

    m_homeTeam = ui::plainLabel(board, QStringLiteral("homeTeam"));
    m_awayTeam = ui::plainLabel(board, QStringLiteral("awayTeam"));
    for (QLabel* team : {m_homeTeam, m_awayTeam}) {
        team->setFont(ui::headingFont(ui::screenPointSize(12)));
        team->setAlignment(Qt::AlignCenter);
    }
    m_homeGoal = ui::plainLabel(board, QStringLiteral("homeGoal"));
    m_awayGoal = ui::plainLabel(board, QStringLiteral("awayGoal"));
    const QFont digits = ui::headingFont(ui::screenPointSize(28));
    for (QLabel* goal : {m_homeGoal, m_awayGoal}) {
        goal->setFont(digits);
        goal->setMinimumWidth(QFontMetrics(digits).horizontalAdvance(QStringLiteral(" 00")));
    }
    // A score is written with a blank before it; keeping the home score that far from the
    // dash as well makes the two digits stand evenly about it.
    m_homeGoal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_homeGoal->setContentsMargins(0, 0, QFontMetrics(digits).horizontalAdvance(QLatin1Char(' ')),
                                   0);
    m_awayGoal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A goal changes the digits, not the board: at sizes of their own they leave the page
    // where it is.
    for (QLabel* goal : {m_homeGoal, m_awayGoal}) {
        const QMargins margins = goal->contentsMargins();
        goal->setFixedSize(goal->minimumWidth() + margins.left() + margins.right(),
                           QFontMetrics(digits).height() + margins.top() + margins.bottom());
    }
    QLabel* dash = ui::plainLabel(board, QStringLiteral("scoreDash"), QStringLiteral("-"));
    dash->setFont(ui::headingFont(ui::screenPointSize(22)));
    dash->setAlignment(Qt::AlignCenter);

    m_clock = new ClockFace(board);
    m_clock->setFont(ui::monoFont(ui::screenPointSize(11), true));
    m_clock->setAlignment(Qt::AlignCenter);
    // The clock changes every second: at a size of its own it never moves the page about.
    m_clock->setFixedSize(m_clock->sizeFor(QStringLiteral("Time: 00 Min")));

    auto* boardLayout = new QGridLayout(board);
    boardLayout->setContentsMargins(18, 8, 18, 10);
    boardLayout->setHorizontalSpacing(8);
    boardLayout->setVerticalSpacing(2);
    boardLayout->addWidget(m_homeTeam, 0, 0);
    boardLayout->addWidget(m_homeGoal, 0, 1);
    boardLayout->addWidget(dash, 0, 2);
    boardLayout->addWidget(m_awayGoal, 0, 3);
    boardLayout->addWidget(m_awayTeam, 0, 4);
    boardLayout->addWidget(m_clock, 1, 1, 1, 3, Qt::AlignHCenter);
    boardLayout->setColumnStretch(0, 1);
    boardLayout->setColumnStretch(4, 1);

    // Each side's scorers on a panel of their own beside the pitch, one goal a line.
    const auto scorerPanel = [this](const QString& name, QLabel*& lines) {
        auto* panel = new QFrame(this);
        panel->setObjectName(name + QStringLiteral("Panel"));
        ui::setLook(panel, "scorers");
        lines = ui::plainLabel(panel, name);
        // A fixed-width font, so that "Min" lines up in every line as it is meant to.
        lines->setFont(ui::monoFont(ui::screenPointSize(8)));
        lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QFontMetrics metrics(lines->font());
        lines->setFixedSize(metrics.horizontalAdvance(QStringLiteral("M").repeated(23)),
                            metrics.lineSpacing() * kScorerLines);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(10, 8, 10, 8);
        layout->addWidget(lines);
        layout->addStretch(1);
        return panel;
    };
    QWidget* homePanel = scorerPanel(QStringLiteral("homeScorers"), m_homeScorers);
    QWidget* awayPanel = scorerPanel(QStringLiteral("awayScorers"), m_awayScorers);

    // The pitch, with the commentary written across it.
    m_pitch = new Picture(this, QStringLiteral("pitch"), QSize(320, 200), kPitchSize);
    m_pitch->setAccessibleName(QStringLiteral("The pitch"));
    m_pitch->setFile(ui::picturePath(dataPath(), m_match.view().pitchPicture));
    m_pitch->setOpaque();
    // Laid over the pitch by hand rather than by a layout: a line coming or going then
    // redraws the bar and nothing else.
    m_commentary = new CommentaryBar(m_pitch);
    m_commentary->setFont(ui::headingFont(ui::screenPointSize(12)));
    m_commentary->hide();
    m_pitch->installEventFilter(this);

    auto* pitchArea = new QGridLayout;
    pitchArea->setContentsMargins(0, 0, 0, 0);
    pitchArea->setHorizontalSpacing(12);
    pitchArea->addWidget(homePanel, 0, 0);
    pitchArea->addWidget(m_pitch, 0, 1);
    pitchArea->addWidget(awayPanel, 0, 2);
    pitchArea->setColumnStretch(1, 1);

    m_pitchType = ui::plainLabel(this, QStringLiteral("pitchType"));
    m_pitchType->setFont(ui::serifFont(ui::screenPointSize(9), false, true));
    m_pitchType->setAlignment(Qt::AlignCenter);

    m_subs =
        ui::textButton(this, QStringLiteral("subsButton"), QStringLiteral("Subs/Tactics"), 200, 42);
    m_go = ui::textButton(this, QStringLiteral("goButton"), QStringLiteral("Continue"), 200, 42);
    for (QPushButton* button : {m_subs, m_go}) {
        QFont font = button->font();
        font.setPointSizeF(ui::screenPointSize(9));
        font.setBold(true);
        button->setFont(font);
    }

    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("speedChoice"));
    for (const MatchSpeedChoice& choice : kMatchSpeeds) {
        m_speed->addItem(QString::fromLatin1(choice.caption));
    }
    QLabel* speedLabel =
        ui::plainLabel(this, QStringLiteral("speedLabel"), QStringLiteral("Speed"));
    speedLabel->setBuddy(m_speed);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_subs);
    buttons->addStretch(1);
    buttons->addWidget(m_pitchType);
    buttons->addStretch(1);
    buttons->addWidget(speedLabel);
    buttons->addWidget(m_speed);
    buttons->addSpacing(12);
    buttons->addWidget(m_go);

    QVBoxLayout* layout = ui::pageLayout(this);
    layout->addWidget(board);
    layout->addLayout(pitchArea, 1);
    layout->addLayout(buttons);

    setLeadingButton(m_go);
    connect(m_go, &QPushButton::clicked, this, [this] {
        const Next next = m_match.pressGo();
        schedule();
        go(next);
    });
    connect(m_subs, &QPushButton::clicked, this, [this] {
        const Next next = m_match.pressSubs();
        schedule();
        go(next);
    });
    connect(m_speed, &QComboBox::activated, this, [this](int index) {
        m_settings.setMatchSpeed(kMatchSpeeds[static_cast<std::size_t>(index)].speed);
    });
    connect(&m_settings, &GameSettings::matchSpeedChanged, this, &MatchPage::showSpeed);
    showSpeed();
}

void MatchPage::showSpeed() {
    for (std::size_t i = 0; i < kMatchSpeeds.size(); ++i) {
        if (kMatchSpeeds[i].speed == m_settings.matchSpeed()) {
            m_speed->setCurrentIndex(static_cast<int>(i));
        }
    }
    // A running clock takes up the new speed from its next second.
    m_ticker->setInterval(m_settings.tickMilliseconds());
}

void MatchPage::tick() {
    m_match.tick();
    showView();  // no caption changes with the clock, so the access keys stand
    schedule();
}

void MatchPage::showView() {
    const MatchView view = m_match.view();
    announceChanges(view);
    // Every second runs through here: only what has changed is touched, so a second
    // with nothing new costs next to nothing.
    const bool all = !m_viewShown;
    const auto show = [all](QLabel* label, const std::string& now, const std::string& before,
                            const QString& text) {
        if (all || now != before) {
            label->setText(text);
        }
    };
    const MatchView& was = m_shown;
    show(m_homeTeam, view.homeTeam, was.homeTeam, ui::toQt(view.homeTeam));
    show(m_homeGoal, view.homeGoal, was.homeGoal, ui::toQt(view.homeGoal));
    show(m_awayTeam, view.awayTeam, was.awayTeam, ui::toQt(view.awayTeam));
    show(m_awayGoal, view.awayGoal, was.awayGoal, ui::toQt(view.awayGoal));
    show(m_homeScorers, view.homeScorers, was.homeScorers, scorerLines(view.homeScorers));
    show(m_awayScorers, view.awayScorers, was.awayScorers, scorerLines(view.awayScorers));
    show(m_clock, view.clock, was.clock, ui::toQt(view.clock));
    show(m_pitchType, view.pitch, was.pitch, ui::toQt(view.pitch));
    show(m_commentary, view.commentary, was.commentary, ui::toQt(view.commentary));
    if (m_commentary->isHidden() != view.commentary.empty()) {
        m_commentary->setVisible(!view.commentary.empty());
    }
    m_go->setEnabled(view.goEnabled);
    m_subs->setEnabled(view.subsEnabled);
    if (all || view.score != was.score || view.clock != was.clock) {
        m_scoreboard->setAccessibleName(ui::toQt(view.score + ", " + view.clock));
    }
    // When the match stops for the coach, the keyboard is on the button that goes on.
    if (view.goEnabled && !was.goEnabled && isVisible()) {
        m_go->setFocus(Qt::OtherFocusReason);
    }
    m_shown = view;
    m_viewShown = true;
}

void MatchPage::announceChanges(const MatchView& view) {
    // A goal: the score and the new scorer line, as they change on the board.
    if (!view.lastScorer.empty() && view.lastScorer != m_shown.lastScorer) {
        m_announcer->announce(ui::toQt(view.score + ". " + view.lastScorer));
    } else if (view.commentary != m_shown.commentary) {
        m_announcer->announce(ui::toQt(view.commentary));
    }
}

bool MatchPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pitch && event->type() == QEvent::Resize) {
        // The commentary bar spans the pitch, however big the pitch is drawn, with room
        // for the longest line at that width.
        const QRect pitch = m_pitch->pictureRect();
        const int width = std::max(280, pitch.width() - 40);
        const int lines = width >= 400 ? 2 : 3;
        QRect bar(0, 0, width, lines * QFontMetrics(m_commentary->font()).lineSpacing() + 24);
        bar.moveCenter(pitch.center());
        m_commentary->setGeometry(bar);
    }
    return Page::eventFilter(watched, event);
}

void MatchPage::showEvent(QShowEvent* event) {
    Page::showEvent(event);
    schedule();
}

void MatchPage::hideEvent(QHideEvent* event) {
    Page::hideEvent(event);
    m_ticker->stop();
}

void MatchPage::schedule() {
    if (m_match.isRunning() && isVisible()) {
        if (!m_ticker->isActive()) {
            m_ticker->start();
        }
    } else {
        m_ticker->stop();
    }
}
