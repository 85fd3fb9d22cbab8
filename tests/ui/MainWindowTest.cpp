// One window for the whole game: every page shown in place under the menu bar, a title
// that names the page and the game, a place on the screen kept between runs.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <limits>

#include "core/game/NewGame.h"
#include "support/PageFixture.h"
#include "ui/Glossary.h"
#include "ui/HelpPage.h"
#include "ui/MainWindow.h"
#include "ui/WindowPlace.h"
#include "ui/screens/match/MatchPage.h"

namespace {

// Pages are driven through the PageTest fixture; expectShown checks that the navigator, the page
// stack, the window title and the set of open windows agree after each move.
class MainWindowPages : public PageTest {
  protected:
    // The page in front of the window and the window's title agree with the navigator.
    void expectShown(Screen screen) {
        // ASSERT only leaves this helper, so the checks below are skipped but the calling test
        // goes on.
        ASSERT_EQ(current(), page(screen));
        const auto* stack = window()->findChild<QStackedWidget*>(QStringLiteral("pages"));
        // Each page sits inside its own holder in the stack named "pages", so the stack's current
        // widget is compared with the page's parent, not the page itself.
        EXPECT_EQ(stack->currentWidget(), page(screen)->parentWidget());
        EXPECT_TRUE(page(screen)->isVisible());
        EXPECT_EQ(window()->windowTitle(),
                  page(screen)->windowTitle() + QStringLiteral(" — Mudlarks"));
        // Counting visible top-level widgets makes a page opened as a window of its own fail the
        // check.
        int shownWindows = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            shownWindows += widget->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(shownWindows, 1);
    }

