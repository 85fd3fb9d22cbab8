#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdlib>

#include "app/Session.h"
#include "app/Startup.h"
#include "app/TickLength.h"
#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "ui/Accessibility.h"
#include "ui/DataDirectory.h"
#include "ui/MainWindow.h"
#include "ui/Settings.h"
#include "ui/Style.h"
#include "ui/WavePlayer.h"
#include "ui/screens/game/TitlePage.h"

int main(int argc, char* argv[]) {
    // The desktop's sound mixer lists the game's sounds under its own name, not the
    // sound library's.
    if (qEnvironmentVariableIsEmpty("PULSE_PROP_OVERRIDE_application.name")) {
        qputenv("PULSE_PROP_OVERRIDE_application.name", "Mudlarks");
    }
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

    GameSettings settings;
    settings.setFixedTick(tickMillisecondsFrom(std::getenv("MUDLARKS_TICK_MS")));
    ClockRandom random;
    WavePlayer audio(dataPath, settings);
    Game game(random, audio);
    Session session(game, settings, dataPath, SaveStore());

    QObject::connect(session.pages().titlePage(), &TitlePage::setupFailed, &app,
                     [](const QString& message) {
                         app::reportFatal(message);
                         QCoreApplication::exit(1);
                     });
    MainWindow* window = session.pages().window();
    window->restorePlace();
    window->show();
    session.start();
    return QApplication::exec();
}
