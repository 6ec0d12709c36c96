#pragma once

#include "results/StyledText.h"

class QTextEdit;

// Writes runs of styled text at the end of a rich-text box, in the colours and styles of each
// run; CR LF become line breaks.
void appendStyledText(QTextEdit& box, const results::StyledText& text);
