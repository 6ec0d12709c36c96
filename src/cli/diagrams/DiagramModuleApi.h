#pragma once

// What the diagram module offers brex-cli: plain C entry points, looked up by name.
class QCoreApplication;
namespace demo
{
class DiagramRenderer;
}

extern "C" {
// A QGuiApplication drawing offscreen; argc must outlive it.
using BrexMakeGraphicsApplication = QCoreApplication* (*)(int* argc, char** argv);
// A renderer of the demonstration diagrams; needs the application above.
using BrexMakeDiagramRenderer = demo::DiagramRenderer* (*)();
}
