#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace db
{
class Connection;
}

namespace mechanical
{

// A diagram a grade has: its kind's caption and the name of its picture in `diagramy`.
struct DiagramEntry {
    QString kind; // the column of `cskdiagr`: narazprace, popousteci …
    QString caption;
    QString name;
    bool operator==(const DiagramEntry&) const = default;
};

struct DiagramList {
    QString usage; // the `pouziti` name of the diagram row; empty when it has none
    std::vector<DiagramEntry> entries;
};

// The diagrams of the grade of that designation: the first `cskdiagr` row whose designation
// list (|C 45|C 45 E|) names it whole. No designation, no diagrams.
DiagramList readDiagramList(db::Connection& connection, const QString& designation);

// The picture (JPEG bytes) of a diagram; empty when there is none of that name.
QByteArray readDiagramImage(db::Connection& connection, const QString& name);

// The file name proposed for the export of a grade's diagram: the designation without blanks
// and without any character that would leave the chosen folder, and ".jpg"; "image.jpg" when
// nothing is left.
QString diagramFileName(const QString& designation);

// The usage text of a `pouziti` name in the language; empty when there is none.
QString readUsageText(db::Connection& connection, const QString& jazykData, const QString& name);

} // namespace mechanical
