#pragma once

#include <QString>

namespace data
{

// A filter by chemical composition leaves a description file beside its history view so the
// query information can show the criteria: chs3x1_2.txt for pracovni3x1_2. Every result window
// removes its own when it closes, so the names live below the windows that write them.
QString filterDescriptionFileName(const QString& workstation, int window, int slot);

// The window closes: the description files of its filters go.
void removeFilterDescriptions(const QString& tempFolder, const QString& workstation, int window);

} // namespace data
