// Sound and match speed: one setting each, changed from the Settings menu or from the
// match page, followed everywhere, kept between runs.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include "support/PageFixture.h"
#include "ui/MainWindow.h"
#include "ui/WavePlayer.h"
#include "ui/screens/match/MatchPage.h"

namespace {

// Looks up the window's menu actions, the match page's timer and its speed box, so each test can
// check that one speed change reaches all three.
class SettingsPages : public PageTest {
  protected:
    QAction* action(const char* name) const {
        return window()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Takes the first QTimer child of the match page, whose interval the tests read as the
    // milliseconds between match ticks.
    QTimer* clock() const { return matchPage()->findChild<QTimer*>(); }
    QComboBox* speedChoice() const {
        return control<QComboBox>(Screen::Match, QStringLiteral("speedChoice"));
    }
};

// Kick-off runs the timer at 1000 ms for Normal. The later steps expect 500 for Quick and 200 for
// Fast, each shown at once in the box, the checked menu action and the stored setting.
TEST_F(SettingsPages, TheMenuAndTheMatchPageShareOneSpeed) {
    startAtMainMenu();
    click(Screen::MainMenu, "sundayMorningButton");
    click(Screen::LineUp, "continueButton");
    click(Screen::Match, "goButton");
    ASSERT_TRUE(clock()->isActive());
    EXPECT_EQ(clock()->interval(), 1000);
    EXPECT_EQ(speedChoice()->currentText(), "Normal");
    EXPECT_TRUE(action("normalSpeedAction")->isChecked());

    // On the match page, by keyboard, while the match runs.
    speedChoice()->setFocus();
    // One step down moves the box from Normal to Quick. The timer must take the new interval and
    // keep running rather than stop.
    QTest::keyClick(speedChoice(), Qt::Key_Down);
    EXPECT_EQ(settings->matchSpeed(), MatchSpeed::Quick);
    EXPECT_EQ(clock()->interval(), 500);
    EXPECT_TRUE(clock()->isActive());
    EXPECT_TRUE(action("quickSpeedAction")->isChecked());

    // From the menu.
    action("fastSpeedAction")->trigger();
    EXPECT_EQ(speedChoice()->currentText(), "Fast");
    EXPECT_EQ(clock()->interval(), 200);
    // Only one speed action stays checked, so choosing Fast unchecks Normal.
    EXPECT_FALSE(action("normalSpeedAction")->isChecked());
    EXPECT_EQ(QSettings().value("match/speed").toString(), "Fast");

    // A fixed tick, for tools, stands over any speed.
    settings->setFixedTick(5);
    // Normal alone would give 1000, but with the fixed tick set the timer stays at 5.
    action("normalSpeedAction")->trigger();
    EXPECT_EQ(clock()->interval(), 5);
}

// What reaches the sound system, in order.
class HeardSound final : public SoundOutput {
  public:
    // Writes each call as one line into a list the test owns. That list must outlive this object,
    // which the WavePlayer holds. present is what open reports, and false makes the player find no
    // sound system.
    explicit HeardSound(QStringList& heard, bool present = true)
        : m_heard(heard), m_present(present) {}
    bool open() override {
        m_heard << QStringLiteral("open");
        return m_present;
    }
    void prepare(int cue, const QString&) override {
        m_heard << QStringLiteral("prepare %1").arg(cue);
    }
    // Only the file name and the level to one decimal are written, so the expected lines do not
    // depend on where the data folder is.
    void play(int cue, const QString& path, double decibels) override {
        m_heard << QStringLiteral("play %1 %2 %3")
                       .arg(cue)
                       .arg(QFileInfo(path).fileName())
                       .arg(decibels, 0, 'f', 1);
    }
    void stop() override { m_heard << QStringLiteral("stop"); }

