/*
 * Writes and reads the month texts of AktualHotovo.Provedeno and answers, by reading every row,
 * which month was applied last and whether a given month was applied.
 */
#include "data/PerformedUpdates.h"

#include "db/Connection.h"

#include <QRegularExpression>

namespace data
{

QString performedUpdateText(int year, int month)
{
    return QStringLiteral("%1-%2")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'));
}

QDate performedUpdateMonth(const QString& text)
{
    // Any one non-digit may separate year and month, so "2025-9" and "2025/09" both match; a month
    // such as 13 still matches but gives an invalid date.
    static const QRegularExpression form(QStringLiteral("^(\\d{4})\\D(\\d{1,2})$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), 1);
}

QDate newestPerformedUpdate(db::Connection& connection)
{
    // A few rows a year: read them all rather than trust the text order.
    QDate newest;
    for (const auto& row : connection.rows(QStringLiteral("SELECT Provedeno FROM AktualHotovo"))) {
        const QDate month = performedUpdateMonth(row.front().toString());
        if (month.isValid() && (!newest.isValid() || month > newest))
            newest = month;
    }
    return newest;
}

bool updatePerformed(db::Connection& connection, int year, int month)
{
    for (const auto& row : connection.rows(QStringLiteral("SELECT Provedeno FROM AktualHotovo"))) {
        // Compared as dates, so a row "2025-9" counts for year 2025, month 9 although
        // performedUpdateText writes "2025-09".
        if (performedUpdateMonth(row.front().toString()) == QDate(year, month, 1))
            return true;
    }
    return false;
}

} // namespace data
