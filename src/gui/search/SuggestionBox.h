#pragma once

#include "search/DesignationSuggestions.h"

#include <QString>
#include <vector>

class QWidget;

// The message of a search that found nothing, offering the nearest designations that exist
// (`frmNavrhy`: the list `lstNavrhy`, the buttons `cmdHledat` and `cmdZavrit`). Returns the
// index of the suggestion the user chose to search, or -1 when the box was closed.
int chooseSuggestion(QWidget* from, const QString& notFoundText,
                     const std::vector<search::Suggestion>& suggestions);
