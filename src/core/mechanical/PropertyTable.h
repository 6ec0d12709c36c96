#pragma once

#include <QString>

#include <vector>

namespace db
{
class Connection;
}

namespace mechanical
{

// One line of a property table: the property (captioned by the catalogue), its value with
// codes decoded, and the note to it.
struct PropertyLine {
    QString property;
    QString value;
    QString note;
    bool operator==(const PropertyLine&) const = default;
};

// The two tables of the property pages: the mechanical values (mechvlas, notes of cskmepo)
// and the heat treatment (tepvlas, procedures of cskteppo).
enum class PropertyPage { Mechanical, HeatTreatment };

// The table of one row of the grade's values: the first row that meets the condition (a
// leaf's), or with an empty condition the grade's first row. Every present value of the row is
// listed, the condition codes and the welding columns decoded; a blank line follows the
// designation. Empty when the row holds no property value.
std::vector<PropertyLine> readPropertyTable(db::Connection& connection, PropertyPage page,
                                            const QString& jazykData, qint64 key,
                                            const QString& condition = {});

} // namespace mechanical
