/*
 * Exercises the squad screen and the pages opened from it: dragging names between slots, profiles,
 * team talk, trialists and release, season statistics, and substitutions during a match.
 * SquadPages opens the squad with openTheLads, which clears the cues so each test counts only its
 * own sounds. Two helpers read a slot's name and find a team-talk list. Slots up to 9 make the
 * side and slot 10 upward the reserves, as the substitution-mode test shows by hiding name10 while
 * name9 stays.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "support/PageFixture.h"
#include "ui/widgets/SlotLabel.h"

namespace {

class SquadPages : public PageTest {
  protected:
    void openTheLads() {
        startAtMainMenu();
        click(Screen::MainMenu, "theLadsButton");
        ASSERT_EQ(current(), page(Screen::Squad));
        test.audio.cues.clear();
    }

    // Slot names are the labels name1, name2 and so on, each with a leading space.
    QString nameIn(int slot) const {
        return textOf(Screen::Squad, QStringLiteral("name%1").arg(slot));
    }

    QComboBox* list(const char* name) const {
        return control<QComboBox>(Screen::TeamTalk, QString::fromLatin1(name));
    }
};

TEST_F(SquadPages, DroppedNameSwapsTheRowsOnScreen) {
    openTheLads();
    // Slot 3 is marked unavailable, then the page is left and re-entered so it redraws with the
    // injury mark.
    test.state().squad[3].unavailable = true;
    navigator.go(Screen::MainMenu);
    navigator.go(Screen::Squad);
    EXPECT_EQ(nameIn(3), " Harry Pickersgill");
    EXPECT_EQ(textOf(Screen::Squad, "formation"), " 2- 2- 1");
    EXPECT_TRUE(control(Screen::Squad, "injury3")->isVisible());
    // With an unavailable lad in the side, Leave stays on the page and its text turns to "Player
    // Unavailable".
    click(Screen::Squad, "leaveButton");
    EXPECT_EQ(textOf(Screen::Squad, "leaveButton"), "Player Unavailable");
    test.audio.cues.clear();

    // Dragging slot 3 onto reserve slot 10 swaps the two rows. The goalkeeper from slot 10 moves
    // into slot 3, the formation goes from 2-2-1 to 1-2-1, and Leave is restored.
    dropName(3, 10);
    EXPECT_EQ(nameIn(3), " Ryan Scattergood");
    EXPECT_EQ(nameIn(10), " Harry Pickersgill");
    EXPECT_EQ(textOf(Screen::Squad, "position3"), " Goalkeeper");
    EXPECT_EQ(textOf(Screen::Squad, "formation"), " 1- 2- 1");
    EXPECT_FALSE(control(Screen::Squad, "injury3")->isVisible());
    EXPECT_TRUE(control(Screen::Squad, "injury10")->isVisible());
    EXPECT_EQ(textOf(Screen::Squad, "leaveButton"), "Main Menu");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});

    click(Screen::Squad, "leaveButton");
    EXPECT_EQ(current(), page(Screen::MainMenu));
}

TEST_F(SquadPages, ForeignDragIsNotAccepted) {
    openTheLads();
    auto* label = control<QLabel>(Screen::Squad, "name2");
    QMimeData mime;
    mime.setText(QStringLiteral("3"));
    // A drag carrying only plain text is refused, and the names stay where they were.
    QDragEnterEvent enter(label->rect().center(), Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(nameIn(2), " Joe Ramsbottom");
}

TEST_F(SquadPages, SubstitutionModeHidesTheReserves) {
    openTheLads();
    // Substitution mode is set by hand and the page re-entered, so it lays out as it would during
    // a match.
    test.state().substitutionMode = true;
    navigator.go(Screen::MainMenu);
    navigator.go(Screen::Squad);
    EXPECT_TRUE(control(Screen::Squad, "name9")->isVisible());
    EXPECT_FALSE(control(Screen::Squad, "name10")->isVisible());
    EXPECT_FALSE(control(Screen::Squad, "profileButton12")->isVisible());
    EXPECT_EQ(textOf(Screen::Squad, "leaveButton"), "Continue");
}

TEST_F(SquadPages, InfoButtonOpensThatLadsProfile) {
    openTheLads();
    // Fixes the next random draws, so the mood line is known.
    test.random.willDraw(3, 1, 5);
    click(Screen::Squad, "profileButton4");
    ASSERT_EQ(current(), page(Screen::PlayerProfile));
    EXPECT_EQ(page(Screen::PlayerProfile)->windowTitle(), "Player Statistics");
    EXPECT_EQ(textOf(Screen::PlayerProfile, "name"), " Alfie Nwosu");
    // No rated matches yet, so the average shows 0.00.
    EXPECT_EQ(textOf(Screen::PlayerProfile, "averageRatingValue"), "0.00");
    EXPECT_EQ(textOf(Screen::PlayerProfile, "averageRatingPrompt"), " Av Rating:");
    EXPECT_EQ(textOf(Screen::PlayerProfile, "mood"), "He feels great at the moment");
    click(Screen::PlayerProfile, "continueButton");
    EXPECT_EQ(current(), page(Screen::Squad));
}

TEST_F(SquadPages, TeamTalkKeepsTheChoicesAcrossVisitsUntilDefault) {
    openTheLads();
    click(Screen::Squad, "teamTalkButton");
    ASSERT_EQ(current(), page(Screen::TeamTalk));
    EXPECT_EQ(list("tacklingList")->currentText(), "Controlled");
    EXPECT_EQ(list("markingList")->itemText(1), "Keep Postions");
    EXPECT_EQ(textOf(Screen::TeamTalk, "formation"), " 2- 2- 1");

    // The coach picks with the keyboard, as he might with the mouse.
    list("styleList")->setFocus();
    QTest::keyClick(list("styleList"), Qt::Key_Down);
    // Tempo is set straight to index 3, which is "Up And At 'Em!".
    list("tempoList")->setCurrentIndex(3);
    click(Screen::TeamTalk, "continueButton");
    ASSERT_EQ(current(), page(Screen::Squad));

    // Moving slot 12 into slot 1 between visits changes the formation to 2-2-2, while the chosen
    // style and tempo are kept.
    dropName(1, 12);
    click(Screen::Squad, "teamTalkButton");
    EXPECT_EQ(list("styleList")->currentText(), "Brazil");
    EXPECT_EQ(list("tempoList")->currentText(), "Up And At 'Em!");
    EXPECT_EQ(textOf(Screen::TeamTalk, "formation"), " 2- 2- 2");

    // Default stays on the page and resets all six lists to index 0 and the six teamTalk values to
    // zero.
    click(Screen::TeamTalk, "defaultButton");
    EXPECT_EQ(current(), page(Screen::TeamTalk));
    for (const char* name :
         {"tacklingList", "passingList", "markingList", "shootingList", "styleList", "tempoList"}) {
        EXPECT_EQ(list(name)->currentIndex(), 0) << name;
    }
    EXPECT_EQ(test.state().teamTalk, (std::array<int, 6>{}));
}

TEST_F(SquadPages, SigningATrialistThroughTheReleaseScreen) {
    startAtMainMenu();
    click(Screen::MainMenu, "trialistsButton");
    ASSERT_EQ(current(), page(Screen::Trialists));
    const QString signedName = textOf(Screen::Trialists, "name1");
    // Signing a trialist leads to the release screen, where the lad who goes is chosen.
    click(Screen::Trialists, "signButton1");
    ASSERT_EQ(current(), page(Screen::Release));
    EXPECT_EQ(textOf(Screen::Release, "name5"), " Charlie Dent");

    // An unavailable lad cannot be released, and the refusal shows in the memo.
    test.state().squad[5].unavailable = true;
    click(Screen::Release, "releaseButton5");
    EXPECT_EQ(textOf(Screen::Release, "memo"), "Player Unavailable");
    EXPECT_TRUE(asked.isEmpty());  // refused at once: nothing to ask

    // The coach is asked first, and Cancel changes nothing at all.
    const GameState before = test.state();
    test.audio.cues.clear();
    answerYes = false;
    click(Screen::Release, "releaseButton4");
    ASSERT_EQ(asked.size(), 1);
    // The question names both the lad who goes and the trialist who comes.
    EXPECT_EQ(asked.front(), "Release " + QString::fromStdString(before.squad[4].name) + "? " +
                                 signedName +
                                 " takes his place in the squad, and he cannot be brought back "
                                 "this week.");
    EXPECT_EQ(current(), page(Screen::Release));
    EXPECT_TRUE(test.state() == before);
    EXPECT_TRUE(test.audio.cues.empty());

    answerYes = true;
    click(Screen::Release, "releaseButton4");
    clickLeftBehind(Screen::Release, "releaseButton4");  // must not swap the two back
    ASSERT_EQ(current(), page(Screen::MainMenu));
    EXPECT_EQ(QString::fromStdString(test.state().squad[4].name), signedName);

    click(Screen::MainMenu, "trialistsButton");
    EXPECT_EQ(textOf(Screen::Trialists, "name1"), "Alfie Nwosu");
    // A second signing in the same week is refused with a memo, and the page stays open.
    click(Screen::Trialists, "signButton2");
    EXPECT_EQ(current(), page(Screen::Trialists));
    EXPECT_EQ(textOf(Screen::Trialists, "memo"),
              "You are only allowed to sign one trialist a week.");
}

TEST_F(SquadPages, SquadStatisticsShowTheSeason) {
    startAtMainMenu();
    // A rating total of 13 over 2 rated matches gives an average of 6.50.
    test.state().squad[2].season.ratingTotal = 13;
    test.state().squad[2].season.ratedMatches = 2;
    navigator.go(Screen::SquadStatistics);
    ASSERT_EQ(current(), page(Screen::SquadStatistics));
    EXPECT_EQ(textOf(Screen::SquadStatistics, "name2"), "Joe Ramsbottom");
    EXPECT_EQ(textOf(Screen::SquadStatistics, "averageRating2"), "6.50");
    EXPECT_EQ(textOf(Screen::SquadStatistics, "played12"), "0");
    EXPECT_NE(control(Screen::SquadStatistics, "prospects11"), nullptr);
}

TEST_F(SquadPages, SubstituteBroughtOnDuringTheMatchIsCountedOnce) {
    startAtMainMenu();
    // Slot 8's lad has 4 matches played before kick-off, so coming on counts him to 5.
    test.state().squad[8].season.played = 4;
    click(Screen::MainMenu, "sundayMorningButton");
    ASSERT_EQ(current(), page(Screen::LineUp));
    click(Screen::LineUp, "continueButton");
    ASSERT_EQ(current(), page(Screen::Match));
    const int starterPlayed = test.state().squad[2].season.played;
    click(Screen::Match, "goButton");
    click(Screen::Match, "subsButton");
    ASSERT_EQ(current(), page(Screen::Squad));
    EXPECT_EQ(textOf(Screen::Squad, "leaveButton"), "Continue");
    EXPECT_FALSE(control(Screen::Squad, "name10")->isVisible());

    // Swapping slot 8 with starter slot 2 raises the incomer's played from 4 to 5 and moves the
    // starter's count to slot 8 unchanged. substituteUsed[2] then marks slot 2.
    dropName(8, 2);
    EXPECT_EQ(nameIn(2), " Mohammed Iqbal");
    EXPECT_EQ(test.state().squad[2].season.played, 5);
    EXPECT_EQ(test.state().squad[8].season.played, starterPlayed);
    EXPECT_TRUE(test.state().substituteUsed[2]);
    click(Screen::Squad, "leaveButton");
    ASSERT_EQ(current(), page(Screen::Match));

    // Back on the squad screen later in the match: moving him again counts nothing.
    click(Screen::Match, "subsButton");
    ASSERT_EQ(current(), page(Screen::Squad));
    // Moving him on to slot 5 carries his 5 along without adding another, and slot 2 again holds a
    // starter's count.
    dropName(2, 5);
    EXPECT_EQ(test.state().squad[5].season.played, 5);
    EXPECT_EQ(test.state().squad[2].season.played, starterPlayed);
    click(Screen::Squad, "leaveButton");
    EXPECT_EQ(current(), page(Screen::Match));
}

}  // namespace
