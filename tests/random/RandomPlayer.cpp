/*
 * Drives the game as a child would, every decision drawn from one seed: playASeason starts a
 * ProgramRun on the save folder and repeats step until a season is recorded and the next one
 * begun. Each step either rolls a rare window-wide action or picks one weighted Choice built from
 * the widgets on the page in front, logging it through begin, then runs settle and check.
 * startTheProgram, newSeasonReady, noteWhatClosingKeeps and check keep m_kept, m_resumeAt and the
 * squad and round members current, so each restart can compare what the title page loaded with
 * what should have been saved.
 */
#include "random/RandomPlayer.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <sstream>
#include <utility>

#include "core/game/TitleScreen.h"
#include "core/save/KeptSeason.h"
#include "random/GameChecks.h"
#include "ui/HelpPage.h"
#include "ui/Keyboard.h"
#include "ui/MainWindow.h"
#include "ui/Page.h"
#include "ui/QtText.h"
#include "ui/screens/match/MatchPage.h"
#include "ui/widgets/SlotLabel.h"

namespace {

// However loaded the machine, a set-up that takes this long is not coming.
constexpr int kPatience = 60'000;

std::string nameOf(const QObject* object) {
    return object->objectName().toStdString();
}

// Captions and window titles pass through ui::withoutAccessKey before they reach the log or a
// failure message.
std::string lettersOf(const QString& text) {
    return ui::withoutAccessKey(text).toStdString();
}

// Names in slot order: element i holds slot i + 1, which expectSwapped relies on when it swaps by
// slot number.
std::vector<std::string> squadNames(const GameState& s) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        names.push_back(s.squad[slot].name);
    }
    return names;
}

// std::getline splits on '\n', so a final newline adds no empty line and an empty text gives no
// lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first few lines of the kept season's text that differ, as kept and as now.
std::string differingLines(const std::string& kept, const std::string& now) {
    const std::vector<std::string> a = linesOf(kept);
    const std::vector<std::string> b = linesOf(now);
    std::string differences;
    int shown = 0;
    // Walks the longer text, stopping after 8 differences; a line on one side only is set against
    // "(no line)", and each side is cut to 120 characters. Kept a,b,c against now a,x gives two
    // entries: b against x, then c against "(no line)".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && shown < 8; ++i) {
        const std::string was = i < a.size() ? a[i] : "(no line)";
        const std::string is = i < b.size() ? b[i] : "(no line)";
        if (was != is) {
            differences +=
                "  kept: " + was.substr(0, 120) + "\n  now:  " + is.substr(0, 120) + "\n";
            ++shown;
        }
    }
    return differences;
}

// The screens whose own state a close must leave in the folder; check takes a fresh
// keptNow(screen) whenever one of them is shown.
bool isKeptAsItIs(Screen screen) {
    return screen == Screen::MainMenu || screen == Screen::RoundResults ||
           screen == Screen::MidweekNews || screen == Screen::EndOfSeason;
}

}  // namespace

// m_draw is the player's own generator, separate from the game's ClockRandom, which ProgramRun
// builds from the same seed.
RandomPlayer::RandomPlayer(std::uint64_t seed, QString folder)
    : m_seed(seed), m_folder(std::move(folder)), m_draw(seed) {}

RandomPlayer::~RandomPlayer() = default;

std::string RandomPlayer::report() const {
    return "Random player, seed " + std::to_string(m_seed) + ", step " +
           std::to_string(m_tally.steps) +
           ". To play it again: MUDLARKS_RANDOM_SEED=" + std::to_string(m_seed) +
           " MUDLARKS_RANDOM_SEASONS=1 random_player_tests --gtest_filter='RandomPlayer.*'\n"
           "The last steps, oldest first:\n" +
           m_log.text();
}

void RandomPlayer::playASeason(int stepLimit) {
    m_log.add("start the program on an empty save folder");
    startTheProgram();
    check();
    // The loop also stops at the first failure raised inside a step; that and the step limit both
    // fall through to the report, while reaching round 1 of a new season returns without one.
    while (!::testing::Test::HasFailure()) {
        const GameState& s = m_run->game.state;
        // m_seasonsFinished grows only in check, when the history records a season on the
        // end-of-season page.
        if (m_seasonsFinished >= 1 && m_run->current()->screen() == Screen::MainMenu &&
            s.round == 1) {
            return;  // a season finished and the next one begun
        }
        if (m_tally.steps >= stepLimit) {
            ADD_FAILURE() << "the season has not ended after " << stepLimit << " steps";
            break;
        }
        step();
    }
    ADD_FAILURE() << report();
}

