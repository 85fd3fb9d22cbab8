/*
 * Turns the program's arguments into a CommandLine. The toolkit's own options are first stripped
 * by withoutToolkitOptions, and QCommandLineParser then reads help, version and data-dir. A parse
 * error returns at once with a refusal. Otherwise help, version and a stray positional argument
 * are checked in that order, and the first that applies sets the action and the message. Every
 * path except the parse error also fills in the data directory.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>

#include "core/game/Version.h"

namespace app {

namespace {

// The toolkit's own options, which it takes out of the command line itself; the game
// lets them through, with their values.
struct ToolkitOption {
    const char* name;
    // When true and the option has no "=value", the next argument is its value and is dropped with
    // it.
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

// Leading dashes are all stripped, so "-platform" and "--platform" both match. For example,
// "mudlarks -platform offscreen --data-dir x" keeps "mudlarks --data-dir x", and "--style=fusion"
// is dropped on its own. Because the check needs i > 0, the program name is never dropped.
QStringList withoutToolkitOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString word = arguments[i];
        const bool dashed = word.startsWith(QLatin1Char('-')) && i > 0;
        while (word.startsWith(QLatin1Char('-'))) {
            word.remove(0, 1);
        }
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? word : word.left(equals);
        const ToolkitOption* toolkit = nullptr;
        for (const ToolkitOption& option : kToolkitOptions) {
            if (dashed && name == QLatin1String(option.name)) {
                toolkit = &option;
            }
        }
        if (toolkit == nullptr) {
            kept << arguments[i];
        } else if (toolkit->takesValue && equals < 0) {
            // If the option is the last argument, this only ends the loop.
            ++i;  // the value follows
        }
    }
    return kept;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A football-management game for a children's six-a-side club."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and quit."));
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Play with the pictures, sounds and squad of the folder DIR."),
        QStringLiteral("DIR"));
    parser.addOptions({help, version, dataDir});

    CommandLine line;
    // An unknown option or a data-dir without its value ends here.
    if (!parser.parse(withoutToolkitOptions(arguments))) {
        line.action = CommandLine::Action::Refuse;
        line.message = parser.errorText() + QStringLiteral("\nTry 'mudlarks --help'.");
        return line;
    }
    // Help wins over version, and version wins over an unexpected argument.
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        // The parser names the program as it was called; the help names it as installed.
        line.message = parser.helpText();
        // The help text's first line is the usage line, and everything up to its newline is
        // replaced.
        const qsizetype usageEnd = line.message.indexOf(QLatin1Char('\n'));
        line.message.replace(0, usageEnd, QStringLiteral("Usage: mudlarks [options]"));
    } else if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.message = QStringLiteral("Mudlarks %1").arg(QString::fromLatin1(kGameVersion));
    } else if (!parser.positionalArguments().isEmpty()) {
        line.action = CommandLine::Action::Refuse;
        line.message = QStringLiteral("Unexpected argument '%1'.\nTry 'mudlarks --help'.")
                           .arg(parser.positionalArguments().constFirst());
    }
    // The value is empty when no data-dir is given.
    line.dataDirectory = parser.value(dataDir);
    return line;
}

}  // namespace app
