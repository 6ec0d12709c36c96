#pragma once

#include "mechanical/PropertyTable.h"

#include <QString>

namespace mechanical
{

// A property table as an HTML document in UTF-8 that says so: a heading and the three columns
// (texts 362, 296, 248) of every line.
QString propertyTableHtml(const QString& heading, const std::vector<PropertyLine>& lines);

// Writes the document to the file; false when it cannot be written.
bool writePropertyTableHtml(const QString& path, const QString& heading,
                            const std::vector<PropertyLine>& lines);

} // namespace mechanical
