#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdlib>

#include "app/PageSet.h"
#include "app/Startup.h"
#include "app/TickLength.h"
#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "ui/Accessibility.h"
#include "ui/DataDirectory.h"
#include "ui/MainWindow.h"
#include "ui/Navigator.h"
#include "ui/Style.h"
#include "ui/WavePlayer.h"
#include "ui/screens/game/TitlePage.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mudlarks"));
    QApplication::setOrganizationName(QStringLiteral("Mudlarks"));
    ui::applyGameStyle(app);
    ui::installAccessibility();

    const QString programDirectory = QCoreApplication::applicationDirPath();
    const QString dataPath = ui::findDataDirectory(programDirectory);
    if (dataPath.isEmpty()) {
        app::reportFatal(QStringLiteral("%1: the data folder is missing; it belongs beside the "
                                        "program.")
                             .arg(QDir(programDirectory).filePath(QStringLiteral("data"))));
        return 1;
    }
    QApplication::setWindowIcon(QIcon(QDir(dataPath).filePath(pictures::Icon)));

    ClockRandom random;
    WavePlayer audio(dataPath);
    Game game(random, audio);
    Navigator navigator;
    PageSet pages(game, navigator, dataPath, tickMillisecondsFrom(std::getenv("MUDLARKS_TICK_MS")));

    QObject::connect(pages.titlePage(), &TitlePage::setupFailed, &app, [](const QString& message) {
        app::reportFatal(message);
        QCoreApplication::exit(1);
    });
    pages.window()->restorePlace();
    pages.window()->show();
    pages.beginNewSeason();
    return QApplication::exec();
}
