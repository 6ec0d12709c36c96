#pragma once

#include "search/DesignationSuggestions.h"

#include <QString>
#include <vector>

class QWidget;

// The message of a search that found nothing, offering the nearest designations or standards
// that exist (`frmNavrhy`: the list `lstNavrhy`, the buttons `cmdHledat` and `cmdZavrit`);
// `question` asks in the words of what was searched. Returns the index of the suggestion the
// user chose to search, or -1 when the box was closed.
int chooseSuggestion(QWidget* from, const QString& notFoundText, const QString& question,
                     const std::vector<search::Suggestion>& suggestions);
