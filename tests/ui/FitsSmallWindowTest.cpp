// Every page fits a window of 1000 x 560 (a 1024 x 600 screen less a panel): nothing is
// squeezed below the room it needs, and every control lies fully inside the window.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include "core/game/SquadFile.h"
#include "support/PageFixture.h"
#include "ui/MainWindow.h"
#include "ui/screens/match/MatchPage.h"
#include "ui/widgets/FittingLabel.h"

namespace {

class FitsSmallWindow : public PageTest {
  protected:
    void expectEveryPageFits(QSize windowSize) {
        window()->resize(windowSize);
        for (int s = 0; s < kScreenCount; ++s) {
            const auto screen = static_cast<Screen>(s);
            navigator.go(screen);
            QCoreApplication::processEvents();
            SCOPED_TRACE(page(screen)->windowTitle().toStdString());
            ASSERT_EQ(window()->size(), windowSize);
            const QWidget* room = page(screen)->parentWidget();
            EXPECT_LE(page(screen)->minimumSizeHint().width(), room->width());
            EXPECT_LE(page(screen)->minimumSizeHint().height(), room->height());
            const QRect inside = window()->rect();
            for (QWidget* control : page(screen)->findChildren<QWidget*>()) {
                const bool isControl = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                       qobject_cast<QComboBox*>(control) != nullptr;
                if (!isControl || !control->isVisible()) {
                    continue;
                }
                const QRect where(control->mapTo(window(), QPoint(0, 0)), control->size());
                EXPECT_TRUE(inside.contains(where))
                    << control->objectName().toStdString() << " at " << where.x() << ","
                    << where.y() << " " << where.width() << "x" << where.height();
            }
        }
    }
};

TEST_F(FitsSmallWindow, EveryPageFitsASmallLaptop) {
    startAtMainMenu();
    test.state().chosenTrialist = 1;
    expectEveryPageFits(QSize(1000, 560));
}

TEST_F(FitsSmallWindow, TheGamesOwnTextsAreNeverCutShort) {
    // Only a text longer than a page was made for is cut short; an access key's mark
    // ("S&peed" shows as "Speed") takes no room.
    startAtMainMenu();
    test.state().chosenTrialist = 1;
    for (const QSize size : {QSize(1000, 560), QSize(1120, 720)}) {
        window()->resize(size);
        for (int s = 0; s < kScreenCount; ++s) {
            navigator.go(static_cast<Screen>(s));
            QCoreApplication::processEvents();
            for (const FittingLabel* label :
                 page(static_cast<Screen>(s))->findChildren<FittingLabel*>()) {
                EXPECT_FALSE(label->isVisible() && label->isCutShort())
                    << page(static_cast<Screen>(s))->windowTitle().toStdString() << ": "
                    << label->objectName().toStdString() << " \"" << label->text().toStdString()
                    << "\" at " << size.width() << "x" << size.height();
            }
        }
    }
}

TEST_F(FitsSmallWindow, LongTextsNeverWidenAPage) {
    // Names far longer than the squad data file allows, and every other text of a lad
    // as long as it allows: each is cut short on the page, never widening it.
    startAtMainMenu();
    test.state().chosenTrialist = 1;
    const std::string longName(1000, 'W');
    const std::string longest(squadfile::kLongestValue, 'W');
    const auto lengthen = [&](auto& record) {
        for (std::string* text : recordFields(record)) {
            *text = longest;
        }
        record.name = longName;
    };
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        lengthen(test.state().squad[slot]);
        lengthen(test.state().opposition[slot]);
    }
    for (int t = 1; t <= kTrialistCount; ++t) {
        lengthen(test.state().trialists[t]);
    }
    expectEveryPageFits(QSize(1000, 560));
}

}  // namespace
