#pragma once

#include <gtest/gtest.h>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>

#include "app/PageSet.h"
#include "support/Fixtures.h"
#include "ui/Navigator.h"
#include "ui/Page.h"
#include "ui/Settings.h"

class MainWindow;
class MatchPage;

// Every page of the game on the offscreen platform, over a game whose draws are
// reproducible (seeded) unless a test scripts them.
class PageTest : public ::testing::Test {
  protected:
    PageTest();
    ~PageTest() override;

    // Runs the title page's set-up and presses its Continue: the main menu is up.
    void startAtMainMenu(const FixtureDraws& draws = {});

    Page* page(Screen screen) const { return navigator.page(screen); }
    MainWindow* window() const { return pages->window(); }
    Page* current() const { return navigator.current(); }

    // A control of a page by its object name; fails the test when there is none.
    template <typename T = QWidget>
    T* control(Screen screen, const QString& name) const {
        T* found = page(screen)->findChild<T*>(name);
        if (found == nullptr) {
            ADD_FAILURE() << "no control " << name.toStdString();
        }
        return found;
    }
    QString textOf(Screen screen, const QString& name) const;
    // The colour of the band behind a row of one of a page's grids.
    QColor band(Screen screen, const QString& gridName, int row) const;
    void click(Screen screen, const QString& buttonName);

    // Drops the name of one slot on the squad page's label of another, as the window
    // system delivers a finished drag.
    void dropName(int source, int target);
    // The second click of a quick double click, arriving after the button's page was left.
    void clickLeftBehind(Screen screen, const QString& buttonName);

    // The match page and the seconds of its match, run one by one without a timer: the
    // match runs until the condition holds, the second half kicked off when the break
    // comes first.
    MatchPage* matchPage() const;
    void runMatchUntil(const std::function<bool()>& condition);

    TestGame test{20261212};
    // Every question put to the coach, answered with answerYes.
    QStringList asked;
    bool answerYes = true;
    mutable Navigator navigator;  // looking a page up builds it
    std::unique_ptr<GameSettings> settings;
    std::unique_ptr<PageSet> pages;
    bool programEnded = false;
};
