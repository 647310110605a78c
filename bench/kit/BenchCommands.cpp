/*
 * Turns a bench's command line into a call: runCommand runs the first Command whose names hold the
 * first word and whose argument count fits its range, and makeCommand wraps a make function as a
 * three-word "make" command.
 */
#include "bench/kit/BenchCommands.h"

#include <QApplication>

#include <cstdio>

namespace benchkit {

Command makeCommand(int (*make)(const QString& folder, int first, int second))
{
    return {{QStringLiteral("make")}, 3, 3,
            [make](const QString&, const QStringList& a) { return make(a[0], a[1].toInt(), a[2].toInt()); }};
}

int runCommand(int argc, char** argv, const char* usage, const std::vector<Command>& commands)
{
    // Set only when unset, so a platform chosen in the environment wins; it has to come before the
    // QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2) {
        const QString& name = args[1];
        const QStringList arguments = args.mid(2);
        for (const Command& command : commands) {
            if (command.names.contains(name) && arguments.size() >= command.fewestArguments
                && arguments.size() <= command.mostArguments)
                return command.run(name, arguments);
        }
    }
    std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
    return 2;
}

}  // namespace benchkit
