#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/TickLength.h"
#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "core/game/Version.h"
#include "ui/Accessibility.h"
#include "ui/DataDirectory.h"
#include "ui/MainWindow.h"
#include "ui/Settings.h"
#include "ui/Style.h"
#include "ui/WavePlayer.h"
#include "ui/screens/game/TitlePage.h"

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before the application object: the help, the version and a refusal need no screen.
    const app::CommandLine line = app::readCommandLine(argumentsOf(argc, argv));
    switch (line.action) {
        case app::CommandLine::Action::ShowHelp:
        case app::CommandLine::Action::ShowVersion:
            std::printf("%s\n", line.message.toLocal8Bit().constData());
            return 0;
        case app::CommandLine::Action::Refuse:
            std::fprintf(stderr, "mudlarks: %s\n", line.message.toLocal8Bit().constData());
            return 2;
        case app::CommandLine::Action::Play:
            break;
    }
    // The desktop's sound mixer lists the game's sounds under its own name and icon,
    // not the sound library's.
    if (qEnvironmentVariableIsEmpty("PULSE_PROP_OVERRIDE_application.name")) {
        qputenv("PULSE_PROP_OVERRIDE_application.name", "Mudlarks");
        qputenv("PULSE_PROP_OVERRIDE_application.icon_name", kAppId);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mudlarks"));
    QApplication::setApplicationVersion(QString::fromLatin1(kGameVersion));
    QApplication::setOrganizationName(QStringLiteral("Mudlarks"));
    // The window manager matches the running game to its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    ui::applyGameStyle(app);
    ui::installAccessibility();

    QString dataPath;
    if (!line.dataDirectory.isEmpty()) {
        dataPath = ui::givenDataDirectory(line.dataDirectory);
        if (dataPath.isEmpty()) {
            app::reportFatal(
                QStringLiteral("%1: the data folder is missing.").arg(line.dataDirectory));
            return 1;
        }
    } else {
        const QString programDirectory = QCoreApplication::applicationDirPath();
        dataPath = ui::findDataDirectory(programDirectory);
        if (dataPath.isEmpty()) {
            app::reportFatal(QStringLiteral("%1: the data folder is missing; it belongs beside "
                                            "the program.")
                                 .arg(QDir(programDirectory).filePath(QStringLiteral("data"))));
            return 1;
        }
    }
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kAppId),
                                                 QIcon(QDir(dataPath).filePath(pictures::Icon))));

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
