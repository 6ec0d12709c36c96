#pragma once

#include <QString>

namespace equivalents
{

class CompositionEntry;

// The entry of a search by chemical composition kept beside its found-standards window, so
// that the window can open the search again for correction: one line per element of the
// entry, "minimum;maximum;" as typed, "0" for a limit not given, CR LF after each line.
QString entryFileName(int window);
QString entryFileText(const CompositionEntry& entry);
bool writeEntryFile(const QString& path, const CompositionEntry& entry);
// Fills the entry from the file, line by line in element order; a stored "0" or anything that
// is not a number becomes an empty cell. False when the file cannot be read (the entry is then
// left as it was).
bool readEntryFile(const QString& path, CompositionEntry& entry);

// The description of a filter by chemical composition, shown by the query information: one
// line per element with a limit, "C : 0,2 - 0,5", "Mn : >=1,8" or "Cr : <=0,9", CR LF after each;
// a comma with nothing after it is left out ("16," reads "16").
// The file is named by data::filterDescriptionFileName.
QString filterDescriptionText(const CompositionEntry& entry);
bool writeFilterDescription(const QString& path, const CompositionEntry& entry);

} // namespace equivalents
