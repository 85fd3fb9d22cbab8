// The whole game by keyboard: every page has the keyboard on the button that leads on,
// Enter presses it, Escape goes back, every button has an access key, and the lads are
// picked up and swapped with Space as they are dragged with the mouse.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QSet>
#include <cmath>

#include "support/PageFixture.h"
#include "ui/MainWindow.h"
#include "ui/screens/match/MatchPage.h"
#include "ui/widgets/SlotLabel.h"

namespace {

class Keyboard : public PageTest {
  protected:
    void SetUp() override {
        window()->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window());
    }

    // A key pressed by the coach: it goes wherever the keyboard is.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : window(), static_cast<Qt::Key>(key),
                        modifiers);
    }

    // Alt and the underlined letter of a button's caption. The button shows itself
    // pressed for a moment, as Qt's buttons do, and then is clicked.
    void accessKey(Screen screen, const char* buttonName) {
        auto* button = control<QAbstractButton>(screen, buttonName);
        const QString caption = button->text();
        const qsizetype at = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << buttonName << " has no access key";
        key(caption[at + 1].toUpper().unicode(), Qt::AltModifier);
        ASSERT_TRUE(button->isDown()) << buttonName << " did not answer its key";
        ASSERT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 5000));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // Tab (or Shift+Tab) until the keyboard is on the named control.
    void tabTo(Screen screen, const QString& name, bool backwards = false) {
        QWidget* wanted = control(screen, name);
        for (int i = 0; i < 60 && focused() != wanted; ++i) {
            key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
        ASSERT_EQ(focused(), wanted) << name.toStdString();
    }

    // Up or Down until the keyboard is on the name of a slot.
    void arrowTo(int slot) {
        auto* label = qobject_cast<SlotLabel*>(focused());
        ASSERT_NE(label, nullptr);
        const int direction = slot > label->slot() ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < 12 && qobject_cast<SlotLabel*>(focused())->slot() != slot; ++i) {
            key(direction);
        }
        ASSERT_EQ(qobject_cast<SlotLabel*>(focused())->slot(), slot);
    }

    // The coach picks the lad of one slot up and puts him on another, by keyboard alone.
    void swapByKeyboard(int source, int target) {
        tabTo(Screen::Squad, QStringLiteral("name%1").arg(source), true);
        key(Qt::Key_Space);
        EXPECT_TRUE(qobject_cast<SlotLabel*>(focused())->isPicked());
        arrowTo(target);
        key(Qt::Key_Space);
    }

    void runTheMatch(const std::function<bool()>& until) {
        const Match& match = matchPage()->match();
        for (int second = 0; second < 400 && !until() && match.isRunning(); ++second) {
            matchPage()->tick();
        }
        ASSERT_TRUE(until());
    }
};

TEST_F(Keyboard, AWholeWeekWithTheKeyboardAlone) {
    scriptFixture(test.random, {.unavailable = 3});
    pages->beginNewSeason();
    for (int i = 0; i < 100 && !control(Screen::TitlePage, "continueButton")->isEnabled(); ++i) {
        QCoreApplication::processEvents();
    }
    const std::string unavailable = test.state().squad[3].name;
    EXPECT_EQ(focused(), control(Screen::TitlePage, "continueButton"));
    key(Qt::Key_Return);
    ASSERT_EQ(current(), page(Screen::MainMenu));
    EXPECT_EQ(focused(), control(Screen::MainMenu, "sundayMorningButton"));
    key(Qt::Key_Return);  // the team check refuses a team with slot 3 unavailable
    EXPECT_EQ(textOf(Screen::MainMenu, "sundayMorningButton"), "Invalid Team Selection");

    accessKey(Screen::MainMenu, "theLadsButton");
    ASSERT_EQ(current(), page(Screen::Squad));
    swapByKeyboard(3, 10);
    EXPECT_EQ(test.state().squad[10].name, unavailable);
    key(Qt::Key_Escape);  // back to the menu
    ASSERT_EQ(current(), page(Screen::MainMenu));

    key(Qt::Key_Return);
    ASSERT_EQ(current(), page(Screen::LineUp));
    key(Qt::Key_Return);
    ASSERT_EQ(current(), page(Screen::Match));
    key(Qt::Key_Return);  // kick-off
    runTheMatch([&] { return matchPage()->match().state().minute >= 4; });

    // A substitution: the lad on the bench in slot 8 comes on for slot 2.
    const std::string substitute = test.state().squad[8].name;
    accessKey(Screen::Match, "subsButton");
    ASSERT_EQ(current(), page(Screen::Squad));
    swapByKeyboard(8, 2);
    EXPECT_EQ(test.state().squad[2].name, substitute);
    EXPECT_TRUE(test.state().squad[2].playedThisMatch);
    key(Qt::Key_Escape);  // back to the match
    ASSERT_EQ(current(), page(Screen::Match));
    EXPECT_EQ(focused(), control(Screen::Match, "goButton"));
    key(Qt::Key_Return);
    runTheMatch([&] { return matchPage()->match().state().phase == MatchPhase::HalfTime; });
    EXPECT_EQ(focused(),
              control(Screen::Match, "goButton"));  // half time: the keyboard waits on it
    key(Qt::Key_Return);
    runTheMatch([&] { return matchPage()->match().isOver(); });
    key(Qt::Key_Return);
    ASSERT_EQ(current(), page(Screen::AfterMatchReport));
    key(Qt::Key_Return);
    ASSERT_EQ(current(), page(Screen::RoundResults));
    key(Qt::Key_Return);
    ASSERT_EQ(current(), page(Screen::MidweekNews));
    key(Qt::Key_Return);
    ASSERT_EQ(current(), page(Screen::MainMenu));
    EXPECT_EQ(test.state().round, 2);
    EXPECT_FALSE(programEnded);
}

