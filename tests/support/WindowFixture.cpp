/*
 * Drives the game's windows as a user would. The constructor builds a ScreenSet over the seeded
 * test game and records the program's end. startAtMainMenu scripts the first week, opens the title
 * page, waits for Continue and clicks it. The other helpers find controls by object name and press
 * them with synthetic clicks or drag events, failing the test through gtest assertions.
 */
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "game/TitlepageWindow.h"
#include "ui/QtText.h"
#include "ui/SlotLabel.h"

WindowTest::WindowTest() {
    navigator.setEndProgram([this] { programEnded = true; });
    screens = std::make_unique<ScreenSet>(test.game, navigator,
                                          QString::fromStdString(sourceDataDirectory().string()));
}

WindowTest::~WindowTest() {
    // Released first, while the navigator and game the screens were built over still exist.
    screens.reset();
}

void WindowTest::startAtMainMenu(const FixtureDraws& draws) {
    scriptFixture(test.random, draws);
    navigator.go(Screen::Titlepage);
    QPushButton* cont = screens->titlepage()->continueButton();
    // Up to 100 event-loop passes for the title page's set-up to enable Continue.
    for (int i = 0; i < 100 && !cont->isEnabled(); ++i) {
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(cont->isEnabled());
    // Every slot's squadUnavailable is zeroed before Continue, so the main menu opens with the
    // whole squad available.
    for (auto& slot : test.state().squad) {
        slot.squadUnavailable = 0;
    }
    QTest::mouseClick(cont, Qt::LeftButton);
    ASSERT_EQ(current(), window(Screen::Main));
    test.audio.cues.clear();
}

QString WindowTest::textOf(Screen screen, const QString& name) const {
    QWidget* widget = control(screen, name);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The button's text is returned exactly as it stands.
        return button->text();
    }
    return {};
}

void WindowTest::click(Screen screen, const QString& buttonName) {
    auto* button = control<QAbstractButton>(screen, buttonName);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << buttonName.toStdString() << " is disabled";
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::clickLeftBehind(Screen screen, const QString& buttonName) {
    // Checks that the window is hidden before the late click reaches its button.
    ASSERT_TRUE(window(screen)->isHidden()) << buttonName.toStdString() << " is still shown";
    auto* button = control<QAbstractButton>(screen, buttonName);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowTest::dropName(int source, int target) {
    auto* label = control<QLabel>(Screen::Thelads, QStringLiteral("PName%1").arg(target));
    ASSERT_NE(label, nullptr);
    const std::unique_ptr<QMimeData> mime(SlotLabel::mimeDataFor(source));
    const QPoint at = label->rect().center();
    // The enter event must be accepted before the drop is sent, as in a real drag, and the drop
    // must be accepted too.
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &drop);
    ASSERT_TRUE(drop.isAccepted());
}
