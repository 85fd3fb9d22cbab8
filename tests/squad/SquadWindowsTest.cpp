/*
 * Drives the real windows through WindowTest: clicks controls by object name, reads their text,
 * drops names between slot labels and checks which window is current. It covers the squad page,
 * its drag and drop, the profile, the team talk choices, trialist signing and release, the
 * statistics and a substitution during a match. Tests that change the state directly go to another
 * page and back so the page is filled again from it. Tests that open the squad page clear the
 * recorded cues first, so they see only the cues of their own clicks.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "support/WindowFixture.h"
#include "ui/SlotLabel.h"

namespace {

class SquadWindows : public WindowTest {
  protected:
    // Clicks Command1 on the main menu, asserts the squad page opened, then clears its cue.
    void openTheLads() {
        startAtMainMenu();
        click(Screen::Main, "Command1");
        ASSERT_EQ(current(), window(Screen::Thelads));
        test.audio.cues.clear();
    }

    QString nameIn(int slot) const {
        return textOf(Screen::Thelads, QStringLiteral("PName%1").arg(slot));
    }

    QComboBox* list(const char* name) const {
        return control<QComboBox>(Screen::TeamTalk, QString::fromLatin1(name));
    }
};

TEST_F(SquadWindows, DroppedNameSwapsTheRowsOnScreen) {
    openTheLads();
    test.state().squad[3].squadUnavailable = 1;
    // Away and back, so the page shows slot 3 as unavailable.
    navigator.go(Screen::Main);
    navigator.go(Screen::Thelads);
    EXPECT_EQ(nameIn(3), " Harry Pickersgill");
    EXPECT_EQ(textOf(Screen::Thelads, "Formation"), " 2- 2- 1");
    EXPECT_TRUE(control(Screen::Thelads, "INJPIC3")->isVisible());
    // Refused while slot 3 is unavailable; the cues are then cleared so the drop's single Ding can
    // be checked.
    click(Screen::Thelads, "MainB");
    EXPECT_EQ(textOf(Screen::Thelads, "MainB"), "Player Unavailable");
    test.audio.cues.clear();

    dropName(3, 10);
    EXPECT_EQ(nameIn(3), " Ryan Scattergood");
    EXPECT_EQ(nameIn(10), " Harry Pickersgill");
    EXPECT_EQ(textOf(Screen::Thelads, "PPos3"), " Goalkeeper");
    // The reserve now in slot 3 is a goalkeeper, so a defender leaves the count: from 2-2-1 to
    // 1-2-1.
    EXPECT_EQ(textOf(Screen::Thelads, "Formation"), " 1- 2- 1");
    EXPECT_FALSE(control(Screen::Thelads, "INJPIC3")->isVisible());
    EXPECT_TRUE(control(Screen::Thelads, "INJPIC10")->isVisible());
    EXPECT_EQ(textOf(Screen::Thelads, "MainB"), "Main Menu");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});

    click(Screen::Thelads, "MainB");
    EXPECT_EQ(current(), window(Screen::Main));
}

TEST_F(SquadWindows, ForeignDragIsNotAccepted) {
    openTheLads();
    auto* label = control<QLabel>(Screen::Thelads, "PName2");
    QMimeData mime;
    mime.setText(QStringLiteral("3"));
    // A drag whose data is only the plain text "3" is refused by the label, and the name stays
    // put.
    QDragEnterEvent enter(label->rect().center(), Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(nameIn(2), " Joe Ramsbottom");
}

TEST_F(SquadWindows, SubstitutionModeHidesTheReserves) {
    openTheLads();
    test.state().subsMode = 1;
    navigator.go(Screen::Main);
    navigator.go(Screen::Thelads);
    EXPECT_TRUE(control(Screen::Thelads, "PName9")->isVisible());
    EXPECT_FALSE(control(Screen::Thelads, "PName10")->isVisible());
    // The reserves' info buttons hide with their rows.
    EXPECT_FALSE(control(Screen::Thelads, "inf12")->isVisible());
    EXPECT_EQ(textOf(Screen::Thelads, "MainB"), "Continue");
}

TEST_F(SquadWindows, InfoButtonOpensThatLadsProfile) {
    openTheLads();
    // Draw 3 gives "He feels great at the moment" on opening the profile.
    test.random.willDraw(3, 1, 5);
    click(Screen::Thelads, "inf4");
    ASSERT_EQ(current(), window(Screen::Plyinfo));
    EXPECT_EQ(window(Screen::Plyinfo)->windowTitle(), "Player Statistics");
    EXPECT_EQ(textOf(Screen::Plyinfo, "Infoname"), " Alfie Nwosu");
    EXPECT_EQ(textOf(Screen::Plyinfo, "infoavra"), "0.00");
    EXPECT_EQ(textOf(Screen::Plyinfo, "Label4"), " Av Rating:");
    EXPECT_EQ(textOf(Screen::Plyinfo, "infomorale"), "He feels great at the moment");
    click(Screen::Plyinfo, "infobutton");
    EXPECT_EQ(current(), window(Screen::Thelads));
}

TEST_F(SquadWindows, TeamTalkKeepsTheChoicesAcrossVisitsUntilDefault) {
    openTheLads();
    click(Screen::Thelads, "TacticB");
    ASSERT_EQ(current(), window(Screen::TeamTalk));
    EXPECT_EQ(list("Tackcbo")->currentText(), "Controlled");
    EXPECT_EQ(list("Markcbo")->itemText(1), "Keep Postions");
    EXPECT_EQ(textOf(Screen::TeamTalk, "Formation"), " 2- 2- 1");

    // The coach picks with the keyboard, as he might with the mouse.
    list("Stylecbo")->setFocus();
    // Down moves the style list from its first choice to "Brazil".
    QTest::keyClick(list("Stylecbo"), Qt::Key_Down);
    list("Pacecbo")->setCurrentIndex(3);
    click(Screen::TeamTalk, "Goback");
    ASSERT_EQ(current(), window(Screen::Thelads));

    // The choices must survive leaving the team talk, and its formation line follows the swap made
    // on the squad page.
    dropName(1, 12);
    click(Screen::Thelads, "TacticB");
    EXPECT_EQ(list("Stylecbo")->currentText(), "Brazil");
    EXPECT_EQ(list("Pacecbo")->currentText(), "Up And At 'Em!");
    EXPECT_EQ(textOf(Screen::TeamTalk, "Formation"), " 2- 2- 2");

    // Default stays on the team talk, sets every list back to its first choice and clears
    // teamTalk.
    click(Screen::TeamTalk, "DefaultB");
    EXPECT_EQ(current(), window(Screen::TeamTalk));
    for (const char* name : {"Tackcbo", "Passcbo", "Markcbo", "Shootcbo", "Stylecbo", "Pacecbo"}) {
        EXPECT_EQ(list(name)->currentIndex(), 0) << name;
    }
    EXPECT_EQ(test.state().teamTalk, (std::array<int, 6>{}));
}

TEST_F(SquadWindows, SigningATrialistThroughTheReleaseScreen) {
    startAtMainMenu();
    click(Screen::Main, "Command4");
    ASSERT_EQ(current(), window(Screen::Trialist));
    const QString signedName = textOf(Screen::Trialist, "TransName1");
    click(Screen::Trialist, "Sign1");
    ASSERT_EQ(current(), window(Screen::Reject));
    EXPECT_EQ(textOf(Screen::Reject, "OppName5"), " Charlie Dent");

    test.state().squad[5].squadUnavailable = 1;
    // Slot 5 was made unavailable after the release screen opened, so the click is refused with a
    // memo.
    click(Screen::Reject, "Release5");
    EXPECT_EQ(textOf(Screen::Reject, "Memo"), "Player Unavailable");
    click(Screen::Reject, "Release4");
    // A second click on the release screen after it has closed must not swap the two lads back.
    clickLeftBehind(Screen::Reject, "Release4");  // must not swap the two back
    ASSERT_EQ(current(), window(Screen::Main));
    EXPECT_EQ(QString::fromStdString(test.state().squad[4].squadData[col::Name]), signedName);

    click(Screen::Main, "Command4");
    // The released lad now stands in the pool row of the signed trialist, and a second signing
    // that week is refused.
    EXPECT_EQ(textOf(Screen::Trialist, "TransName1"), "Alfie Nwosu");
    click(Screen::Trialist, "Sign2");
    EXPECT_EQ(current(), window(Screen::Trialist));
    EXPECT_EQ(textOf(Screen::Trialist, "Memo"),
              "You are only allowed to sign one trialist a week.");
}

TEST_F(SquadWindows, SquadStatisticsShowTheSeason) {
    startAtMainMenu();
    // Shown with two decimals as "6.50"; navigator.go opens the statistics straight from the main
    // menu.
    test.state().squad[2].squadAvRating = 6.5;
    navigator.go(Screen::SquadStats);
    ASSERT_EQ(current(), window(Screen::SquadStats));
    EXPECT_EQ(textOf(Screen::SquadStats, "StatName2"), "Joe Ramsbottom");
    EXPECT_EQ(textOf(Screen::SquadStats, "StatAvRat2"), "6.50");
    EXPECT_EQ(textOf(Screen::SquadStats, "StatPld12"), "0");
    EXPECT_NE(control(Screen::SquadStats, "StatProspect11"), nullptr);
}

TEST_F(SquadWindows, SubstituteBroughtOnDuringTheMatchIsCountedOnce) {
    startAtMainMenu();
    // Four appearances before the match, so being brought on must make five.
    test.state().squad[8].squadPlayed = 4;
    click(Screen::Main, "Command2");
    ASSERT_EQ(current(), window(Screen::Lineup));
    click(Screen::Lineup, "Command1");
    ASSERT_EQ(current(), window(Screen::TheMatch));
    const int starterPlayed = test.state().squad[2].squadPlayed;
    // The match is started before Subs opens the squad page in substitution mode.
    click(Screen::TheMatch, "Go");
    click(Screen::TheMatch, "Subs");
    ASSERT_EQ(current(), window(Screen::Thelads));
    EXPECT_EQ(textOf(Screen::Thelads, "MainB"), "Continue");
    EXPECT_FALSE(control(Screen::Thelads, "PName10")->isVisible());

    dropName(8, 2);
    EXPECT_EQ(nameIn(2), " Mohammed Iqbal");
    EXPECT_EQ(test.state().squad[2].squadPlayed, 5);
    // The starter moved to slot 8 keeps his appearances, and subUsed[2] marks slot 8 as used.
    EXPECT_EQ(test.state().squad[8].squadPlayed, starterPlayed);
    EXPECT_EQ(test.state().subUsed[2], 1);
    click(Screen::Thelads, "MainB");
    ASSERT_EQ(current(), window(Screen::TheMatch));

    // Back on the squad screen later in the match: moving him again counts nothing.
    click(Screen::TheMatch, "Subs");
    ASSERT_EQ(current(), window(Screen::Thelads));
    // Already counted this match, so moving him from slot 2 to slot 5 leaves him at five.
    dropName(2, 5);
    EXPECT_EQ(test.state().squad[5].squadPlayed, 5);
    EXPECT_EQ(test.state().squad[2].squadPlayed, starterPlayed);
    click(Screen::Thelads, "MainB");
    EXPECT_EQ(current(), window(Screen::TheMatch));
}

}  // namespace
