#pragma once

#include <QString>

namespace app
{

// The user guide travels inside the program; to be opened in the system browser it is copied
// into "BrexHelp" of the data folder, refreshed whenever the program's copy differs. Returns
// the path of the page in the language of the offset (the index of all languages when that
// page is missing), empty when the guide has no index or cannot be written there.
QString prepareHelpGuide(const QString& guideFolder, const QString& dataFolder, int jazyk);

// The guide's index of the four languages.
inline const QString HelpIndexPage = QStringLiteral("index.html");
// The guide's page in a language: "cs.html", "sk.html", "en.html", "de.html".
QString helpPage(int jazyk);

} // namespace app