// ---------------------------------------------------------------------------------------
// A step: one thing done on the page in front, then what must hold.

void RandomPlayer::step() {
    // Every draw below comes from m_draw, so adding, removing or reordering a chance, between or
    // pick changes what each later step does for a given seed.
    ++m_tally.steps;
    // Now and then, whatever the page: the window's menus, and closing the game.
    const int roll = QApplication::activePopupWidget() == nullptr ? between(1, 1000) : 1000;
    if (roll <= 3) {
        closeAndStartAgain();
    } else if (roll <= 4) {
        askForANewSeason();
    } else if (roll <= 10) {
        openHowToPlay();
    } else if (roll <= 14) {
        changeASetting();
    } else {
        const std::vector<Choice> options = choices();
        int total = 0;
        for (const Choice& choice : options) {
            total += choice.weight;
        }
        // drawn falls in [0, total) and each choice takes its weight off until one covers it. With
        // weights 24, 8 and 4 (total 36), a draw of 30 passes the first (30 - 24 = 6) and takes
        // the second, as 6 < 8.
        int drawn = between(0, total - 1);
        for (const Choice& choice : options) {
            if (drawn < choice.weight) {
                choice.act();
                break;
            }
            drawn -= choice.weight;
        }
    }
    // settle comes before check so a new season being set up is waited for and recorded before
    // anything is held to it.
    settle();
    check();
}

QWidget* RandomPlayer::front() const {
    // The first QWidget child of the stack's current frame is what is shown, and need not be the
    // navigator's current Page; hence the pageInFront test in choices. Without the stack, the
    // navigator's page stands in.
    const auto* stack = m_run->window()->findChild<QStackedWidget*>(QStringLiteral("pages"));
    if (stack != nullptr && stack->currentWidget() != nullptr) {
        // Each page stands alone in a frame of its own.
        for (QObject* child : stack->currentWidget()->children()) {
            if (auto* page = qobject_cast<QWidget*>(child)) {
                return page;
            }
        }
    }
    return m_run->current();
}

void RandomPlayer::begin(const std::string& what) {
    // Entries read "#step [title] what", titled by the page in front when the action starts.
    m_log.add("#" + std::to_string(m_tally.steps) + " [" + lettersOf(front()->windowTitle()) +
              "] " + what);
}

