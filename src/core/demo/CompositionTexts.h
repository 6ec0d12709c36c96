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

} // namespace demo
