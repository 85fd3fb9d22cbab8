/*
 * Runs the live match screen: a scoreboard panel, the pitch picture with a commentary bar laid
 * over it, the pitch type, and Subs/Tactics and Continue buttons. The Match engine holds all match
 * state, and this window only copies its view into widgets in apply(). After each engine step
 * (fill, a button press, a timer tick), apply() runs and then schedule(). schedule() rearms the
 * single-shot timer with the interval the engine asks for next, or stops it when that interval is
 * zero or less.
 */
#include "match/MatchWindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

#include "game/Game.h"
#include "match/TickLength.h"
#include "ui/Pictures.h"
#include "ui/QtText.h"
#include "ui/Style.h"

namespace {

// Size the pitch picture is drawn at; it also bounds the commentary bar, which spans 520 to 600
// pixels wide.
constexpr QSize kPitchSize(640, 400);

// The object name is what the stylesheet selectors below (such as QLabel#HomeGoal) match on, so
// renaming a label here drops its styling.
QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The Monospace style hint lets Qt fall back to another fixed-width font when the named one is not
// installed.
QFont monoFont(qreal pointSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// The scorer lines keep their carriage returns; on screen each is a line of its own.
QString scorerLines(const std::string& lines) {
    // For example, two scorer lines that each end in a carriage return become two lines joined by
    // one break. Only a single trailing break is chopped, so the label has no blank last line.
    QString text = ui::toQt(lines);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}

}  // namespace

// m_match gets its tick length from MUDLARKS_TICK_MS; when the variable is unset, getenv gives
// null and the normal tick is used.
MatchWindow::MatchWindow(Game& game, Navigator& navigator)
    : GameWindow(game, navigator, Screen::TheMatch, "TheMatch", QStringLiteral("The Match")),
      m_match(game, tickMillisecondsFrom(std::getenv("MUDLARKS_TICK_MS"))) {
    m_ticker = new QTimer(this);
    // The timer is single-shot because every tick calls schedule() again, which lets each step
    // choose its own interval; a repeating timer would keep the first one.
    m_ticker->setSingleShot(true);
    // Asks for millisecond accuracy, so short tick lengths set through the environment keep their
    // length.
    m_ticker->setTimerType(Qt::PreciseTimer);
    connect(m_ticker, &QTimer::timeout, this, &MatchWindow::onTick);

    // The scoreboard: names and big digits on a floodlit-night panel.
    auto* board = new QFrame(this);
    board->setObjectName(QStringLiteral("Scoreboard"));
    board->setStyleSheet(QStringLiteral(
        "QFrame#Scoreboard { background-color: #14284b; border: 3px solid #0b1a33;"
        " border-radius: 14px; }"
        "QFrame#Scoreboard QLabel { color: white; background: transparent; }"
        "QFrame#Scoreboard QLabel#HomeGoal, QFrame#Scoreboard QLabel#AwayGoal,"
        " QFrame#Scoreboard QLabel#ScoreDash { color: #ffd84a; }"
        "QFrame#Scoreboard QLabel#HomeScorers, QFrame#Scoreboard QLabel#AwayScorers"
        " { color: #cfe0ff; }"
        "QFrame#Scoreboard QLabel#TimeCounter { color: #ff9f1c; background-color: #050d1c;"
        " border: 2px solid #31476f; border-radius: 8px; padding: 4px 14px; }"));

    m_homeTeam = makeLabel(board, "HomeTeam");
    m_awayTeam = makeLabel(board, "AwayTeam");
    for (QLabel* team : {m_homeTeam, m_awayTeam}) {
        team->setFont(ui::headingFont(ui::screenPointSize(12)));
        team->setAlignment(Qt::AlignCenter);
    }
    m_homeGoal = makeLabel(board, "HomeGoal");
    m_awayGoal = makeLabel(board, "AwayGoal");
    const QFont digits = ui::headingFont(ui::screenPointSize(34));
    for (QLabel* goal : {m_homeGoal, m_awayGoal}) {
        goal->setFont(digits);
        // The width of " 00" keeps the board from shifting when a score goes from one digit to
        // two.
        goal->setMinimumWidth(QFontMetrics(digits).horizontalAdvance(QStringLiteral(" 00")));
    }
    // A score is written with a blank before it; keeping the home score that far from the
    // dash as well makes the two digits stand evenly about it.
    m_homeGoal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_homeGoal->setContentsMargins(0, 0, QFontMetrics(digits).horizontalAdvance(QLatin1Char(' ')),
                                   0);
    m_awayGoal->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* dash = makeLabel(board, "ScoreDash");
    dash->setText(QStringLiteral("-"));
    dash->setFont(ui::headingFont(ui::screenPointSize(28)));
    dash->setAlignment(Qt::AlignCenter);

    m_homeScorers = makeLabel(board, "HomeScorers");
    m_awayScorers = makeLabel(board, "AwayScorers");
    for (QLabel* scorers : {m_homeScorers, m_awayScorers}) {
        // A fixed-width font, so that "Min" lines up in every line as it is meant to.
        scorers->setFont(monoFont(ui::screenPointSize(8), false));
        scorers->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Room for four scorer lines is reserved up front, so the board keeps its height as the
        // first goals come in.
        scorers->setMinimumHeight(QFontMetrics(scorers->font()).lineSpacing() * 4);
    }

    m_timeCounter = makeLabel(board, "TimeCounter");
    m_timeCounter->setFont(monoFont(ui::screenPointSize(12), true));
    m_timeCounter->setAlignment(Qt::AlignCenter);

    // Row 0 holds team, score, dash, score, team; row 1 puts each side's scorers under its name
    // and the clock across the three score columns.
    auto* boardLayout = new QGridLayout(board);
    boardLayout->setContentsMargins(18, 12, 18, 12);
    boardLayout->setHorizontalSpacing(8);
    boardLayout->setVerticalSpacing(6);
    boardLayout->addWidget(m_homeTeam, 0, 0);
    boardLayout->addWidget(m_homeGoal, 0, 1);
    boardLayout->addWidget(dash, 0, 2);
    boardLayout->addWidget(m_awayGoal, 0, 3);
    boardLayout->addWidget(m_awayTeam, 0, 4);
    boardLayout->addWidget(m_homeScorers, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    boardLayout->addWidget(m_timeCounter, 1, 1, 1, 3, Qt::AlignHCenter | Qt::AlignTop);
    boardLayout->addWidget(m_awayScorers, 1, 4, Qt::AlignHCenter | Qt::AlignTop);
    // Only the team columns stretch, so spare width goes to names and scorers while the score
    // block stays compact in the middle.
    boardLayout->setColumnStretch(0, 1);
    boardLayout->setColumnStretch(4, 1);
    boardLayout->setColumnMinimumWidth(0, 260);
    boardLayout->setColumnMinimumWidth(4, 260);

    // The pitch, with the commentary written across it.
    m_pitch = makeLabel(this, "Pitch");
    m_pitch->setAccessibleName(QStringLiteral("The pitch"));
    m_actionbar = makeLabel(this, "Actionbar");
    m_actionbar->setFont(ui::headingFont(ui::screenPointSize(14)));
    m_actionbar->setAlignment(Qt::AlignCenter);
    m_actionbar->setWordWrap(true);
    m_actionbar->setMinimumHeight(QFontMetrics(m_actionbar->font()).lineSpacing() * 2 + 28);
    m_actionbar->setStyleSheet(
        QStringLiteral("QLabel#Actionbar { color: white; background-color: rgba(10, 20, 40, 200);"
                       " border: 2px solid rgba(255, 216, 74, 220); border-radius: 12px;"
                       " padding: 10px 16px; }"));

    auto* pitchArea = new QGridLayout;
    pitchArea->setContentsMargins(0, 0, 0, 0);
    pitchArea->addWidget(m_pitch, 0, 0);
    // Both widgets share cell (0, 0); the bar, created after the pitch, is stacked above it and
    // centred on it.
    pitchArea->addWidget(m_actionbar, 0, 0, Qt::AlignCenter);
    m_actionbar->setMinimumWidth(kPitchSize.width() - 120);
    m_actionbar->setMaximumWidth(kPitchSize.width() - 40);

    m_pitchType = makeLabel(this, "PitchType");
    QFont pitchFont(QStringLiteral("DejaVu Sans"));
    pitchFont.setPointSizeF(ui::screenPointSize(9));
    pitchFont.setItalic(true);
    m_pitchType->setFont(pitchFont);
    m_pitchType->setAlignment(Qt::AlignCenter);

    m_subs = new QPushButton(QStringLiteral("Subs/Tactics"), this);
    m_subs->setObjectName(QStringLiteral("Subs"));
    m_go = new QPushButton(QStringLiteral("Continue"), this);
    m_go->setObjectName(QStringLiteral("Go"));
    for (QPushButton* button : {m_subs, m_go}) {
        button->setMinimumSize(200, 46);
        QFont font = button->font();
        font.setPointSizeF(ui::screenPointSize(9));
        font.setBold(true);
        button->setFont(font);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_subs);
    buttons->addStretch(1);
    buttons->addWidget(m_pitchType);
    buttons->addStretch(1);
    buttons->addWidget(m_go);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);
    layout->addWidget(board);
    layout->addLayout(pitchArea, 1);
    layout->addLayout(buttons);

    // The engine acts first, then the widgets are redrawn and the timer rearmed from its new
    // state, and only then is go() given the screen the engine asked for.
    connect(m_go, &QPushButton::clicked, this, [this] {
        const Next next = m_match.pressGo();
        apply();
        schedule();
        go(next);
    });
    connect(m_subs, &QPushButton::clicked, this, [this] {
        const Next next = m_match.pressSubs();
        apply();
        schedule();
        go(next);
    });
}

// show(), not view(), is used here to prepare the engine's view. The pitch picture is set only
// here, as apply() does not touch it.
void MatchWindow::fill() {
    const MatchView& view = m_match.show();
    ui::showPicture(m_pitch, dataPath(), view.pitchPicture, kPitchSize);
    apply();
    schedule();
}

void MatchWindow::apply() {
    const MatchView& v = m_match.view();
    m_homeTeam->setText(ui::toQt(v.homeTeam));
    m_homeGoal->setText(ui::toQt(v.homeGoal));
    m_awayTeam->setText(ui::toQt(v.awayTeam));
    m_awayGoal->setText(ui::toQt(v.awayGoal));
    m_homeScorers->setText(scorerLines(v.homeScorers));
    m_awayScorers->setText(scorerLines(v.awayScorers));
    m_timeCounter->setText(ui::toQt(v.timeCounter));
    m_pitchType->setText(ui::toQt(v.pitchType));
    m_actionbar->setText(ui::toQt(v.actionbar));
    // An empty commentary hides the bar, leaving the pitch clear.
    m_actionbar->setVisible(!v.actionbar.empty());
    m_go->setEnabled(v.goEnabled);
    m_subs->setEnabled(v.subsEnabled);
}

// start() restarts a running timer with the new interval. An interval of zero or less stops
// ticking until a button press or fill() calls this again.
void MatchWindow::schedule() {
    const int interval = m_match.dueInterval();
    if (interval > 0) {
        m_ticker->start(interval);
    } else {
        m_ticker->stop();
    }
}

// Each timeout is one engine step; the next timeout exists only if schedule() finds a positive due
// interval.
void MatchWindow::onTick() {
    m_match.tick();
    apply();
    schedule();
}