std::vector<RandomPlayer::Choice> RandomPlayer::choices() {
    std::vector<Choice> options;
    const auto key = [this](int weight, int key, Qt::KeyboardModifiers modifiers,
                            const char* name) {
        return Choice{weight, [this, key, modifiers, name] {
                          begin(std::string("key ") + name);
                          pressKey(key, modifiers);
                      }};
    };
    if (QApplication::activePopupWidget() != nullptr) {
        // A list has been opened: the keys are all that reach it.
        options.push_back(key(2, Qt::Key_Escape, Qt::NoModifier, "Escape"));
        options.push_back(key(2, Qt::Key_Return, Qt::NoModifier, "Enter"));
        options.push_back(key(1, Qt::Key_Up, Qt::NoModifier, "Up"));
        options.push_back(key(1, Qt::Key_Down, Qt::NoModifier, "Down"));
        return options;
    }

    QWidget* page = front();
    std::vector<QAbstractButton*> buttons;
    std::vector<QAbstractButton*> keyed;
    // Only visible, enabled buttons of the page in front are offered; any whose caption holds '&'
    // also goes into keyed for the access-key choice.
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled()) {
            buttons.push_back(button);
            if (button->text().contains(QLatin1Char('&'))) {
                keyed.push_back(button);
            }
        }
    }
    for (QAbstractButton* button : buttons) {
        // A captioned button draws the eye more than a little picture, and a child who
        // wants to finish the season seldom starts it again.
        const bool startsAgain = m_run->current()->screen() == Screen::TitlePage &&
                                 button->objectName() == QStringLiteral("newSeasonButton");
        // On the title page the new-season button weighs 4; elsewhere a button with no caption
        // weighs 8 and any other 24.
        const int weight = startsAgain ? 4 : button->text().isEmpty() ? 8 : 24;
        options.push_back({weight, [this, button] { click(button); }});
    }
    if (!keyed.empty()) {
        options.push_back({4, [this, keyed] { accessKey(pick(keyed)); }});
    }
    options.push_back(key(24, Qt::Key_Return, Qt::NoModifier, "Enter"));
    options.push_back(key(8, Qt::Key_Escape, Qt::NoModifier, "Escape"));
    options.push_back(key(6, Qt::Key_Space, Qt::NoModifier, "Space"));
    options.push_back(key(4, Qt::Key_Tab, Qt::NoModifier, "Tab"));
    options.push_back(key(4, Qt::Key_Tab, Qt::ShiftModifier, "Shift+Tab"));
    options.push_back(key(2, Qt::Key_Up, Qt::NoModifier, "Up"));
    options.push_back(key(2, Qt::Key_Down, Qt::NoModifier, "Down"));

    const Page* current = m_run->current();
    // The squad and match actions work on m_run->current(), so they are offered only when that
    // Page is also the widget in front.
    const bool pageInFront = current == page;
    if (pageInFront && current->screen() == Screen::Squad) {
        options.push_back({40, [this] { dragName(); }});
        options.push_back({16, [this] { swapByKeyboard(); }});
    }
    if (pageInFront && current->screen() == Screen::Match &&
        static_cast<const MatchPage*>(current)->match().isRunning()) {
        options.push_back({160, [this] { runTheMatch(); }});
    }
    std::vector<QComboBox*> lists;
    for (QComboBox* list : page->findChildren<QComboBox*>()) {
        if (list->isVisible() && list->isEnabled()) {
            lists.push_back(list);
        }
    }
    if (!lists.empty()) {
        options.push_back({10, [this, lists] { chooseInList(pick(lists)); }});
    }
    return options;
}

// ---------------------------------------------------------------------------------------
// What the child does.

void RandomPlayer::click(QAbstractButton* button) {
    if (chance(6)) {
        doubleClick(button);
        return;
    }
    begin("click " + nameOf(button));
    // before lets the page change be seen; only then is the one-in-five second click tried.
    const Page* before = m_run->current();
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click of a quick double click, queued for the page just left.
    if (m_run->current() != before && chance(5)) {
        m_log.note("and again on the page left behind");
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void RandomPlayer::doubleClick(QAbstractButton* button) {
    begin("double-click " + nameOf(button));
    MainWindow* window = m_run->window();
    // at is the button's centre in window coordinates, so the second click lands on whatever sits
    // there after the first, even if the button is gone.
    const QPoint at = button->mapTo(window, button->rect().center());
    const Page* before = m_run->current();
    // The first click as QTest gives it; the second follows it well within the double-click
    // time, on whatever is under the pointer by then, stamped on the same clock.
    QTest::mouseClick(button, Qt::LeftButton);
    // QTest moves its own mouse clock on by the double-click interval after each click so separate
    // clicks do not pair up; taking that back gives the moment of the first click.
    const int pressedAt = QTest::lastMouseTimestamp - QTest::mouseDoubleClickInterval;
    const Page* after = m_run->current();
    // childAt gives the deepest child under the point; with nothing there the second click is
    // dropped.
    QWidget* under = window->childAt(at);
    if (under == nullptr) {
        return;
    }
    const GameState afterTheFirst = m_run->game.state;
    // With a 400 ms interval, soon is 100: the press and double-click events come 100 ms after the
    // first click and the release 200 ms after, all inside the interval.
    const int soon = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4;
    const struct {
        QEvent::Type type;
        Qt::MouseButtons held;
        int later;
    } second[] = {{QEvent::MouseButtonPress, Qt::LeftButton, soon},
                  {QEvent::MouseButtonDblClick, Qt::LeftButton, soon},
                  {QEvent::MouseButtonRelease, Qt::NoButton, 2 * soon}};
    // The QPointer turns null if an earlier event of the second click deletes the widget, ending
    // the sequence there.
    const QPointer<QWidget> target(under);
    for (const auto& event : second) {
        if (target == nullptr) {
            break;
        }
        QMouseEvent mouse(event.type, target->mapFrom(window, at), window->mapToGlobal(at),
                          Qt::LeftButton, event.held, Qt::NoModifier);
        mouse.setTimestamp(static_cast<quint64>(pressedAt + event.later));
        QCoreApplication::sendEvent(target, &mouse);
    }
    if (after != before) {
        // The page the first click brought up stays, and the second click does nothing on it.
        m_log.note("the second click on " + nameOf(under));
        EXPECT_TRUE(m_run->current() == after) << "a double click went through two pages, on to "
                                               << lettersOf(m_run->current()->windowTitle());
        EXPECT_TRUE(m_run->game.state == afterTheFirst)
            << "the second click of a double click changed the game on the next page";
    }
}

void RandomPlayer::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    // The key goes to the focus widget, else an open popup, else the page in front, so something
    // takes it even with no focus.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activePopupWidget();
    }
    if (target == nullptr) {
        target = front();
    }
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void RandomPlayer::accessKey(QAbstractButton* button) {
    const QString caption = button->text();
    // The letter after the first '&', upper-cased for the log and the key: "&Continue" gives C,
    // pressed as Alt+C.
    const QChar letter = caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper();
    begin("Alt+" + QString(letter).toStdString() + " for " + nameOf(button));
    // The button shows itself pressed for a moment, as Qt's buttons do, and then is
    // clicked: wait for that, however long the machine takes.
    const QPointer<QAbstractButton> pressed(button);
    pressKey(letter.unicode(), Qt::AltModifier);
    if (pressed != nullptr && pressed->isDown()) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return pressed == nullptr || !pressed->isDown(); }, kPatience))
            << nameOf(button) << " stays pressed";
    } else {
        m_log.note("nothing pressed");
    }
}

