/*
 * Converts the command-line words from the local 8-bit encoding and creates a plain
 * QCoreApplication, or a graphics application from the diagram module when the command needs
 * painting, then runs the command.
 */
#include "CliApplication.h"

#include "DiagramModule.h"

#include <QCoreApplication>
#include <QTextStream>
#include <memory>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    cli::Application cli(out, err);
    // Only the demo pictures need a painter; brex-cli never opens a window.
    std::unique_ptr<QCoreApplication> application;
    // The need for graphics is judged from the words alone, before any application exists. Failing
    // to load the module prints its message and exits with 1.
    if (cli.needsGraphics(arguments)) {
        try {
            application = cli::DiagramModule::makeGraphicsApplication(argc, argv);
        } catch (const std::runtime_error& e) {
            err << QString::fromStdString(e.what()) << Qt::endl;
            return 1;
        }
    } else {
        // The application object must outlive cli.run, which holds because it is destroyed only
        // when main returns.
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    return cli.run(arguments);
}
