#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

class QIODevice;

namespace demo
{
class DiagramRenderer;
}
namespace report
{
class ReportWriter;
}

namespace cli
{

// The module that draws the demonstration diagrams with Qt Gui. brex-cli loads it only for the
// command that builds the demo, so every other command starts without the graphics libraries.
// Looked for next to the running program first, then where the build put it.
class DiagramModule
{
public:
    // Throws std::runtime_error naming the module when it cannot be loaded.
    static std::unique_ptr<QCoreApplication> makeGraphicsApplication(int& argc, char** argv);
    static std::unique_ptr<demo::DiagramRenderer> makeRenderer();
    // A writer of the report as PDF into out; needs the graphics application.
    static std::unique_ptr<report::ReportWriter> makePdfWriter(QIODevice& out, int jazyk);
};

} // namespace cli