std::pair<int, int> RandomPlayer::twoSlots() {
    const GameState& s = m_run->game.state;
    std::vector<int> shown;
    int unavailable = 0;
    // shown collects the slots whose name label is visible; unavailable ends as the highest such
    // match-day slot holding an unavailable lad, outside substitution mode.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        const auto* name =
            front()->findChild<QWidget*>(ui::indexedName(QStringLiteral("name"), slot));
        if (name != nullptr && name->isVisible()) {
            shown.push_back(slot);
            if (slot <= kMatchDaySquad && s.squad[slot].unavailable && !s.substitutionMode) {
                unavailable = slot;
            }
        }
    }
    if (unavailable != 0 && chance(2)) {
        return {unavailable, between(kMatchDaySquad + 1, kSquadSize)};
    }
    // Both slots come from those shown and may be the same, which expectSwapped then treats as no
    // change.
    return {pick(shown), pick(shown)};
}

void RandomPlayer::expectSwapped(const std::vector<std::string>& before, int source, int target) {
    // Slots count from 1, elements from 0: swapping slots 2 and 5 swaps elements 1 and 4 of the
    // earlier names.
    std::vector<std::string> expected = before;
    std::swap(expected[static_cast<std::size_t>(source - 1)],
              expected[static_cast<std::size_t>(target - 1)]);
    EXPECT_EQ(squadNames(m_run->game.state), expected)
        << "the lads in slots " << source << " and " << target << " did not change places";
}

void RandomPlayer::dragName() {
    // Only the delivery of a finished drag is sent, straight to the target label; the drag's start
    // on the source label is not played.
    const auto [source, target] = twoSlots();
    begin("drag name" + std::to_string(source) + " onto name" + std::to_string(target));
    const std::vector<std::string> before = squadNames(m_run->game.state);
    auto* label = front()->findChild<QWidget*>(ui::indexedName(QStringLiteral("name"), target));
    ASSERT_NE(label, nullptr);
    // As the window system delivers a finished drag: it comes over the name and is dropped.
    const std::unique_ptr<QMimeData> mime(SlotLabel::mimeDataFor(source));
    const QPoint at = label->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &enter);
    // An ASSERT here ends only dragName; HasFailure then stops settle, check and the season loop.
    ASSERT_TRUE(enter.isAccepted()) << "name" << target << " would not take the drag";
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &drop);
    ASSERT_TRUE(drop.isAccepted()) << "name" << target << " would not take the drop";
    expectSwapped(before, source, target);
}

