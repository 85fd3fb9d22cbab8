/*
 * Checks readCommandLine row by row: each row gives the arguments, the action and data directory
 * expected, and a piece of text the message must contain. Two exact checks at the end cover what a
 * fragment cannot.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "core/game/Version.h"

namespace {

using Action = app::CommandLine::Action;

app::CommandLine read(QStringList arguments) {
    // The parser is given the list with a program path in front, as a real run would pass it, so
    // the rows hold only the user's arguments.
    arguments.prepend(QStringLiteral("/usr/games/mudlarks"));
    return app::readCommandLine(arguments);
}

TEST(CommandLine, EachArgumentDoesWhatTheHelpSays) {
    const struct {
        QStringList arguments;
        Action action;
        QString dataDirectory;
        const char* says;
    } cases[] = {
        {{}, Action::Play, {}, ""},
        {{"--data-dir", "/tmp/my data"}, Action::Play, "/tmp/my data", ""},
        {{"--data-dir=/srv/d"}, Action::Play, "/srv/d", ""},
        {{"--version"}, Action::ShowVersion, {}, "Mudlarks "},
        {{"-v"}, Action::ShowVersion, {}, "Mudlarks "},
        {{"--help"}, Action::ShowHelp, {}, "Usage: mudlarks [options]\nA football"},
        {{"-h", "--version"}, Action::ShowHelp, {}, "--data-dir <DIR>"},
        {{"--data-dir"}, Action::Refuse, {}, "Missing value after '--data-dir'"},
        {{"--fast"}, Action::Refuse, {}, "Unknown option 'fast'"},
        {{"season.sav"}, Action::Refuse, {}, "Unexpected argument 'season.sav'"},
        // The toolkit's own options are its to take, values and all.
        {{"-platform", "offscreen", "--data-dir", "d"}, Action::Play, "d", ""},
        {{"-reverse", "-style=fusion", "--version"}, Action::ShowVersion, {}, "Mudlarks"},
    };
    for (const auto& c : cases) {
        // Failures are tagged with the row's joined arguments, so a failing row can be found in
        // the output.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const app::CommandLine line = read(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.dataDirectory, c.dataDirectory);
        // An empty fragment is contained in any message, so the rows that expect "" check only the
        // action and the directory.
        EXPECT_TRUE(line.message.contains(QString::fromLatin1(c.says)))
            << line.message.toStdString();
    }
    // The rows only check that the message starts with "Mudlarks ", so this pins the whole version
    // message.
    EXPECT_EQ(read({"--version"}).message, QStringLiteral("Mudlarks ") + kGameVersion);
    EXPECT_FALSE(read({"--help"}).message.contains("help-all"));
}

}  // namespace
