/*
 * Checks the pages before a match: the line-up reached from Sunday morning, the scouting letter,
 * and the club directory with the opposition squad it leads to. PrematchPages adds showsPicture,
 * which tells whether a named label holds a non-null pixmap. Each test reaches its page by a
 * button or through the navigator, and compares the padded texts and the state. It then follows
 * Continue to check where it leads and which sounds played.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include "support/PageFixture.h"

namespace {

class PrematchPages : public PageTest {
  protected:
    bool showsPicture(Screen screen, const QString& name) {
        auto* label = control<QLabel>(screen, name);
        // A missing label counts as no picture, so the check fails rather than crashing.
        return label != nullptr && !label->pixmap().isNull();
    }
};

TEST_F(PrematchPages, SundayMorningWithAValidTeamShowsTheLineUpThenKicksOff) {
    startAtMainMenu();
    click(Screen::MainMenu, "sundayMorningButton");
    ASSERT_EQ(current(), page(Screen::LineUp));
    EXPECT_EQ(current()->windowTitle(), "Team Line up");
    // The line-up replaces the main menu, which is hidden.
    EXPECT_FALSE(page(Screen::MainMenu)->isVisible());
    EXPECT_EQ(textOf(Screen::LineUp, "homeTeam"), " BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::LineUp, "awayTeam"), " RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::LineUp, "homeName1"), " 1. Billy Thackeray");
    EXPECT_EQ(textOf(Screen::LineUp, "homeName9"), " 9. George Tully");
    EXPECT_EQ(textOf(Screen::LineUp, "awayName2"), " 2. Stuart Hebblethwaite");
    EXPECT_EQ(textOf(Screen::LineUp, "homeCoach"), " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(textOf(Screen::LineUp, "awayCoach"), " Mr Vov Eravur");
    // The line-up writes both padded team names into the state.
    EXPECT_EQ(test.state().homeTeamName, "BRENTWOOD      ");
    EXPECT_EQ(test.state().opponentName, "RONKSLEY BOYS  ");

    click(Screen::LineUp, "continueButton");
    clickLeftBehind(Screen::LineUp, "continueButton");  // one fixture, set up once
    EXPECT_EQ(current(), page(Screen::Match));
    // The starters' played count goes to 1 only once, despite the click on the page left behind.
    EXPECT_EQ(test.state().squad[1].season.played, 1);
    EXPECT_FALSE(page(Screen::LineUp)->isVisible());
    // At least two cues must play, and the second one must be a ding.
    EXPECT_GE(test.audio.cues.size(), 2u);
    EXPECT_EQ(test.audio.cues[1], Cue::Ding);
}

TEST_F(PrematchPages, TheLetterIsReadThenLeadsBackToTheSquad) {
    // The start is set with pitch 2 and best opponent slot 5, so the letter's body has a known
    // pitch line and a known best player.
    startAtMainMenu({.pitch = 2, .bestOppSlot = 5});
    // The letter is opened from the squad page, and its Continue is later checked to lead back
    // there.
    navigator.go(Screen::Squad);
    navigator.go(Screen::ScoutingLetter);
    ASSERT_EQ(current(), page(Screen::ScoutingLetter));
    EXPECT_EQ(current()->windowTitle(), "Ruzar's Match Report");
    EXPECT_EQ(textOf(Screen::ScoutingLetter, "opponent"), "RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::ScoutingLetter, "dear"), "Dear Zovuva");
    const QString body = textOf(Screen::ScoutingLetter, "body");
    EXPECT_TRUE(body.contains("  The pitch is slippy today.  ")) << body.toStdString();
    EXPECT_TRUE(body.endsWith("Watch out for Gary Ackroyd as he's their best player."));
    EXPECT_EQ(textOf(Screen::ScoutingLetter, "cheers"), "Cheers");
    EXPECT_EQ(textOf(Screen::ScoutingLetter, "signature"), "Ruzar");
    EXPECT_TRUE(showsPicture(Screen::ScoutingLetter, "scoutPicture"));
    EXPECT_NE(control(Screen::ScoutingLetter, "paper"), nullptr);

    click(Screen::ScoutingLetter, "continueButton");
    EXPECT_EQ(current(), page(Screen::Squad));
    EXPECT_FALSE(page(Screen::ScoutingLetter)->isVisible());
    ASSERT_FALSE(test.audio.cues.empty());
    EXPECT_EQ(test.audio.cues.front(), Cue::Ding);
}

TEST_F(PrematchPages, ClubDirectoryMessageFollowsTheButtonAndLeadsToTheOppositionSquad) {
    startAtMainMenu();
    // Opposition slot 6 is given two goals, so the opposition squad page shows " 2" in scored6.
    test.state().opposition[6].scored = " 2";
    navigator.go(Screen::ClubDirectory);
    ASSERT_EQ(current(), page(Screen::ClubDirectory));
    EXPECT_EQ(current()->windowTitle(), "Club Details");
    EXPECT_EQ(textOf(Screen::ClubDirectory, "team2"), " RONKSLEY BOYS    ");
    EXPECT_EQ(textOf(Screen::ClubDirectory, "sponsor2"), " Barry's Butcher Shop");
    EXPECT_EQ(textOf(Screen::ClubDirectory, "coach1"), " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(textOf(Screen::ClubDirectory, "coachHeading"), " Coach");

    auto* own = control<QPushButton>(Screen::ClubDirectory, "ownClubButton");
    auto* squadButton = control<QPushButton>(Screen::ClubDirectory, "oppositionSquadButton");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(squadButton, nullptr);
    // Both buttons must carry an accessible name and an icon.
    for (QPushButton* button : {own, squadButton}) {
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }

    // The message shows only while the button is held. Pressing sets it, releasing clears it, and
    // a single ding plays.
    QTest::mousePress(own, Qt::LeftButton);
    EXPECT_EQ(textOf(Screen::ClubDirectory, "message"), "This Is Your Own Team");
    QTest::mouseRelease(own, Qt::LeftButton);
    EXPECT_EQ(textOf(Screen::ClubDirectory, "message"), "");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_EQ(current(), page(Screen::ClubDirectory));

    click(Screen::ClubDirectory, "oppositionSquadButton");
    ASSERT_EQ(current(), page(Screen::OppositionSquad));
    EXPECT_EQ(current()->windowTitle(), "Squad Info");
    EXPECT_EQ(textOf(Screen::OppositionSquad, "name1"), " Craig Brierley");
    EXPECT_EQ(textOf(Screen::OppositionSquad, "age1"), "15");
    EXPECT_EQ(textOf(Screen::OppositionSquad, "position1"), " Goalkeeper");
    EXPECT_EQ(textOf(Screen::OppositionSquad, "played12"), " 0");
    EXPECT_EQ(textOf(Screen::OppositionSquad, "scored6"), " 2");
    EXPECT_EQ(textOf(Screen::OppositionSquad, "homeStripCaption"), "Home Strip");
    EXPECT_EQ(textOf(Screen::OppositionSquad, "awayStripCaption"), "Away Strip");
    EXPECT_TRUE(showsPicture(Screen::OppositionSquad, "homeStrip"));
    EXPECT_TRUE(showsPicture(Screen::OppositionSquad, "awayStrip"));

    click(Screen::OppositionSquad, "continueButton");
    ASSERT_EQ(current(), page(Screen::ClubDirectory));
    QTest::mousePress(own, Qt::LeftButton);
    click(Screen::ClubDirectory, "continueButton");  // leaving mid-message clears it
    // The directory's Continue leads to the league table.
    EXPECT_EQ(current(), page(Screen::LeagueTable));
    EXPECT_EQ(textOf(Screen::ClubDirectory, "message"), "");
    // The mouse is released after leaving, so no press stays held.
    QTest::mouseRelease(own, Qt::LeftButton);
}

}  // namespace
