/*
 * Runs the prematch screens as real windows through WindowTest: line-up, match letter, club
 * directory and opposition squad. The tests check titles, label text found by object name,
 * pictures, and where each button leads. StandIn gives an empty window to screens that are not
 * built, so navigation has a target; each test creates the ones it needs before it starts.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "game/Game.h"
#include "support/WindowFixture.h"

namespace {

// A screen another part of the game provides, standing in while it is not built into
// this program, so the tests can follow where the buttons lead.
class StandIn final : public GameWindow {
  public:
    StandIn(Game& game, Navigator& navigator, Screen screen)
        : GameWindow(game, navigator, screen, "StandIn", QStringLiteral("Stand-in")) {}
};

class PrematchWindows : public WindowTest {
  protected:
    void ensureScreen(Screen screen) {
        if (window(screen) == nullptr) {
            standIns.push_back(std::make_unique<StandIn>(test.game, navigator, screen));
        }
    }

    bool showsPicture(Screen screen, const QString& name) {
        auto* label = control<QLabel>(screen, name);
        // A picture counts as shown only if the label exists and holds a non-null pixmap.
        return label != nullptr && !label->pixmap().isNull();
    }

    std::vector<std::unique_ptr<StandIn>> standIns;
};

TEST_F(PrematchWindows, SundayMorningWithAValidTeamShowsTheLineUpThenKicksOff) {
    ensureScreen(Screen::TheMatch);
    startAtMainMenu();
    click(Screen::Main, "Command2");
    ASSERT_EQ(current(), window(Screen::Lineup));
    EXPECT_EQ(current()->windowTitle(), "Team Line up");
    EXPECT_TRUE(window(Screen::Main)->isHidden());
    EXPECT_EQ(textOf(Screen::Lineup, "HomeTeam"), " BRENTWOOD      ");
    EXPECT_EQ(textOf(Screen::Lineup, "AwayTeam"), " RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::Lineup, "HomeName1"), " 1. Billy Thackeray");
    EXPECT_EQ(textOf(Screen::Lineup, "HomeName9"), " 9. George Tully");
    EXPECT_EQ(textOf(Screen::Lineup, "AwayName2"), " 2. Stuart Hebblethwaite");
    EXPECT_EQ(textOf(Screen::Lineup, "HomeCoach"), " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(textOf(Screen::Lineup, "AwayCoach"), " Mr Vov Eravur");
    EXPECT_EQ(test.state().homeTeamName, "BRENTWOOD      ");
    EXPECT_EQ(test.state().oppClubName, "RONKSLEY BOYS  ");

    click(Screen::Lineup, "Command1");
    // A second Continue on the hidden line-up must not set the fixture up again, so squadPlayed
    // stays at 1.
    clickLeftBehind(Screen::Lineup, "Command1");  // one fixture, set up once
    EXPECT_EQ(current(), window(Screen::TheMatch));
    EXPECT_EQ(test.state().squad[1].squadPlayed, 1);
    EXPECT_TRUE(window(Screen::Lineup)->isHidden());
    EXPECT_GE(test.audio.cues.size(), 2u);
    // The second cue is the line-up Continue's Ding.
    EXPECT_EQ(test.audio.cues[1], Cue::Ding);
}

TEST_F(PrematchWindows, TheLetterIsReadThenLeadsBackToTheSquad) {
    ensureScreen(Screen::Thelads);
    startAtMainMenu({.pitch = 2, .bestOppSlot = 5});
    // Going to the squad screen first gives the letter's Command1 a screen to lead back to.
    navigator.go(Screen::Thelads);
    navigator.go(Screen::MatchInfo);
    ASSERT_EQ(current(), window(Screen::MatchInfo));
    EXPECT_EQ(current()->windowTitle(), "Ruzar's Match Report");
    EXPECT_EQ(textOf(Screen::MatchInfo, "OppName"), "RONKSLEY BOYS  ");
    EXPECT_EQ(textOf(Screen::MatchInfo, "Dear"), "Dear Zovuva");
    const QString body = textOf(Screen::MatchInfo, "Fact1");
    EXPECT_TRUE(body.contains("  The pitch is slippy today.  ")) << body.toStdString();
    EXPECT_TRUE(body.endsWith("Watch out for Gary Ackroyd as he's their best player."));
    EXPECT_EQ(textOf(Screen::MatchInfo, "Cheers"), "Cheers");
    EXPECT_EQ(textOf(Screen::MatchInfo, "Ruzar"), "Ruzar");
    EXPECT_TRUE(showsPicture(Screen::MatchInfo, "bazimage"));
    EXPECT_NE(control(Screen::MatchInfo, "Label1"), nullptr);

    click(Screen::MatchInfo, "Command1");
    EXPECT_EQ(current(), window(Screen::Thelads));
    EXPECT_TRUE(window(Screen::MatchInfo)->isHidden());
    ASSERT_FALSE(test.audio.cues.empty());
    EXPECT_EQ(test.audio.cues.front(), Cue::Ding);
}

TEST_F(PrematchWindows, ClubDirectoryMessageFollowsTheButtonAndLeadsToTheOppositionSquad) {
    ensureScreen(Screen::Tables);
    startAtMainMenu();
    test.state().oppSquad[6][oppcol::Scored] = " 2";
    navigator.go(Screen::ClubDetails);
    ASSERT_EQ(current(), window(Screen::ClubDetails));
    EXPECT_EQ(current()->windowTitle(), "Club Details");
    EXPECT_EQ(textOf(Screen::ClubDetails, "TeamDetails2"), " RONKSLEY BOYS    ");
    EXPECT_EQ(textOf(Screen::ClubDetails, "SponsorDetails2"), " Barry's Butcher Shop");
    EXPECT_EQ(textOf(Screen::ClubDetails, "CoachDetails1"), " Mr Zovuva DuvIdazoz");
    EXPECT_EQ(textOf(Screen::ClubDetails, "Label13"), " Coach");

    auto* own = control<QPushButton>(Screen::ClubDetails, "Command2");
    auto* squadButton = control<QPushButton>(Screen::ClubDetails, "Command3");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(squadButton, nullptr);
    for (QPushButton* button : {own, squadButton}) {
        // These buttons show icons, so each must also have an accessible name and an icon that
        // loads.
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }

    // Press and release are sent separately so the message can be read while the button is held.
    QTest::mousePress(own, Qt::LeftButton);
    EXPECT_EQ(textOf(Screen::ClubDetails, "Messagebox"), "This Is Your Own Team");
    QTest::mouseRelease(own, Qt::LeftButton);
    EXPECT_EQ(textOf(Screen::ClubDetails, "Messagebox"), "");
    EXPECT_EQ(test.audio.cues, std::vector<Cue>{Cue::Ding});
    EXPECT_EQ(current(), window(Screen::ClubDetails));

    click(Screen::ClubDetails, "Command3");
    ASSERT_EQ(current(), window(Screen::Clubinfo));
    EXPECT_EQ(current()->windowTitle(), "Squad Info");
    EXPECT_EQ(textOf(Screen::Clubinfo, "OppName1"), " Craig Brierley");
    EXPECT_EQ(textOf(Screen::Clubinfo, "OppAge1"), "15");
    EXPECT_EQ(textOf(Screen::Clubinfo, "OppPos1"), " Goalkeeper");
    EXPECT_EQ(textOf(Screen::Clubinfo, "OppPld12"), " 0");
    EXPECT_EQ(textOf(Screen::Clubinfo, "OppScrd6"), " 2");
    EXPECT_EQ(textOf(Screen::Clubinfo, "Label1"), "Home Strip");
    EXPECT_EQ(textOf(Screen::Clubinfo, "Label2"), "Away Strip");
    EXPECT_TRUE(showsPicture(Screen::Clubinfo, "Image1"));
    EXPECT_TRUE(showsPicture(Screen::Clubinfo, "Image2"));

    click(Screen::Clubinfo, "Command1");
    ASSERT_EQ(current(), window(Screen::ClubDetails));
    QTest::mousePress(own, Qt::LeftButton);
    click(Screen::ClubDetails, "Command1");  // leaving mid-message clears it
    EXPECT_EQ(current(), window(Screen::Tables));
    EXPECT_EQ(textOf(Screen::ClubDetails, "Messagebox"), "");
    QTest::mouseRelease(own, Qt::LeftButton);
}

}  // namespace
