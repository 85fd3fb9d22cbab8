#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the command line asks for.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Play;
    QString dataDirectory;  // --data-dir: play with this data folder instead of the installed one
    QString message;        // the help, the version, or why the command line is refused
};

// Reads the arguments (the program's name first), letting the toolkit's own options
// (-platform, -style, ...) through for it to take. Needs no application object, so the
// help, the version and a refusal can be given where no window can open.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace app
