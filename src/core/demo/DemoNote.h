#pragma once

#include "demo/Texts.h"

namespace db
{
class Connection;
}

// A database built from demonstration facts or generated for scale tests says so in a small
// table, which the About dialog and the title screen show. A database loaded from an update
// package has no such table.
namespace demo
{

inline const QString DemoNoteTable = QStringLiteral("demo_poznamka");

const Texts& demonstrationNote();
const Texts& syntheticNote();

void writeDemoNote(db::Connection& connection, const Texts& note);

// The note in the language of jazykData ("", "sk_", "aj_", "nj_"); empty when the database
// carries none.
QString readDemoNote(db::Connection& connection, const QString& jazykData);

} // namespace demo
