#pragma once

#include "demo/Composition.h"
#include "demo/Texts.h"

namespace demo
{

// The composition as the grade table shows it (chemsloz) and as a report prints it (chstisk),
// in the four languages. A note of the standard follows on its own line after "Pozn.:", the
// marker the detail pane highlights in every language.
struct CompositionTexts {
    Texts display;
    Texts print;
};

CompositionTexts compositionTexts(const Composition& composition);

// A note of the others column, which the data keep in one language only, with its standard
// phrases ("withdrawn", "now EN ISO 683-1" …) said in the language of the column prefix
// languagePrefix ("", "sk_", "aj_", "nj_"); the rest of the note stays as it is.
QString notePhrasesIn(const QString& note, const QString& languagePrefix);

} // namespace demo
