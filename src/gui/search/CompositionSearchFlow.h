#pragma once

#include "equivalents/CompositionEntry.h"

#include <optional>

class QMdiArea;
class QWidget;
class ResultWindowBase;
class ResultWindowHost;
class frmNalezeneNormy;

// How the composition entry serves the windows: a new search by chemical composition, the
// correction of one, and the filter of a result window by composition.

// Asks for the countries and the composition and shows the grades found in a new found-
// standards window, inside the area when one is given. Null when the user cancelled.
frmNalezeneNormy* openCompositionSearch(ResultWindowHost& host, QMdiArea* area, QWidget* parent);

// `Oprava`: the composition entry with the window's search, whose confirmation replaces the
// window's grades; while it finds nothing the entry stays open with text 508.
void correctCompositionSearch(frmNalezeneNormy& window);

// `FilChemSloz`: the composition entry captioned text 424, whose confirmation makes the
// window's next history step of the grades that meet it.
void filterByComposition(ResultWindowBase& window);

// The composition entry for equivalents by chemical composition: captioned text 385, filled
// with the source grade's composition, which "Obnovit" restores. The confirmed entry; nullopt
// when the user cancelled.
std::optional<equivalents::CompositionEntry>
confirmEquivalentsComposition(ResultWindowHost& host, QWidget* caller,
                              const equivalents::CompositionEntry& stored);
