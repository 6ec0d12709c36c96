#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db
{
class Connection;
}

// The material types of the Czech grades (`druh`): dot-separated codes whose parent is the code
// up to its last dot; a grade lists its types as |1.2|3.1.4|.
namespace mechanical
{

struct MaterialType {
    QString code;
    QString name;
    int parent = -1; // index of the nearest listed ancestor; -1 for a top-level type
};

// Every type in code order, each after its parent, with the names of the language.
std::vector<MaterialType> readMaterialTypes(db::Connection& connection, const QString& jazykData);

// The code and the codes it extends: "1.2.3" gives "1", "1.2", "1.2.3".
QStringList codePath(const QString& code);
// The pieces of a grade's type list that name a type; empty pieces are dropped.
QStringList typeCodesOf(const QString& druh);

// The condition on practm that selects the grades of a type and of its sub-types, by whole
// codes: 1.2 takes 1.2 and 1.2.5, never 1.21. Empty for the root ("" or "*").
QString typeCondition(const QString& code);

// The names of the type and its ancestors joined with " - " (the query information); codes
// without a row are left out.
QString typePath(db::Connection& connection, const QString& jazykData, const QString& code);

// The types of a grade for its basic page: each top-level name once, followed by one line per
// type below it, " - " and the names of the path under the top level.
QString materialTypesText(db::Connection& connection, const QString& jazykData,
                          const QString& druh);

} // namespace mechanical