void RandomPlayer::swapByKeyboard() {
    const auto [source, target] = twoSlots();
    // All draws for this action come before begin, so the log line spells out the plan: direction,
    // key, and put back or carried on.
    const bool backwards = chance(2);
    const bool putBack = chance(8);
    const int choose = chance(2) ? Qt::Key_Space : Qt::Key_Return;
    begin(std::string(backwards ? "Shift+Tab" : "Tab") + " to name" + std::to_string(source) +
          ", " + (choose == Qt::Key_Space ? "Space" : "Enter") +
          (putBack ? ", Escape" : ", arrows to name" + std::to_string(target) + ", again"));
    for (const SlotLabel* name : front()->findChildren<SlotLabel*>()) {
        if (name->isPicked()) {
            // A lad picked up before: Escape puts him back first.
            m_log.note("Escape puts name" + std::to_string(name->slot()) + " back first");
            pressKey(Qt::Key_Escape);
            ASSERT_FALSE(name->isPicked()) << "Escape did not put name" << name->slot() << " back";
        }
    }
    const std::vector<std::string> before = squadNames(m_run->game.state);
    auto* picked = front()->findChild<SlotLabel*>(ui::indexedName(QStringLiteral("name"), source));
    ASSERT_NE(picked, nullptr);
    // At most 60 Tab presses to reach the source name; focus that never arrives fails the step.
    for (int i = 0; i < 60 && QApplication::focusWidget() != picked; ++i) {
        pressKey(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    ASSERT_EQ(QApplication::focusWidget(), picked) << "Tab never reaches name" << source;
    pressKey(choose);
    EXPECT_TRUE(picked->isPicked()) << "name" << source << " was not picked up";
    if (putBack) {
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(picked->isPicked()) << "Escape did not put name" << source << " back";
        EXPECT_EQ(squadNames(m_run->game.state), before);
        EXPECT_TRUE(m_run->current()->screen() == Screen::Squad) << "Escape left the squad";
        return;
    }
    // Each arrow moves one slot towards the target, at most kSquadSize presses, and focus must
    // stay on a name after each.
    for (int i = 0; i < kSquadSize; ++i) {
        const auto* on = qobject_cast<SlotLabel*>(QApplication::focusWidget());
        ASSERT_NE(on, nullptr) << "an arrow took the keyboard off the names";
        if (on->slot() == target) {
            break;
        }
        pressKey(target > on->slot() ? Qt::Key_Down : Qt::Key_Up);
    }
    const auto* on = qobject_cast<SlotLabel*>(QApplication::focusWidget());
    ASSERT_TRUE(on != nullptr && on->slot() == target) << "the arrows never reach name" << target;
    // The same key on the target drops the lad there, leaving nothing picked and the two slots
    // swapped.
    pressKey(choose);
    EXPECT_FALSE(picked->isPicked());
    expectSwapped(before, source, target);
}

void RandomPlayer::runTheMatch() {
    auto* page = static_cast<MatchPage*>(m_run->current());
    // Between 5 and 200 ticks; the loop stops early once the match ends, and only the ticks run go
    // into the tally.
    const int seconds = between(5, 200);
    begin("run the match up to " + std::to_string(seconds) + " seconds");
    int ran = 0;
    for (; ran < seconds && page->match().isRunning(); ++ran) {
        page->tick();
    }
    m_tally.matchSeconds += ran;
    const GameState& s = m_run->game.state;
    m_log.note("minute " + std::to_string(page->match().state().minute) + ", " +
               std::to_string(s.homeGoals) + "-" + std::to_string(s.awayGoals));
}

void RandomPlayer::chooseInList(QComboBox* list) {
    const bool down = chance(2);
    begin("choose in " + nameOf(list) + (down ? ": Down" : ": Up"));
    // Focus first, since pressKey sends to the focus widget; an arrow on a closed list moves its
    // current item.
    list->setFocus(Qt::TabFocusReason);
    pressKey(down ? Qt::Key_Down : Qt::Key_Up);
    m_log.note(lettersOf(list->currentText()));
}

void RandomPlayer::changeASetting() {
    std::vector<QAction*> settings;
    // Settings are found by object name among the window's enabled actions; finding none fails the
    // step.
    for (QAction* action : m_run->window()->findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (action->isEnabled() && (name == QStringLiteral("soundAction") ||
                                    (name.startsWith(QStringLiteral("volume")) &&
                                     name.endsWith(QStringLiteral("Action"))) ||
                                    name.endsWith(QStringLiteral("SpeedAction")))) {
            settings.push_back(action);
        }
    }
    ASSERT_FALSE(settings.empty());
    QAction* chosen = pick(settings);
    begin("Settings: " + nameOf(chosen));
    chosen->trigger();
}

void RandomPlayer::askForANewSeason() {
    begin("Ctrl+N: Game > New Season");
    // m_questions is counted by the answerer set up in startTheProgram, so Ctrl+N must raise
    // exactly one question.
    const int asked = m_questions;
    pressKey(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_questions, asked + 1) << "New Season did not ask first";
}

void RandomPlayer::openHowToPlay() {
    begin("F1: How to Play");
    pressKey(Qt::Key_F1);
    const auto* help = m_run->window()->findChild<HelpPage*>();
    EXPECT_TRUE(help != nullptr && help->isVisible()) << "F1 did not show How to Play";
}

void RandomPlayer::closeAndStartAgain() {
    const bool byKey = chance(2);
    begin(byKey ? "Ctrl+Q: quit, and start the game again"
                : "close the window, and start the game again");
    // What the folder should hold is noted before closing, from the page still shown.
    noteWhatClosingKeeps();
    if (byKey) {
        pressKey(Qt::Key_Q, Qt::ControlModifier);
    } else {
        m_run->window()->close();
    }
    EXPECT_TRUE(m_run->ended) << "the program did not end when its window closed";
    ++m_tally.restarts;
    startTheProgram();
}

// ---------------------------------------------------------------------------------------
// The program, and the season it must have kept.

void RandomPlayer::startTheProgram() {
    // The save file is looked for before the old run is destroyed, so the check sees the folder as
    // the closed program left it.
    const bool folderHoldsASeason =
        QFile::exists(QDir(m_folder).filePath(QString::fromLatin1(save::kFileName)));
    // The old run is gone before the new one is built, so two runs never exist together.
    m_run.reset();
    m_run = std::make_unique<ProgramRun>(m_folder, m_seed, [this](const Dialogs::Question& q) {
        ++m_questions;
        // A New Season question gets yes one time in three; any other question gets yes two times
        // in three.
        const bool newSeason = q.text == QString::fromLatin1(kNewSeasonQuestion);
        // A child who wants to finish the season seldom starts it again.
        const bool yes = newSeason ? chance(3) : !chance(3);
        m_log.note("asked \"" + q.text.left(30).toStdString() +
                   "...\": " + lettersOf(yes ? q.yes : q.no));
        return yes;
    });
    m_matchUnderWay = false;
    waitForTheTitlePage();
    if (::testing::Test::HasFailure()) {
        return;
    }
    // The keyboard goes to the game's window, as it does to a window just opened.
    if (QApplication::activeWindow() != m_run->window()) {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return QApplication::activeWindow() == m_run->window(); }, kPatience))
            << "the game's window never became active";
    }
    // No save file is right only when nothing has been kept yet; the new season then becomes what
    // must be kept.
    if (!folderHoldsASeason) {
        EXPECT_FALSE(m_kept.has_value()) << "the season played was not kept";
        newSeasonReady();
        return;
    }
    ASSERT_TRUE(m_kept.has_value()) << "a season was kept before any was played";
    // The title page has put the kept season into the game, to be gone on with.
    const std::string differences =
        differingLines(save::write(*m_kept), save::write(keptNow(m_kept->resumeAt)));
    EXPECT_TRUE(differences.empty()) << "the season gone on with is not the one kept:\n"
                                     << differences;
    m_resumeAt = m_kept->resumeAt;
}

