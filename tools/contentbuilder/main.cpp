// Builds the shipped stores of the program folder from the content sources.
//
//   contentbuilder <content folder> <program folder> [--program-code <code>] [--cache <folder>]

#include "ContentBuilder.h"
#include "ContentError.h"
#include "platform/store/Store.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

// Returns 0 after a build, 1 when the content or a store fails, and 2 when the folders are not
// both given. Exceptions of any other type are not caught here.
int main(int argc, char* argv[])
{
    // SVG pictures are rendered without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created after QT_QPA_PLATFORM is set, because the platform plugin is chosen when the
    // application is constructed.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);

    QCommandLineParser parser;
    parser.setApplicationDescription("Builds the shipped stores of the program folder from the content sources.");
    parser.addHelpOption();
    parser.addPositionalArgument("content", "The content folder (content/ of the sources).");
    parser.addPositionalArgument("program", "The program folder to write into.");
    parser.addOption({"program-code", "The built edition's code: its interface language and the subjects that ship.", "code",
                      "dvlfre"});
    parser.addOption({"cache", "Where recordings and the record of made files are kept "
                               "(default: <program folder>.content-cache beside it).", "folder"});
    // Handles --help itself and exits on an unknown option, before any folder is checked.
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        err << "contentbuilder: give the content folder and the program folder\n" << parser.helpText();
        return 2;
    }

    try {
        contentbuilder::BuildOptions options;
        options.contentFolder = QDir::cleanPath(positional[0]);
        options.programFolder = QDir::cleanPath(positional[1]);
        options.programCode = parser.value("program-code");
        // cleanPath drops a trailing slash, so "out/prog/" gives the cache
        // "out/prog.content-cache", beside the program folder rather than inside it.
        options.cacheFolder = parser.isSet("cache") ? QDir::cleanPath(parser.value("cache"))
                                                    : options.programFolder + ".content-cache";
        // The summary line below is what the tests search for, such as "0 files made" and
        // "recordings: 1 made, 2 reused".
        const contentbuilder::BuildReport report = contentbuilder::buildContent(options);
        out << "contentbuilder: " << report.filesMade << " files made, " << report.filesUpToDate << " up to date, "
            << report.filesRemoved << " removed; recordings: " << report.recordingsMade << " made, "
            << report.recordingsReused << " reused\n";
        return 0;
    } catch (const contentbuilder::ContentError& error) {
        err << "contentbuilder: error: " << error.text() << "\n";
    } catch (const platform::StoreException& error) {
        err << "contentbuilder: error: a store could not be written: " << error.text() << "\n";
    }
    return 1;
}
