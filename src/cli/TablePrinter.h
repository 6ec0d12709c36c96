#pragma once

#include "GlobalOptions.h"

#include <QStringList>
#include <QTextStream>
#include <QVariant>
#include <string>
#include <vector>

namespace db
{
class Connection;
class RowFields;
} // namespace db

namespace cli
{

// Writes rows as TSV (a header row, then one line per row; tab, line breaks, backslash and
// other control characters escaped with a backslash; NULL as an empty field) or as a JSON
// array of objects whose keys keep the column order (NULL, NaN and infinities as null). Column
// names are written in lower case, as both servers treat them.
class TablePrinter
{
public:
    TablePrinter(QTextStream& out, OutputFormat format, const QStringList& columns);
    void row(const std::vector<QVariant>& values);
    // A row as the backend holds it: TSV takes its integers and texts as they are stored.
    void row(const db::RowFields& fields);
    void finish();

private:
    void writeBytes();

    QTextStream& m_out;
    OutputFormat m_format;
    QStringList m_columns;
    bool m_first = true;
    std::string m_bytes; // TSV lines not yet written
    std::vector<QVariant> m_values;
};

// Every row of the statement's result in order, streamed from the server as it comes; returns
// how many rows there were.
qint64 printRows(db::Connection& connection, const QString& statement, QTextStream& out,
                 OutputFormat format);

} // namespace cli
