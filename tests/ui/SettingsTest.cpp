// Sound and match speed: one setting each, changed from the Settings menu or from the
// match page, followed everywhere, kept between runs.
#include <QAction>
#include <QAudio>
#include <QComboBox>
#include <QMenu>
#include <QSettings>
#include <QSoundEffect>
#include <QTimer>
#include <algorithm>

#include "support/PageFixture.h"
#include "ui/MainWindow.h"
#include "ui/WavePlayer.h"
#include "ui/screens/match/MatchPage.h"

namespace {

class SettingsPages : public PageTest {
  protected:
    QAction* action(const char* name) const {
        return window()->findChild<QAction*>(QString::fromLatin1(name));
    }
    QTimer* clock() const { return matchPage()->findChild<QTimer*>(); }
    QComboBox* speedChoice() const {
        return control<QComboBox>(Screen::Match, QStringLiteral("speedChoice"));
    }
};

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
    QTest::keyClick(speedChoice(), Qt::Key_Down);
    EXPECT_EQ(settings->matchSpeed(), MatchSpeed::Quick);
    EXPECT_EQ(clock()->interval(), 500);
    EXPECT_TRUE(clock()->isActive());
    EXPECT_TRUE(action("quickSpeedAction")->isChecked());

    // From the menu.
    action("fastSpeedAction")->trigger();
    EXPECT_EQ(speedChoice()->currentText(), "Fast");
    EXPECT_EQ(clock()->interval(), 200);
    EXPECT_FALSE(action("normalSpeedAction")->isChecked());
    EXPECT_EQ(QSettings().value("match/speed").toString(), "Fast");

    // A fixed tick, for tools, stands over any speed.
    settings->setFixedTick(5);
    action("normalSpeedAction")->trigger();
    EXPECT_EQ(clock()->interval(), 5);
}

TEST_F(SettingsPages, TheSoundCanBeTurnedOffAndDown) {
    WavePlayer player(QString::fromStdString(sourceDataDirectory().string()), *settings);
    const QList<QSoundEffect*> effects = player.findChildren<QSoundEffect*>();
    ASSERT_EQ(effects.size(), kCueCount);
    EXPECT_TRUE(action("soundAction")->isChecked());

    action("volume40Action")->trigger();
    EXPECT_EQ(settings->volume(), 40);
    EXPECT_TRUE(action("volume40Action")->isChecked());
    const float heard =
        QAudio::convertVolume(0.4f, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    for (const QSoundEffect* effect : effects) {
        EXPECT_FLOAT_EQ(effect->volume(), heard);
    }

    const auto playing = [&] {
        return std::count_if(effects.begin(), effects.end(),
                             [](const QSoundEffect* effect) { return effect->isPlaying(); });
    };
    player.play(Cue::Goal1);
    EXPECT_EQ(playing(), 1);

    // Off: what is playing stops, and nothing more is played.
    action("soundAction")->trigger();
    EXPECT_FALSE(settings->soundOn());
    EXPECT_FALSE(action("volume40Action")->isEnabled());
    EXPECT_EQ(playing(), 0);
    player.play(Cue::Goal1);
    EXPECT_EQ(playing(), 0);
    EXPECT_EQ(QSettings().value("sound/on").toString(), "false");
}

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
