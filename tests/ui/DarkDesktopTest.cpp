// On a dark desktop theme the game keeps its own colours: every word on every page
// stands out from what lies behind it (a contrast of at least 4.5 to 1).
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <cmath>

#include "support/PageFixture.h"
#include "ui/HelpPage.h"
#include "ui/MainWindow.h"
#include "ui/Style.h"

namespace {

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

// The contrast of a label's words as drawn: the colour most of the label shows is what
// lies behind the words; the pixel that differs most from it is the ink.
double drawnContrast(const QImage& shot, const QRect& rect) {
    QHash<QRgb, int> counts;
    const QRect inside = rect.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[shot.pixel(x, y)];
        }
    }
    QRgb behind = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            behind = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, contrast(QColor(behind), QColor(it.key())));
    }
    return best;
}

QPalette darkDesktop() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(32, 32, 36));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(24, 24, 28));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(48, 48, 52));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::ToolTipBase, QColor(48, 48, 52));
    palette.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    return palette;
}

class DarkDesktop : public PageTest {
  protected:
    ~DarkDesktop() override { ui::applyGameStyle(*qApp); }

    void expectEveryWordStandsOut(QWidget* page) {
        QCoreApplication::processEvents();
        const QImage shot = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty()) {
                continue;
            }
            const QRect rect(label->mapTo(page, QPoint(0, 0)), label->size());
            EXPECT_GE(drawnContrast(shot, rect), 4.5)
                << page->windowTitle().toStdString() << ": " << label->objectName().toStdString()
                << " \"" << label->text().toStdString() << "\"";
        }
    }
};

TEST_F(DarkDesktop, EveryWordOnEveryPageStandsOut) {
    // The desktop's dark theme is in place when the game starts and sets its own look.
    QApplication::setPalette(darkDesktop());
    ui::applyGameStyle(*qApp);

    startAtMainMenu();
    test.state().squad[2].unavailable = true;
    test.state().chosenTrialist = 1;
    for (int s = 0; s < kScreenCount; ++s) {
        navigator.go(static_cast<Screen>(s));
        expectEveryWordStandsOut(page(static_cast<Screen>(s)));
    }
    window()->showAside(pages->helpPage());
    expectEveryWordStandsOut(pages->helpPage());
}

}  // namespace
