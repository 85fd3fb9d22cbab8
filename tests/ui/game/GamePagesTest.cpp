/*
 * Drives the title and main menu pages through the page fixture. The title page keeps Continue
 * disabled under "Please Wait . . ." until its set-up has run. The main menu refuses Sunday
 * Morning while a picked lad is unavailable. Closing either the window or the title page ends the
 * program.
 */
#include <QCloseEvent>
#include <QCoreApplication>

#include "support/PageFixture.h"
#include "ui/MainWindow.h"
#include "ui/screens/game/TitlePage.h"

namespace {

using GamePages = PageTest;

TEST_F(GamePages, TitlePageWaitsForTheSetUpThenLeadsToTheMainMenu) {
    scriptFixture(test.random, {});
    navigator.go(Screen::TitlePage);
    pages->titlePage()->beginNewGame();
    Page* title = page(Screen::TitlePage);
    EXPECT_EQ(title->windowTitle(), "Mudlarks 4.0");
    EXPECT_EQ(textOf(Screen::TitlePage, "continueButton"), "Please Wait . . .");
    EXPECT_FALSE(control(Screen::TitlePage, "continueButton")->isEnabled());

    // The set-up waits for "Please Wait . . ." to be drawn.
    EXPECT_EQ(test.state().seasonDay, 0);
    // The poll runs the event loop until the caption turns to Continue, and by then the season day
    // has moved from 0 to 7.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return textOf(Screen::TitlePage, "continueButton") == "Continue"; }));
    EXPECT_EQ(test.state().seasonDay, 7);

    click(Screen::TitlePage, "continueButton");
    EXPECT_FALSE(title->isVisible());
    EXPECT_EQ(current(), page(Screen::MainMenu));
    EXPECT_TRUE(page(Screen::MainMenu)->isVisible());
    EXPECT_EQ(page(Screen::MainMenu)->windowTitle(), "Main Menu");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_FALSE(programEnded);
}

// Slot 3 is marked unavailable, so Sunday Morning stays on the menu, plays Wrong after the earlier
// Ding and rewrites its own caption. Showing the menu again puts the caption back.
TEST_F(GamePages, InvalidTeamSelectionStaysUntilTheMenuComesBack) {
    startAtMainMenu();
    test.state().squad[3].unavailable = true;
    click(Screen::MainMenu, "sundayMorningButton");
    EXPECT_EQ(current(), page(Screen::MainMenu));
    EXPECT_EQ(textOf(Screen::MainMenu, "sundayMorningButton"), "Invalid Team Selection");
    EXPECT_EQ(test.audio.cues, (std::vector<Cue>{Cue::Ding, Cue::Wrong}));

    navigator.go(Screen::TitlePage);  // any other screen, then back
    navigator.go(Screen::MainMenu);
    EXPECT_EQ(textOf(Screen::MainMenu, "sundayMorningButton"), "Sunday Morning");
}

TEST_F(GamePages, ClosingTheWindowEndsTheProgram) {
    startAtMainMenu();
    EXPECT_FALSE(programEnded);
    window()->close();
    EXPECT_TRUE(programEnded);
}

TEST_F(GamePages, ClosingTheTitlePageEndsTheProgramToo) {
    scriptFixture(test.random, {});
    navigator.go(Screen::TitlePage);
    pages->titlePage()->beginNewGame();
    // Queued events run before the close, so the program must still end once the set-up is under
    // way.
    QCoreApplication::processEvents();
    window()->close();
    EXPECT_TRUE(programEnded);
}

}  // namespace
