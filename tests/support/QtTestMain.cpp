// Page tests need the application object before any widget exists, and a home of their
// own for the settings and the saved season, so they never touch the player's.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include "ui/Accessibility.h"
#include "ui/Style.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mudlarks"));
    QApplication::setOrganizationName(QStringLiteral("Mudlarks"));
    ui::applyGameStyle(app);
    ui::installAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
