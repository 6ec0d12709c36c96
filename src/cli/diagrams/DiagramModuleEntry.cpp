// The entry points brex-cli looks up when it loads this module to build the demonstration
// database or to write a PDF report: Qt Gui and everything it depends on are loaded only then.
#include "DiagramModuleApi.h"
#include "QtDiagramRenderer.h"
#include "app/TextTable.h"
#include "report/pages/PdfReportWriter.h"

#include <QGuiApplication>

extern "C" {

Q_DECL_EXPORT QCoreApplication* brexMakeGraphicsApplication(int* argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // brex-cli never opens a window
    return new QGuiApplication(*argc, argv);
}

Q_DECL_EXPORT demo::DiagramRenderer* brexMakeDiagramRenderer()
{
    return new cli::QtDiagramRenderer;
}

Q_DECL_EXPORT report::ReportWriter* brexMakePdfReportWriter(QIODevice* out, int style, int pages,
                                                            int jazyk)
{
    // The module keeps a text table of its own.
    app::setCurrentLanguage(jazyk);
    return new PdfReportWriter(*out, static_cast<report::TableStyle>(style),
                               static_cast<report::PageNumbers>(pages));
}
}