  private:
    QStringList& m_heard;
    bool m_present;
};

TEST_F(SettingsPages, TheSoundCanBeTurnedOffAndDown) {
    QStringList heard;
    WavePlayer player(QString::fromStdString(sourceDataDirectory().string()), *settings,
                      std::make_unique<HeardSound>(heard));
    EXPECT_TRUE(heard.isEmpty());  // nothing is opened before it is needed
    EXPECT_TRUE(action("soundAction")->isChecked());

    // Opening asks the sound system once, then prepares seven cues, numbered 0 to 6, in order.
    player.open();
    EXPECT_EQ(heard, (QStringList{"open", "prepare 0", "prepare 1", "prepare 2", "prepare 3",
                                  "prepare 4", "prepare 5", "prepare 6"}));
    heard.clear();

    // Each cue cuts off the one before, at the volume chosen.
    action("volume40Action")->trigger();
    EXPECT_EQ(settings->volume(), 40);
    EXPECT_TRUE(action("volume40Action")->isChecked());
    // At volume 40 each cue is preceded by a stop and plays at -13.2 dB, which fits ten decibels
    // per halving: 10 × log2(0.40) ≈ -13.2.
    player.play(Cue::Goal1);
    player.play(Cue::Ding);
    EXPECT_EQ(heard,
              (QStringList{"stop", "play 2 goal1.wav -13.2", "stop", "play 0 ding.wav -13.2"}));
    heard.clear();

    // Off: what is sounding stops, and nothing more is played.
    action("soundAction")->trigger();
    // Turning sound off stops what is sounding once, greys out the volume choices and drops the
    // later Miss1 cue. It also stores "false" under sound/on.
    EXPECT_FALSE(settings->soundOn());
    EXPECT_FALSE(action("volume40Action")->isEnabled());
    player.play(Cue::Miss1);
    EXPECT_EQ(heard, QStringList{"stop"});
    EXPECT_EQ(QSettings().value("sound/on").toString(), "false");
}

TEST(Sound, WithoutASoundSystemOrAFileTheGameStaysSilent) {
    QSettings().clear();
    GameSettings settings;
    QStringList heard;
    WavePlayer silent(QString::fromStdString(sourceDataDirectory().string()), settings,
                      std::make_unique<HeardSound>(heard, false));
    silent.play(Cue::Ding);  // the first cue reaches for the sound system itself
    silent.play(Cue::Wrong);
    // When open reports no sound system, the one attempt is all that is recorded: the second cue
    // neither opens again nor plays.
    EXPECT_EQ(heard, QStringList{"open"});

    // The folder holds only ding.wav, so only cue 0 is prepared. Goal2 has no file and leaves no
    // trace, not even a stop, while Ding still plays.
    TempDir empty;
    empty.write("ding.wav", "RIFF");
    heard.clear();
    WavePlayer missing(QString::fromStdString(empty.path().string()), settings,
                       std::make_unique<HeardSound>(heard));
    missing.play(Cue::Goal2);
    missing.play(Cue::Ding);
    EXPECT_EQ(heard, (QStringList{"open", "prepare 0", "stop", "play 0 ding.wav -3.2"}));

    // Halving what the player hears takes ten decibels; nothing at all is far below.
    EXPECT_DOUBLE_EQ(WavePlayer::decibelsFor(100), 0.0);
    EXPECT_NEAR(WavePlayer::decibelsFor(50), -10.0, 0.05);
    EXPECT_LT(WavePlayer::decibelsFor(0), -60.0);
}

// Each unreadable value, and a volume of 250, falls back to the defaults: sound on, volume 80 and
// Normal speed. A volume of 0 is kept, and "quick" in lower case is read as Quick. A new
// GameSettings is made after each change so that it reads what is stored, and the final clear
// leaves nothing behind for later tests.
TEST(Settings, AnythingOutOfPlaceInTheSettingsFileGivesTheDefault) {
    QSettings stored;
    stored.clear();
    stored.setValue("sound/on", "maybe");
    stored.setValue("sound/volume", "loud");
    stored.setValue("match/speed", "Turbo");
    const GameSettings odd;
    EXPECT_TRUE(odd.soundOn());
    EXPECT_EQ(odd.volume(), 80);
    EXPECT_EQ(odd.matchSpeed(), MatchSpeed::Normal);

    stored.setValue("sound/volume", "250");
    EXPECT_EQ(GameSettings().volume(), 80);
    stored.setValue("sound/volume", "0");
    stored.setValue("match/speed", "quick");
    const GameSettings quiet;
    EXPECT_EQ(quiet.volume(), 0);
    EXPECT_EQ(quiet.matchSpeed(), MatchSpeed::Quick);
    stored.clear();
}

}  // namespace
