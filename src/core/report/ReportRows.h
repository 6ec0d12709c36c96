#pragma once

#include "report/ReportWriter.h"

#include <QString>

#include <functional>

namespace db
{
class Connection;
}

namespace report
{

// Where the rows of a report are: the table or view its caller made, and the order that keeps
// its groups together (the caller knows it: country and key, or the sequence of the groups of
// equivalents).
struct ReportSource {
    QString object;
    QString order;
};

// The rows of a grade query (country, standard, designation, key and composition number) with
// the composition text a report prints, in country and key order.
ReportSource reportOfGradeQuery(const QString& query, const QString& jazykData);

QString reportStatement(const ReportSource& source, const ReportColumns& columns,
                        const QString& jazykData);
int reportRowCount(db::Connection& connection, const ReportSource& source);

// Told the rows written so far; returns false to stop.
using ReportProgress = std::function<bool(int rowsWritten)>;

// Thrown out of writeReport when the progress asked to stop.
struct ReportCancelled {
};

// Streams the rows of the report from the server into the writer: begin, each row with the
// one after it, finish. Holds two rows at a time, whatever the size of the report. Throws
// ReportCancelled (the output is then incomplete) or db::DbError. Returns the rows written.
int writeReport(db::Connection& connection, const ReportSource& source, const ReportLayout& layout,
                const QString& jazykData, ReportWriter& writer,
                const ReportProgress& progress = {});

} // namespace report
