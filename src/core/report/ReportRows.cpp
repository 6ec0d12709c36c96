/*
 * Builds the SQL that reads a report's chosen columns from its source, counts its rows, and
 * streams them into a ReportWriter. writeReport calls begin, then row once per row with the row
 * after it, then finish. It holds back one row so that each row can be handed its successor.
 */
#include "report/ReportRows.h"

#include "db/Connection.h"

#include <optional>

namespace report
{

ReportSource reportOfGradeQuery(const QString& query, const QString& jazykData)
{
    // Wraps the grade query as the derived table r, so that reportStatement can select by column
    // key. The left join keeps grades without a chstisk entry; their composition is then NULL.
    return {QStringLiteral("(SELECT q.zeme,q.norma,q.znacka,q.key_int,chstisk.%1poznamka AS "
                           "%1poznamka FROM (%2) q LEFT JOIN chstisk ON "
                           "q.cislo_int=chstisk.cislo_int) r")
                .arg(jazykData, query),
            QStringLiteral("zeme,key_int")};
}

QString reportStatement(const ReportSource& source, const ReportColumns& columns,
                        const QString& jazykData)
{
    QStringList names;
    for (const ReportColumn column : columns)
        names << dataColumn(column, jazykData);
    QString statement = QStringLiteral("SELECT ") + names.join(QLatin1Char(',')) +
                        QStringLiteral(" FROM ") + source.object;
    if (!source.order.isEmpty())
        statement += QStringLiteral(" ORDER BY ") + source.order;
    return statement;
}

int reportRowCount(db::Connection& connection, const ReportSource& source)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + source.object).toInt();
}

int writeReport(db::Connection& connection, const ReportSource& source, const ReportLayout& layout,
                const QString& jazykData, ReportWriter& writer, const ReportProgress& progress)
{
    writer.begin(layout);
    std::optional<ReportRow> held;
    int written = 0;
    // Hands the held row to the writer with its successor and counts it. A false from progress
    // throws only after that row has been written.
    const auto pass = [&](const ReportRow* next) {
        writer.row(*held, next);
        ++written;
        if (progress && !progress(written))
            throw ReportCancelled();
    };
    if (!layout.columns.empty()) {
        connection.forEachRow(reportStatement(source, layout.columns, jazykData),
                              [&](const db::Connection::Row& values) {
                                  ReportRow row{values};
                                  if (held)
                                      pass(&row);
                                  held = std::move(row);
                              });
    }
    // The last row goes out with no successor. With no columns or no rows nothing is passed, yet
    // begin and finish still run.
    if (held)
        pass(nullptr);
    writer.finish();
    return written;
}

} // namespace report