void RandomPlayer::waitForTheTitlePage() {
    // The title page sets the season up once "Please Wait . . ." has been drawn.
    QPushButton* cont = m_run->titleContinue();
    ASSERT_NE(cont, nullptr);
    // A disabled Continue is waited on for up to kPatience milliseconds.
    if (!cont->isEnabled()) {
        ASSERT_TRUE(QTest::qWaitFor([cont] { return cont->isEnabled(); }, kPatience))
            << "the title page never offered Continue";
    }
}

void RandomPlayer::newSeasonReady() {
    ++m_tally.newSeasons;
    const GameState& s = m_run->game.state;
    // everyLad is taken from the first season only and held through every later one by
    // expectEveryLadOnce.
    if (m_everyLad.empty()) {
        m_everyLad = everyLadIn(s);
    }
    m_kept = keptNow(Screen::MainMenu);
    m_resumeAt.reset();
    m_matchUnderWay = false;
    const std::vector<std::string> names = squadNames(s);
    // A set of names, so check sees a signing as a change of membership, not of order.
    m_squad = std::set<std::string>(names.begin(), names.end());
    m_round = s.round;
    m_signingsThisWeek = 0;
    EXPECT_EQ(s.round, 1) << "a new season does not start at round 1";
}

save::SavedSeason RandomPlayer::keptNow(Screen resumeAt) const {
    return save::keptSeason(m_run->game, resumeAt);
}

