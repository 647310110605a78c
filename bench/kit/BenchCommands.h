#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace benchkit {

// One command of a bench's command line: the words that name it, how many
// words may follow it, and what it runs with the command's word and those words.
struct Command {
    QStringList names;
    int fewestArguments = 0;
    int mostArguments = 0;
    std::function<int(const QString& name, const QStringList& arguments)> run;
};

// The "make <folder> <count> <count>" command the benches build their folders
// with: runs make with the folder and the two counts.
Command makeCommand(int (*make)(const QString& folder, int first, int second));

// Runs the command the command line names inside an application whose windows
// need no display (the offscreen platform unless one is chosen). A command line
// that names none prints "usage: <program> <usage>" and gives 2.
int runCommand(int argc, char** argv, const char* usage, const std::vector<Command>& commands);

}  // namespace benchkit
