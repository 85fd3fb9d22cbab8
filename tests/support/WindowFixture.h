#pragma once

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>

#include "app/ScreenSet.h"
#include "support/Fixtures.h"
#include "ui/GameWindow.h"
#include "ui/Navigator.h"

// Every window of the game on the offscreen platform, over a game whose draws are
// reproducible (seeded) unless a test scripts them.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest();
    ~WindowTest() override;

    // Runs the title page's set-up and presses its Continue: the main menu is up.
    void startAtMainMenu(const FixtureDraws& draws = {});

    GameWindow* window(Screen screen) const { return navigator.window(screen); }
    GameWindow* current() const { return navigator.current(); }

    // A control of a window by its object name; fails the test when there is none.
    template <typename T = QWidget>
    T* control(Screen screen, const QString& name) const {
        T* found = window(screen)->findChild<T*>(name);
        if (found == nullptr) {
            ADD_FAILURE() << "no control " << name.toStdString();
        }
        return found;
    }
    QString textOf(Screen screen, const QString& name) const;
    void click(Screen screen, const QString& buttonName);

    // Drops the name of one slot on the squad screen's label of another, as the window
    // system delivers a finished drag.
    void dropName(int source, int target);
    // The second click of a quick double click, arriving after the button's window was left.
    void clickLeftBehind(Screen screen, const QString& buttonName);

    TestGame test{20261212};
    Navigator navigator;
    std::unique_ptr<ScreenSet> screens;
    bool programEnded = false;
};
