/*
 * Checks a measured heat analysis against the composition limits of the grades. candidateQuery
 * builds one SQL statement that keeps the grades with few enough broken limits. checkGrades checks
 * each element of those rows again with checkElement and sorts the grades by their smallest
 * margin. RunAnalysisCheck replaces a table with the sorted grades plus two result columns, and
 * compositionRanges reads one composition's limits on their own.
 */
#include "analysis/AnalysisCheck.h"

#include "analysis/HeatAnalysis.h"
#include "data/GradeQueries.h"
#include "db/Connection.h"
#include "db/Dialect.h"

#include <algorithm>
#include <cmath>

namespace analysis
{
namespace
{

// The element name is inserted into the SQL as it stands, as a column of the alias o.
QString minColumn(const QString& element)
{
    return QStringLiteral("o.") + element + QStringLiteral("_min");
}

QString maxColumn(const QString& element)
{
    return QStringLiteral("o.") + element + QStringLiteral("_max");
}

// 1 when the grade states a limit the measured value breaks (a limit of 0 is not given, and a
// missing composition record gives NULL, which breaks nothing).
QString failureTerm(const Measurement& m)
{
    // With a minimum of 0.3, a maximum of 0.4 and a measured 0.45: 0.3 > 0.45 is false, but 0.4 ≠
    // 0 and 0.4 < 0.45, so the term is 1. A maximum of 0 is skipped, and a minimum of 0 breaks
    // nothing for non-negative values.
    return QStringLiteral("CASE WHEN %1>%3 OR (%2<>0 AND %2<%3) THEN 1 ELSE 0 END")
        .arg(minColumn(m.element), maxColumn(m.element), m.sqlNumber);
}

QString statedTerm(const Measurement& m)
{
    // True when the grade gives either limit for the element; a grade with no stated limit for any
    // measured element is left out.
    return QStringLiteral("%1<>0 OR %2<>0").arg(minColumn(m.element), maxColumn(m.element));
}

// NULL reads as 0, which the checks treat as a limit that is not given, just as the SQL does.
double limitOf(const QVariant& value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

} // namespace

// The order matters: key() and column() find values by their position here, and checkGrades takes
// the first size() values of each row as these columns.
const QStringList& gradeColumns()
{
    static const QStringList columns = {
        QStringLiteral("zeme"),   QStringLiteral("norma"),     QStringLiteral("norma_hl"),
        QStringLiteral("znacka"), QStringLiteral("znac"),      QStringLiteral("wer"),
        QStringLiteral("mat"),    QStringLiteral("cislo_int"), QStringLiteral("key_int")};
    return columns;
}

qint64 CheckedGrade::key() const
{
    return columns.at(static_cast<size_t>(gradeColumns().indexOf(QStringLiteral("key_int"))))
        .toLongLong();
}

QString CheckedGrade::column(const QString& name) const
{
    const qsizetype at = gradeColumns().indexOf(name);
    // An unknown column name gives an empty string instead of throwing.
    return at < 0 ? QString() : columns.at(static_cast<size_t>(at)).toString();
}

QString candidateQuery(const HeatAnalysis& analysis, const QStringList& countryCodes,
                       NearMisses nearMisses)
{
    QStringList select, failures, stated;
    for (const QString& column : gradeColumns())
        select << QStringLiteral("vse.") + column;
    for (const Measurement& m : analysis.measurements()) {
        select << minColumn(m.element) << maxColumn(m.element);
        failures << failureTerm(m);
        stated << statedTerm(m);
    }
    // Without measurements there is nothing to compare, so the empty statement makes checkGrades
    // return no grades.
    if (failures.isEmpty())
        return {};
    // The failure terms are summed: with NearMisses::Listed a grade breaking exactly one limit is
    // kept and one breaking two is dropped; otherwise only grades breaking none are kept.
    QString statement =
        QStringLiteral("SELECT %1 FROM vse JOIN ocvse_ch o ON o.cislo_int=vse.cislo_int "
                       "WHERE (%2) AND (%3)<=%4")
            .arg(select.join(QLatin1Char(',')), stated.join(QStringLiteral(" OR ")),
                 failures.join(QLatin1Char('+')),
                 QString::number(nearMisses == NearMisses::Listed ? 1 : 0));
    if (!countryCodes.isEmpty())
        statement +=
            QStringLiteral(" AND (") + data::countryCondition(countryCodes) + QLatin1Char(')');
    return statement;
}

std::vector<CheckedGrade> checkGrades(db::Connection& connection, const HeatAnalysis& analysis,
                                      const QStringList& countryCodes, NearMisses nearMisses)
{
    std::vector<CheckedGrade> grades;
    const QString statement = candidateQuery(analysis, countryCodes, nearMisses);
    if (statement.isEmpty())
        return grades;
    // Each row holds the grade columns first, then a minimum and maximum per measurement, in the
    // order candidateQuery selected them.
    const std::vector<Measurement> measured = analysis.measurements();
    const size_t own = static_cast<size_t>(gradeColumns().size());
    connection.forEachRow(statement, [&](const db::Connection::Row& row) {
        std::vector<ElementCheck> checks;
        for (size_t i = 0; i < measured.size(); ++i) {
            // With 9 grade columns, measurement 1 reads its minimum at position 11 and its maximum
            // at 12.
            const ElementRange range{limitOf(row.at(own + 2 * i)),
                                     limitOf(row.at(own + 2 * i + 1))};
            checks.push_back(checkElement(measured[i].element, range, measured[i].value));
        }
        // Only the grade's own columns are kept; the limit columns are consumed by the checks.
        CheckedGrade grade{std::vector<QVariant>(row.begin(), row.begin() + own), fitOf(checks)};
        grades.push_back(std::move(grade));
    });
    // The largest smallest margin comes first, and a grade without a margin counts as 0. Ties are
    // broken by zeme and then by key, so the order is the same on every run.
    std::sort(grades.begin(), grades.end(), [](const CheckedGrade& a, const CheckedGrade& b) {
        const double ma = a.fit.smallestMargin.value_or(0);
        const double mb = b.fit.smallestMargin.value_or(0);
        if (ma != mb)
            return ma > mb;
        const QString za = a.column(QStringLiteral("zeme"));
        const QString zb = b.column(QStringLiteral("zeme"));
        if (za != zb)
            return za < zb;
        return a.key() < b.key();
    });
    return grades;
}

double shownMargin(double margin)
{
    // Rounds to one decimal, halves away from zero: 0.25 becomes 0.3 and -0.25 becomes -0.3.
    return std::round(margin * 10) / 10;
}

// Computes the whole result first, then replaces the table, so a failing check leaves the old
// table in place. Returns the number of rows written.
int RunAnalysisCheck(db::Connection& connection, const QString& table, const HeatAnalysis& analysis,
                     const QStringList& countryCodes, NearMisses nearMisses)
{
    const std::vector<CheckedGrade> grades =
        checkGrades(connection, analysis, countryCodes, nearMisses);
    const db::Dialect& dialect = connection.dialect();
    // The old table is dropped first so that creating it again cannot fail on an existing name.
    connection.execute(dialect.dropObjectCascade(false, table));
    // The grade columns keep the types of the grades; the check adds its own two.
    connection.execute(dialect.createTableAs(
        table, QStringLiteral("SELECT %1,CAST(NULL AS %2) AS rezerva,CAST(NULL AS VARCHAR(8)) "
                              "AS prvek FROM vse WHERE 1=0")
                   .arg(gradeColumns().join(QLatin1Char(',')), dialect.realType())));
    QStringList columns = gradeColumns();
    columns << QStringLiteral("rezerva") << QStringLiteral("prvek");
    size_t next = 0;
    // The callback fills one row per call in the order of columns and returns false once every
    // grade is written.
    connection.bulkInsert(table, columns, [&](db::Connection::Row& row) {
        if (next == grades.size())
            return false;
        const CheckedGrade& grade = grades[next++];
        row = grade.columns;
        // NULL when the fit has no margin; otherwise the rounded margin that is shown.
        row.push_back(grade.fit.smallestMargin ? QVariant(shownMargin(*grade.fit.smallestMargin))
                                               : QVariant());
        row.push_back(grade.fit.failingElement.isEmpty() ? QVariant()
                                                         : QVariant(grade.fit.failingElement));
        return true;
    });
    return static_cast<int>(grades.size());
}

// Returns one range per element, in the order given, from the single composition record.
std::vector<ElementRange> compositionRanges(db::Connection& connection, const QStringList& elements,
                                            qint64 composition)
{
    QStringList columns;
    for (const QString& e : elements)
        columns << e + QStringLiteral("_min") << e + QStringLiteral("_max");
    const auto rows = connection.rows(QStringLiteral("SELECT %1 FROM ocvse_ch WHERE cislo_int=?")
                                          .arg(columns.join(QLatin1Char(','))),
                                      {composition});
    std::vector<ElementRange> ranges(static_cast<size_t>(elements.size()));
    // Without a record every range stays default-constructed instead of being read.
    if (rows.empty())
        return ranges;
    // Limits are read in pairs, minimum then maximum; NULL becomes 0, as in checkGrades.
    for (size_t i = 0; i < ranges.size(); ++i)
        ranges[i] = {limitOf(rows.front().at(2 * i)), limitOf(rows.front().at(2 * i + 1))};
    return ranges;
}

} // namespace analysis
