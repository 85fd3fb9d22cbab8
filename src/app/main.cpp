#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

#include "app/ScreenSet.h"
#include "app/Startup.h"
#include "game/Game.h"
#include "game/Pictures.h"
#include "game/TitlepageWindow.h"
#include "ui/DataDirectory.h"
#include "ui/Navigator.h"
#include "ui/Style.h"
#include "ui/WavePlayer.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mudlarks"));
    ui::applyGameStyle(app);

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
    ScreenSet screens(game, navigator, dataPath);

    QObject::connect(screens.titlepage(), &TitlepageWindow::setupFailed, &app,
                     [](const QString& message) {
                         app::reportFatal(message);
                         QCoreApplication::exit(1);
                     });
    navigator.go(Screen::Titlepage);
    return QApplication::exec();
}
