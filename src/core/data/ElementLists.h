#pragma once

#include <QStringList>

namespace data
{

enum class DatabaseKind { Ferrous, NonFerrous };

// Logical database names.
inline const QString FerrousDatabase = QStringLiteral("BREX32_Z");
inline const QString NonFerrousDatabase = QStringLiteral("BREX32_NZ");

// "BREX32_Z" is ferrous; any other name is the non-ferrous database.
DatabaseKind kindOfDatabase(const QString& databaseName);
QString databaseName(DatabaseKind kind);

// The database the shell works on: none before a login, both while the user has still to
// choose one on the title screen, or the one in use.
enum class DatabaseChoice { None, Both, Ferrous, NonFerrous };
DatabaseChoice choiceOf(DatabaseKind kind);
// The kind of the database in use; none and both are taken as the non-ferrous kind's
// opposite only by callers that asked for a kind, so they say which they mean.
inline bool isFerrous(DatabaseChoice choice)
{
    return choice == DatabaseChoice::Ferrous;
}

// The chemical elements of a database kind in display order (`Udaje`).
const QStringList& elementList(DatabaseKind kind);

} // namespace data
