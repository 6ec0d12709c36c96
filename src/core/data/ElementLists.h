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

// The chemical elements of a database kind in display order (`Udaje`).
const QStringList& elementList(DatabaseKind kind);

} // namespace data