    // Looks the action up by object name anywhere under the window and yields null if none has it.
    QAction* action(const char* name) const {
        return window()->findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_F(MainWindowPages, AWholeWeekIsPlayedInTheOneWindow) {
    startAtMainMenu();
    expectShown(Screen::MainMenu);
    EXPECT_EQ(window()->windowTitle(), "Main Menu — Mudlarks");
    click(Screen::MainMenu, "theLadsButton");
    expectShown(Screen::Squad);
    click(Screen::Squad, "leaveButton");
    click(Screen::MainMenu, "sundayMorningButton");
    expectShown(Screen::LineUp);
    click(Screen::LineUp, "continueButton");
    expectShown(Screen::Match);
    click(Screen::Match, "goButton");
    runMatchUntil([&] { return matchPage()->match().isOver(); });
    click(Screen::Match, "goButton");
    expectShown(Screen::AfterMatchReport);
    click(Screen::AfterMatchReport, "continueButton");
    expectShown(Screen::RoundResults);
    // The results page's title carries the league's name, so the window title is longer than the
    // fixed page names.
    EXPECT_EQ(window()->windowTitle(), "Diravov Uzeduz U15 Mudlarks League Results — Mudlarks");
    click(Screen::RoundResults, "continueButton");
    expectShown(Screen::MidweekNews);
    click(Screen::MidweekNews, "continueButton");
    expectShown(Screen::MainMenu);
    EXPECT_EQ(test.state().round, 2);
    EXPECT_FALSE(programEnded);
}

TEST_F(MainWindowPages, ADoubleClickOnALeadingButtonNeverSkipsAPage) {
    // The second click of a double click lands where the first one was, on the page the
    // first click brought up; it belongs to the first.
    const auto doubleClickTheLeadingButton = [this](Screen next) {
        QAbstractButton* leading = current()->leadingButton();
        ASSERT_NE(leading, nullptr);
        SCOPED_TRACE(leading->objectName().toStdString());
        // The point is in window coordinates and the double click goes through the window handle,
        // so the second click lands on whatever widget the first click brought up at that spot.
        const QPoint at = leading->mapTo(window(), leading->rect().center());
        QTest::mouseDClick(window()->windowHandle(), Qt::LeftButton, {}, at);
        // Exactly one page forward per double click.
        EXPECT_EQ(current(), page(next));
    };
    startAtMainMenu();
    doubleClickTheLeadingButton(Screen::LineUp);
    doubleClickTheLeadingButton(Screen::Match);
    click(Screen::Match, QStringLiteral("goButton"));
    runMatchUntil([&] { return matchPage()->match().isOver(); });
    doubleClickTheLeadingButton(Screen::AfterMatchReport);
    doubleClickTheLeadingButton(Screen::RoundResults);
    doubleClickTheLeadingButton(Screen::MidweekNews);
    doubleClickTheLeadingButton(Screen::MainMenu);
    // A click once that moment is over counts as ever.
    auto* theLads = control<QAbstractButton>(Screen::MainMenu, QStringLiteral("theLadsButton"));
    const QPointF at = theLads->rect().center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, theLads->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        // Half the largest quint64 lies far beyond the times of the double clicks, so no leftover
        // window for ignoring a follow-up click covers this press; sendEvent hands both events
        // straight to the button.
        event.setTimestamp(std::numeric_limits<quint64>::max() / 2);
        QApplication::sendEvent(theLads, &event);
    }
    EXPECT_EQ(current(), page(Screen::Squad));
}

TEST_F(MainWindowPages, TheTitlePageKeepsItsCaption) {
    pages->beginNewSeason();
    EXPECT_EQ(window()->windowTitle(), "Mudlarks 4.0 — Mudlarks");
}

TEST_F(MainWindowPages, HowToPlayCoversThePageAndTheMatchWaitsForTheCoach) {
    startAtMainMenu();
    click(Screen::MainMenu, "sundayMorningButton");
    click(Screen::LineUp, "continueButton");
    click(Screen::Match, "goButton");
    // The match page's QTimer child serves as the match clock; it must be running once "goButton"
    // has kicked off.
    const QTimer* clock = matchPage()->findChild<QTimer*>();
    ASSERT_TRUE(clock->isActive());

    action("howToPlayAction")->trigger();
    EXPECT_TRUE(pages->helpPage()->isVisible());
    EXPECT_FALSE(page(Screen::Match)->isVisible());
    EXPECT_EQ(window()->windowTitle(), "How to Play — Mudlarks");
    EXPECT_FALSE(clock->isActive());  // no minute is missed while the coach reads
    // Help is shown aside, so the navigator still counts the match as the current page.
    EXPECT_EQ(current(), page(Screen::Match));

    QTest::mouseClick(pages->helpPage()->findChild<QPushButton*>("backButton"), Qt::LeftButton);
    expectShown(Screen::Match);
    EXPECT_TRUE(clock->isActive());
    // The shortcut is the platform's standard key for help contents.
    EXPECT_EQ(action("howToPlayAction")->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

TEST_F(MainWindowPages, NewSeasonFromTheMenuAsksFirst) {
    startAtMainMenu();
    test.state().round = 5;
    QStringList asked;
    bool answer = false;
    // The callback stands in for the real dialog: each question's text is recorded and the current
    // value of answer is returned.
    pages->dialogs().answerWith([&](const Dialogs::Question& question) {
        asked << question.text;
        return answer;
    });
    action("newSeasonAction")->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains("new season"));
    EXPECT_EQ(current(), page(Screen::MainMenu));
    // A refusal leaves the page and the round as they were.
    EXPECT_EQ(test.state().round, 5);

    answer = true;
    // Default script for the random draws, so the new season starts in a known way.
    scriptFixture(test.random, {});
    action("newSeasonAction")->trigger();
    EXPECT_EQ(current(), page(Screen::TitlePage));
    // The new season is set up through queued events; up to 100 rounds of processing are allowed
    // before round 1 is checked.
    for (int i = 0; i < 100 && test.state().round != 1; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(test.state().round, 1);
    EXPECT_FALSE(programEnded);
}

TEST_F(MainWindowPages, TheWindowKeepsItsPlaceBetweenRuns) {
    const QRect area = window()->screen()->availableGeometry();
    // At least the minimum size, full width and 600 high, then capped by the screen: on a
    // 1920x1040 area with a 1000x560 minimum that is 1920x600, placed (1040 - 600) / 2 = 220 down.
    const QSize size =
        window()->minimumSize().expandedTo(QSize(area.width(), 600)).boundedTo(area.size());
    const QRect place(area.topLeft() + QPoint(0, (area.height() - size.height()) / 2), size);
    window()->setGeometry(place);
    // Closing ends the run and, as the next window shows, leaves its place behind in the settings.
    window()->close();  // the run ends
    EXPECT_TRUE(programEnded);

    MainWindow next(navigator);
    next.restorePlace();
    EXPECT_EQ(next.geometry(), place);
}

TEST_F(MainWindowPages, TheFirstPlaceSuitsTheScreenAndAKeptPlaceStaysOnIt) {
    // Settings are cleared, so the first window has no kept place and must choose one that fits
    // the screen.
    QSettings().clear();
    MainWindow first(navigator);
    first.restorePlace();
    const QRect area = first.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(first.geometry()));

    // Worked cases on a 1024x570 screen: a place far off is moved so its right and bottom edges
    // meet the screen's (1024 - 800 = 224, 570 - 500 = 70); one above and left is moved to 0,0;
    // one larger than the screen is cut to the screen.
    const QRect screen(0, 0, 1024, 570);
    const struct {
        QRect kept;
        QRect expected;
    } cases[] = {
        {{100, 50, 800, 500}, {100, 50, 800, 500}},     // on the screen: as it was
        {{5000, 4000, 800, 500}, {224, 70, 800, 500}},  // far off: brought back
        {{-300, -200, 800, 500}, {0, 0, 800, 500}},
        {{0, 0, 1920, 1080}, {0, 0, 1024, 570}},  // too big: no bigger than the screen
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keptOnArea(c.kept, screen), c.expected) << c.kept.x() << "," << c.kept.y();
    }
    // With no screen given the minimum is the fixed 1000x560.
    EXPECT_EQ(minimumWindowSize(nullptr), QSize(1000, 560));
}

// Help > How to Play and the README say the same, and the headings explain themselves.
TEST(HowToPlay, TheReadmeGivesTheSameHelpAsTheGame) {
    // The path comes from the MUDLARKS_README build macro.
    QFile readme(QStringLiteral(MUDLARKS_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString start = QStringLiteral("## How to Play\n\n");
    // The README text between the heading and the sentence that follows the help must equal the
    // game's help text, trimmed.
    const qsizetype from = text.indexOf(start);
    ASSERT_GE(from, 0);
    const qsizetype to = text.indexOf(QStringLiteral("\n\nThe same text is in the game"), from);
    ASSERT_GT(to, from);
    EXPECT_EQ(text.mid(from + start.size(), to - from - start.size()), ui::howToPlay().trimmed());

    // Each label shown on the pages, leading spaces included, must have an entry in the glossary.
    for (const char* word : {"Plyd", "Asts", "Scrd", "MOM", "Av Rat", "GF", "GA", "Pts",
                             " Bottle:", " Influence:", "Prospects"}) {
        EXPECT_FALSE(ui::meaningOf(QString::fromLatin1(word)).isEmpty()) << word;
    }
    // Both messages the game shows the coach must be explained in the help.
    EXPECT_TRUE(ui::howToPlay().contains("Player Unavailable"));
    EXPECT_TRUE(ui::howToPlay().contains("Invalid Team Selection"));
}

}  // namespace