void RandomPlayer::noteWhatClosingKeeps() {
    // The closing pages of a week are kept as they are; any other page between matches
    // goes on from the main menu; during the week's match (and on the title page) the
    // copy kept before stands.
    const Screen shown = m_run->current()->screen();
    switch (shown) {
        case Screen::RoundResults:
        case Screen::MidweekNews:
        case Screen::EndOfSeason:
            m_kept = keptNow(shown);
            break;
        case Screen::TitlePage:
        case Screen::LineUp:
        case Screen::Match:
        case Screen::AfterMatchReport:
            break;
        // m_matchUnderWay runs from the line-up page to the round's results, so a page reached
        // inside that span keeps the earlier copy.
        default:
            if (!m_matchUnderWay) {
                m_kept = keptNow(Screen::MainMenu);
            }
            break;
    }
}

// ---------------------------------------------------------------------------------------
// After every step.

void RandomPlayer::settle() {
    if (::testing::Test::HasFailure()) {
        return;
    }
    // A new season is being set up behind "Please Wait . . .".
    if (m_run->current()->screen() == Screen::TitlePage && !m_run->titleContinue()->isEnabled()) {
        waitForTheTitlePage();
        m_log.note("a new season is ready");
        newSeasonReady();
    }
    // The window is drawn between one press and the next, as it is for a child.
    QCoreApplication::processEvents();
}

void RandomPlayer::check() {
    // Once anything has failed, check adds nothing more, so the first failure stays the one
    // reported.
    if (::testing::Test::HasFailure()) {
        return;
    }
    ProgramRun& run = *m_run;
    EXPECT_FALSE(run.ended) << "the program ended without being closed";
    EXPECT_TRUE(run.told.isEmpty()) << "the game said: " << run.told.join('\n').toStdString();
    expectOnePageShown(run);
    const GameState& s = run.game.state;
    expectRoundAndResultsInStep(s);
    expectEveryLadOnce(s, m_everyLad);
    expectWhatThePageShowsHolds(run);

    const Screen screen = run.current()->screen();
    // m_resumeAt is held against the first screen after a start that is not the title page, then
    // cleared.
    if (m_resumeAt.has_value() && screen != Screen::TitlePage) {
        EXPECT_EQ(static_cast<int>(screen), static_cast<int>(*m_resumeAt))
            << "Continue led to " << lettersOf(run.current()->windowTitle())
            << ", not where the season was left";
        m_resumeAt.reset();
    }
    if (screen == Screen::LineUp) {
        m_matchUnderWay = true;
    } else if (screen == Screen::RoundResults) {
        m_matchUnderWay = false;
    }
    if (isKeptAsItIs(screen)) {
        m_kept = keptNow(screen);
    }

    // One trialist signed a week at most: a signing is the only thing that changes who
    // is in the squad, and it ends on the main menu.
    if (s.round != m_round) {
        m_round = s.round;
        m_signingsThisWeek = 0;
    }
    const std::vector<std::string> names = squadNames(s);
    const std::set<std::string> squad(names.begin(), names.end());
    if (squad != m_squad) {
        m_squad = squad;
        ++m_signingsThisWeek;
        m_log.note("a trialist signed");
        EXPECT_LE(m_signingsThisWeek, 1) << "a second trialist signed in round " << s.round;
        EXPECT_TRUE(screen == Screen::MainMenu) << "the squad changed away from the release page";
    }

    // A season is added to the record once, when it ends.
    const std::size_t finished = run.game.history.seasons.size();
    // Two seasons at once, or a record away from the end-of-season page, fails; m_seasonsFinished
    // is what playASeason waits on.
    if (finished != m_seasonsFinished) {
        EXPECT_EQ(finished, m_seasonsFinished + 1) << "seasons recorded at once";
        EXPECT_TRUE(screen == Screen::EndOfSeason) << "a season recorded before its end";
        m_seasonsFinished = finished;
    }
}
