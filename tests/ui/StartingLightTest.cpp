// Start-up makes only what the first frame needs: the title page, drawn with
// "Please Wait . . ." before anything else is read, and every other page when first seen.
#include <gtest/gtest.h>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/Session.h"
#include "core/game/Game.h"
#include "support/Fixtures.h"
#include "ui/HelpPage.h"
#include "ui/Keyboard.h"
#include "ui/MainWindow.h"
#include "ui/Page.h"
#include "ui/Settings.h"
#include "ui/screens/game/TitlePage.h"

namespace {

// Calls back whenever the watched widget is drawn.
class PaintWatcher : public QObject {
  public:
    PaintWatcher(QObject* watched, std::function<void()> drawn) : m_drawn(std::move(drawn)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_drawn();
        }
        return false;
    }

  private:
    std::function<void()> m_drawn;
};

std::vector<Screen> builtScreens(Navigator& navigator) {
    std::vector<Screen> built;
    for (int i = 0; i < kScreenCount; ++i) {
        if (navigator.builtPage(static_cast<Screen>(i)) != nullptr) {
            built.push_back(static_cast<Screen>(i));
        }
    }
    return built;
}

}  // namespace

TEST(StartingLight, OnlyTheTitlePageIsMadeAndItIsDrawnSayingPleaseWaitFirst) {
    QTemporaryDir keptSeasons;
    ClockRandom random(7);
    RecordingAudio audio;
    Game game{random, audio};
    GameSettings settings;
    Session session(game, settings, QString::fromStdString(sourceDataDirectory().string()),
                    SaveStore(keptSeasons.path()));
    session.navigator().setEndProgram([] {});
    Navigator& navigator = session.navigator();
    EXPECT_EQ(builtScreens(navigator), std::vector<Screen>{Screen::TitlePage});

    auto* cont = navigator.page(Screen::TitlePage)->findChild<QPushButton*>("continueButton");
    QStringList drawnCaptions;
    PaintWatcher watcher(cont, [&] { drawnCaptions << ui::withoutAccessKey(cont->text()); });
    // What the title page does without (the sound, the icon) waits for Continue drawn.
    QStringList drawnWhenReady;
    QObject::connect(static_cast<TitlePage*>(navigator.page(Screen::TitlePage)),
                     &TitlePage::readyDrawn, [&] { drawnWhenReady = drawnCaptions; });
    session.pages().window()->show();
    session.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !drawnWhenReady.isEmpty(); }));

    ASSERT_FALSE(drawnCaptions.isEmpty());
    EXPECT_EQ(drawnCaptions.first(), "Please Wait . . .");
    EXPECT_EQ(drawnWhenReady.last(), "Continue");
    EXPECT_EQ(builtScreens(navigator), std::vector<Screen>{Screen::TitlePage});
    EXPECT_EQ(session.pages().window()->findChild<HelpPage*>(), nullptr);

    // Going in makes the main menu, and nothing the coach has not yet asked for.
    QTest::mouseClick(cont, Qt::LeftButton);
    EXPECT_EQ(builtScreens(navigator), (std::vector<Screen>{Screen::TitlePage, Screen::MainMenu}));
}
