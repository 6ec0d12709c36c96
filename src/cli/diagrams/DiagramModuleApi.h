#pragma once

// What the diagram module offers brex-cli: plain C entry points, looked up by name.
class QCoreApplication;
class QIODevice;
namespace demo
{
class DiagramRenderer;
}
namespace report
{
class ReportWriter;
}

extern "C" {
// A QGuiApplication drawing offscreen; argc must outlive it.
using BrexMakeGraphicsApplication = QCoreApplication* (*)(int* argc, char** argv);
// A renderer of the demonstration diagrams; needs the application above.
using BrexMakeDiagramRenderer = demo::DiagramRenderer* (*)();
// A writer of the PDF report into out, A4, with the table style and page numbers by number
// (report::TableStyle, report::PageNumbers) and its captions in the language `Jazyk`; needs
// the application above.
using BrexMakePdfReportWriter = report::ReportWriter* (*)(QIODevice* out, int style, int pages,
                                                          int jazyk);
}
