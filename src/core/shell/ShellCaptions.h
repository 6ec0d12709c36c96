#pragma once

#include "data/ElementLists.h"

// Captions the main window, the title screen and the login dialog put together from texts.

#include <QDate>
#include <QString>

namespace app
{

// "BREX 32.5 - Železné kovy - SERVER": product, database kind, server in capitals.
QString mainWindowCaption(data::DatabaseChoice databaze, const QString& server);

// The title screen's version line: "verze 32.5 Z" (ferrous), "… N" (non-ferrous), "… ZN" (both
// on offer); without a database yet, no letters.
QString titleVersionText(data::DatabaseChoice databaze);

// The program's major, minor and revision numbers joined by "." ("32.5.0").
QString programRevision();
// The product line shown beside the version word ("32.5").
QString productVersion();

// "Provedená aktualizace: leden 2025"; empty without a recorded update.
QString lastUpdateText(const QDate& month, int jazyk);

// The login dialog's caption: the server typed so far, " - " and the dialog's title.
QString loginCaption(const QString& server);

} // namespace app
