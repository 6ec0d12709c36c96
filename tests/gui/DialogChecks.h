#pragma once

// Checks shared by the dialog tests: every text is from the text table and fits, nothing
// overlaps, and (for people) a picture of the window when BREX_SCREENSHOT_DIR is set.

#include <QList>
#include <QString>

class QWidget;

namespace guitest
{

// Every visible named control and every label of the window: its text is a real text (no
// "#" of a missing number), it lies inside its parent and is as large as its text needs;
// named controls of one parent do not overlap. Menus, tab titles and table headings are
// checked for missing texts too, and every caption of a grid's column is shown whole.
void expectNothingCutOffOrOverlapping(QWidget& window);

// Saves what the window shows as <BREX_SCREENSHOT_DIR>/<name>.png when that variable is set.
void saveScreenshot(QWidget& window, const QString& name);

// "cs", "sk", "en", "de" for the language offsets.
QString languageTag(int jazyk);

// Czech, Slovak, English and German: the languages every window is walked in.
const QList<int>& everyLanguage();

} // namespace guitest
