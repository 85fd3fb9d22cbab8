#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#if defined(__GLIBC__)  // set by the C library's own headers, included above
#include <malloc.h>
#endif

#include "app/BenchControl.h"
#include "app/CommandLine.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/TickLength.h"
#include "core/game/Game.h"
#include "core/game/PictureFiles.h"
#include "core/game/Text.h"
#include "core/game/Version.h"
#include "ui/Accessibility.h"
#include "ui/DataDirectory.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"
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
#if defined(__GLIBC__)
    // Pictures are decoded into buffers of a few megabytes and let go once drawn at their
    // size. By default the C library starts keeping buffers that big on its heap after
    // the first is freed, and the heap never shrinks: keep handing them back instead.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
#if !defined(Q_OS_MACOS)
    // The menus stay in the game's window: asking the desktop for a menu bar of its own
    // costs a round trip on the session bus before the first frame.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
#endif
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
        const std::filesystem::path programFolder = ui::programFolder();
        const std::filesystem::path found = ui::findDataDirectory(programFolder);
        dataPath = found.empty() ? QString() : ui::usableDataDirectory(found);
        if (dataPath.isEmpty()) {
            const std::string shown = text::visible((programFolder / "data").string());
            app::reportFatal(QStringLiteral("%1: the data folder is missing; it belongs beside "
                                            "the program.")
                                 .arg(QString::fromStdString(shown)));
            return 1;
        }
    }

    GameSettings settings;
    settings.setFixedTick(tickMillisecondsFrom(std::getenv("MUDLARKS_TICK_MS")));
    ClockRandom random;
    WavePlayer audio(dataPath, settings);
    Game game(random, audio);
    Session session(game, settings, dataPath, SaveStore());
    // What the title page does without comes once it offers Continue: the sound system
    // (opening it takes a round trip to the sound server, and a cue played before then
    // opens it itself), and the window's icon (the icon theme holds the same picture,
    // but looking it up there, or even reading the file, costs a good part of a frame).
    QObject::connect(session.pages().titlePage(), &TitlePage::readyDrawn, &audio,
                     &WavePlayer::open);
    QObject::connect(session.pages().titlePage(), &TitlePage::readyDrawn, &app,
                     [dataPath] { QApplication::setWindowIcon(ui::windowIcon(dataPath)); });

    QObject::connect(session.pages().titlePage(), &TitlePage::setupFailed, &app,
                     [](const QString& message) {
                         app::reportFatal(message);
                         QCoreApplication::exit(1);
                     });
    std::unique_ptr<BenchControl> bench;
    if (const char* socket = std::getenv("MUDLARKS_BENCH_FD")) {
        bench = std::make_unique<BenchControl>(std::atoi(socket), session, game);
    }
    MainWindow* window = session.pages().window();
    window->restorePlace();
    window->show();
    session.start();
    return QApplication::exec();
}
