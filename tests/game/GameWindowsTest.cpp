/*
 * Checks the game's windows through the shared window fixture. The title page shows a disabled
 * wait button until queued events let the set-up finish, and its Continue then hides the page and
 * shows the main menu. A refused team selection keeps its warning label only until the menu is
 * shown again. Closing the main menu or the title page window sets programEnded.
 */
#include <QCloseEvent>
#include <QCoreApplication>

#include "support/WindowFixture.h"

namespace {

using GameWindows = WindowTest;

TEST_F(GameWindows, TitlePageWaitsForTheSetUpThenLeadsToTheMainMenu) {
    scriptFixture(test.random, {});
    navigator.go(Screen::Titlepage);
    GameWindow* title = window(Screen::Titlepage);
    EXPECT_EQ(title->windowTitle(), "Mudlarks 4.0");
    EXPECT_EQ(textOf(Screen::Titlepage, "continue"), "Please Wait . . .");
    EXPECT_FALSE(control(Screen::Titlepage, "continue")->isEnabled());

    // The set-up runs from the event queue, so the button changes only after pending events are
    // processed; a season day of 7 shows that round one has been prepared.
    QCoreApplication::processEvents();
    EXPECT_EQ(textOf(Screen::Titlepage, "continue"), "Continue");
    EXPECT_EQ(test.state().seasonDay, 7);

    click(Screen::Titlepage, "continue");
    EXPECT_TRUE(title->isHidden());
    EXPECT_EQ(current(), window(Screen::Main));
    EXPECT_TRUE(window(Screen::Main)->isVisible());
    EXPECT_EQ(window(Screen::Main)->windowTitle(), "Main Menu");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_FALSE(programEnded);
}

TEST_F(GameWindows, InvalidTeamSelectionStaysUntilTheMenuComesBack) {
    startAtMainMenu();
    // Slot 3 is in the match-day squad, so one unavailable lad there is enough for Sunday Morning
    // to refuse.
    test.state().squad[3].squadUnavailable = 1;
    click(Screen::Main, "Command2");
    EXPECT_EQ(current(), window(Screen::Main));
    EXPECT_EQ(textOf(Screen::Main, "Command2"), "Invalid Team Selection");
    EXPECT_EQ(test.audio.cues, (std::vector<Cue>{Cue::Ding, Cue::Wrong}));

    navigator.go(Screen::Titlepage);  // any other screen, then back
    navigator.go(Screen::Main);
    // The lad is still unavailable here, so only showing the menu again brings the button's text
    // back.
    EXPECT_EQ(textOf(Screen::Main, "Command2"), "Sunday Morning");
}

TEST_F(GameWindows, ClosingAnyWindowEndsTheProgram) {
    startAtMainMenu();
    EXPECT_FALSE(programEnded);
    window(Screen::Main)->close();
    EXPECT_TRUE(programEnded);
}

TEST_F(GameWindows, ClosingTheTitlePageEndsTheProgramToo) {
    scriptFixture(test.random, {});
    navigator.go(Screen::Titlepage);
    // Events are processed first so the set-up has finished before the window is closed.
    QCoreApplication::processEvents();
    window(Screen::Titlepage)->close();
    EXPECT_TRUE(programEnded);
}

}  // namespace
