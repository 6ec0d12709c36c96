/*
 * Loads the diagram module as a shared library once per process and creates its objects through
 * plain C entry points looked up by name. module() finds and loads the library, and entry()
 * resolves one function, turning a missing symbol into std::runtime_error. Each public method
 * calls one entry and wraps the raw result in a unique_ptr.
 */
#include "DiagramModule.h"

#include "demo/DiagramRenderer.h"
#include "diagrams/DiagramModuleApi.h"
#include "report/ReportSettings.h"
#include "report/ReportWriter.h"

#include <QFileInfo>
#include <QLibrary>
#include <stdexcept>

namespace cli
{
namespace
{

QLibrary& module()
{
    // The lambda runs only once and the QLibrary is kept for the rest of the process; a failed
    // load is not tried again, so each later call throws with the same error.
    static QLibrary* library = [] {
        // /proc/self/exe links to the running executable, so its canonical path is the program's
        // folder.
        const QString besideProgram = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                                      QStringLiteral("/brex-demo-diagrams");
        auto* found = new QLibrary(besideProgram);
        if (!found->load()) {
            found->setFileName(QStringLiteral(BREX_DIAGRAM_MODULE));
            found->load();
        }
        return found;
    }();
    if (!library->isLoaded())
        throw std::runtime_error(
            QStringLiteral("The diagram module brex-demo-diagrams.so could not be loaded (%1); "
                           "it belongs next to brex-cli.")
                .arg(library->errorString())
                .toStdString());
    return *library;
}

template <typename Entry> Entry entry(const char* name)
{
    auto function = reinterpret_cast<Entry>(module().resolve(name));
    if (!function)
        throw std::runtime_error(
            QStringLiteral("The diagram module %1 lacks %2: it is from another version.")
                .arg(module().fileName(), QLatin1String(name))
                .toStdString());
    return function;
}

} // namespace

std::unique_ptr<QCoreApplication> DiagramModule::makeGraphicsApplication(int& argc, char** argv)
{
    return std::unique_ptr<QCoreApplication>(
        entry<BrexMakeGraphicsApplication>("brexMakeGraphicsApplication")(&argc, argv));
}

std::unique_ptr<demo::DiagramRenderer> DiagramModule::makeRenderer()
{
    return std::unique_ptr<demo::DiagramRenderer>(
        entry<BrexMakeDiagramRenderer>("brexMakeDiagramRenderer")());
}

std::unique_ptr<report::ReportWriter> DiagramModule::makePdfWriter(QIODevice& out, int jazyk)
{
    return std::unique_ptr<report::ReportWriter>(entry<BrexMakePdfReportWriter>(
        "brexMakePdfReportWriter")(&out, static_cast<int>(report::TableStyle::MergeTexts),
                                   static_cast<int>(report::PageNumbers::Bottom), jazyk));
}

} // namespace cli