TEST_F(Keyboard, SwappingByKeyboardDoesWhatADropDoes) {
    const struct {
        int source;
        int target;
        bool duringTheMatch;
    } cases[] = {{3, 10, false}, {12, 1, false}, {7, 9, false},
                 {8, 2, true},   {3, 9, true},   {9, 7, true}};
    startAtMainMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " onto " << c.target);
        test.state().substitutionMode = c.duringTheMatch;
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            test.state().squad[slot].playedThisMatch = slot <= kStartingSix;
        }
        test.state().substituteUsed = {};
        const GameState before = test.state();

        navigator.go(Screen::Squad);
        test.audio.cues.clear();
        dropName(c.source, c.target);
        const GameState dropped = test.state();
        const std::vector<Cue> dropCues = test.audio.cues;

        test.state() = before;
        navigator.go(Screen::MainMenu);
        navigator.go(Screen::Squad);
        test.audio.cues.clear();
        swapByKeyboard(c.source, c.target);
        EXPECT_TRUE(test.state() == dropped);
        EXPECT_EQ(test.audio.cues, dropCues);
        EXPECT_FALSE(qobject_cast<SlotLabel*>(focused())->isPicked());
        test.state() = before;
    }
}

TEST_F(Keyboard, EscapePutsAPickedLadBackAndThenLeaves) {
    startAtMainMenu();
    navigator.go(Screen::Squad);
    const GameState before = test.state();
    tabTo(Screen::Squad, QStringLiteral("name3"), true);
    key(Qt::Key_Space);
    auto* picked = control<SlotLabel>(Screen::Squad, "name3");
    EXPECT_TRUE(picked->isPicked());
    key(Qt::Key_Escape);
    EXPECT_FALSE(picked->isPicked());
    EXPECT_EQ(current(), page(Screen::Squad));
    key(Qt::Key_Down);
    key(Qt::Key_Space);  // a new pick-up, not a swap with the lad put back
    EXPECT_TRUE(control<SlotLabel>(Screen::Squad, "name4")->isPicked());
    key(Qt::Key_Space);  // chosen again: put back
    EXPECT_TRUE(test.state() == before);
    key(Qt::Key_Escape);
    EXPECT_EQ(current(), page(Screen::MainMenu));
}

// Every page: the keyboard starts on the button that leads on, every captioned button has
// an access key, and no two on a page are alike.
TEST_F(Keyboard, EveryPageStartsOnItsLeadingButtonWithAnAccessKeyForEachButton) {
    startAtMainMenu();
    test.state().chosenTrialist = 1;
    for (int s = 0; s < kScreenCount; ++s) {
        const auto screen = static_cast<Screen>(s);
        navigator.go(screen);
        SCOPED_TRACE(page(screen)->windowTitle().toStdString());
        EXPECT_NE(qobject_cast<QAbstractButton*>(focused()), nullptr);
        EXPECT_TRUE(page(screen)->isAncestorOf(focused()));
        QSet<QChar> keys;
        for (const QAbstractButton* button : page(screen)->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) {
                continue;
            }
            EXPECT_EQ(button->text().count(QLatin1Char('&')), 1) << button->text().toStdString();
            const QChar letter =
                button->text()[button->text().indexOf(QLatin1Char('&')) + 1].toUpper();
            EXPECT_FALSE(keys.contains(letter)) << button->text().toStdString();
            EXPECT_NE(letter, QLatin1Char('G'));  // the Game menu's
            EXPECT_NE(letter, QLatin1Char('H'));  // the Help menu's
            keys.insert(letter);
        }
    }
}

TEST_F(Keyboard, EscapeNeverLeavesTheGame) {
    startAtMainMenu();
    for (const Screen screen : {Screen::MainMenu, Screen::LineUp, Screen::Match,
                                Screen::AfterMatchReport, Screen::EndOfSeason}) {
        navigator.go(screen);
        key(Qt::Key_Escape);
        EXPECT_EQ(current(), page(screen));
    }
    EXPECT_FALSE(programEnded);
}

double luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus ring stands out from the button it marks and from the page round it.
TEST_F(Keyboard, TheFocusRingCanBeSeen) {
    startAtMainMenu();
    auto* button = control<QAbstractButton>(Screen::MainMenu, "leagueTablesButton");
    button->setFocus();
    QCoreApplication::processEvents();
    const QImage focusedImage = button->grab().toImage();
    control<QAbstractButton>(Screen::MainMenu, "trialistsButton")->setFocus();
    QCoreApplication::processEvents();
    const QImage plain = button->grab().toImage();

    const QColor face = plain.pixelColor(plain.width() / 8, plain.height() / 2);
    const QColor around = page(Screen::MainMenu)->grab().toImage().pixelColor(2, 2);
    int ringPixels = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QColor ring = focusedImage.pixelColor(x, y);
            if (ring == plain.pixelColor(x, y) || ring.alpha() < 255) {
                continue;
            }
            ++ringPixels;
            if (x == plain.width() / 2 && y < plain.height() / 2) {
                EXPECT_GE(contrast(ring, face), 3.0);
                EXPECT_GE(contrast(ring, around), 3.0);
            }
        }
    }
    EXPECT_GT(ringPixels, 2 * plain.width());
}

}  // namespace
