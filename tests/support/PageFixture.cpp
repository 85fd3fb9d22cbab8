/*
 * Drives the real pages as a user would. The constructor builds every page over the seeded test
 * game, records each dialog question, answers it with answerYes, and shows the window. A test
 * calls startAtMainMenu first: it scripts the first week, waits for the title page to enable
 * Continue, and clicks it. The helpers find controls by object name, press them with synthetic
 * clicks or drag events, and fail the test through gtest when a control is missing or refuses.
 */
#include "support/PageFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>

#include "ui/Keyboard.h"
#include "ui/MainWindow.h"
#include "ui/QtText.h"
#include "ui/Style.h"
#include "ui/screens/game/TitlePage.h"
#include "ui/screens/match/MatchPage.h"
#include "ui/widgets/BandedGrid.h"
#include "ui/widgets/SlotLabel.h"

PageTest::PageTest() {
    // Clears stored settings so that one test's choices cannot reach the next.
    QSettings().clear();
    navigator.setEndProgram([this] { programEnded = true; });
    settings = std::make_unique<GameSettings>();
    pages = std::make_unique<PageSet>(test.game, navigator, *settings,
                                      QString::fromStdString(sourceDataDirectory().string()));
    pages->dialogs().answerWith([this](const Dialogs::Question& question) {
        asked << question.text;
        return answerYes;
    });
    window()->show();
}

PageTest::~PageTest() {
    // Releases the pages first, while the settings, navigator and game they were built over are
    // all still alive.
    pages.reset();
}

void PageTest::startAtMainMenu(const FixtureDraws& draws) {
    scriptFixture(test.random, draws);
    pages->beginNewSeason();
    auto* cont = control<QPushButton>(Screen::TitlePage, QStringLiteral("continueButton"));
    // The title page's set-up may finish through queued events, so the event loop is pumped up to
    // 100 times before the assertion gives up.
    for (int i = 0; i < 100 && !cont->isEnabled(); ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(cont->isEnabled());
    // Done after set-up and before Continue, so the main menu opens with nobody unavailable.
    for (Lad& lad : test.state().squad) {
        lad.unavailable = false;
    }
    QTest::mouseClick(cont, Qt::LeftButton);
    ASSERT_EQ(current(), page(Screen::MainMenu));
    test.audio.cues.clear();
}

QString PageTest::textOf(Screen screen, const QString& name) const {
    QWidget* widget = control(screen, name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A button's text is passed through ui::withoutAccessKey before it is returned.
        return ui::withoutAccessKey(button->text());
    }
    return {};
}

QColor PageTest::band(Screen screen, const QString& gridName, int row) const {
    const auto* grid = control<BandedGrid>(screen, gridName);
    // A missing grid has already failed the test in control, and the invalid QColor returned
    // matches no band.
    return grid == nullptr ? QColor() : ui::rowColour(grid->role(row));
}

void PageTest::click(Screen screen, const QString& buttonName) {
    auto* button = control<QAbstractButton>(screen, buttonName);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << buttonName.toStdString() << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
}

void PageTest::clickLeftBehind(Screen screen, const QString& buttonName) {
    // The page must already be hidden, and the click still goes to its button, as a late second
    // click would.
    ASSERT_FALSE(page(screen)->isVisible()) << buttonName.toStdString() << " is still shown";
    auto* button = control<QAbstractButton>(screen, buttonName);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void PageTest::dropName(int source, int target) {
    auto* label = control<QLabel>(Screen::Squad, QStringLiteral("name%1").arg(target));
    ASSERT_NE(label, nullptr);
    const std::unique_ptr<QMimeData> mime(SlotLabel::mimeDataFor(source));
    const QPoint at = label->rect().center();
    // Enter and then drop, each of which must be accepted, is the sequence a finished drag
    // delivers to the label.
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &drop);
    ASSERT_TRUE(drop.isAccepted());
}

MatchPage* PageTest::matchPage() const {
    return static_cast<MatchPage*>(page(Screen::Match));
}

void PageTest::runMatchUntil(const std::function<bool()>& condition) {
    // A match has at most 34 minutes and each attack takes nine seconds.
    constexpr int kLongestMatch = 34 * 10;
    const Match& match = matchPage()->match();
    // At most two runs: the first half, then the second after Go. A condition met at the break
    // ends the loop early.
    for (int breaks = 0; breaks < 2 && !condition(); ++breaks) {
        for (int second = 0; second < kLongestMatch && !condition() && match.isRunning();
             ++second) {
            matchPage()->tick();
        }
        ASSERT_TRUE(condition() || !match.isRunning()) << "the match never stopped";
        // Go is pressed only at a break, never at full time or once the condition holds.
        if (!condition() && !match.isOver()) {
            click(Screen::Match, QStringLiteral("goButton"));
        }
    }
    ASSERT_TRUE(condition());
}
