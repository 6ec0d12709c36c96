#pragma once

#include "demo/DiagramRenderer.h"

namespace cli
{

// Draws the illustrative diagrams of the demonstration database with Qt's painter: the usual
// axes and curve shapes of each kind of diagram, the grade in the title and the caption that
// it is an illustration. Needs a QGuiApplication, which the module makes for brex-cli.
class QtDiagramRenderer : public demo::DiagramRenderer
{
public:
    QByteArray renderJpeg(const demo::DiagramRequest& request) override;
};

} // namespace cli
