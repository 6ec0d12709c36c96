/*
 * Runs the search of one search window against its own working table and composition view, both
 * named once in the constructor from the workstation and the window number. criterion picks the
 * designation or the standard condition by mode. run drops the old objects, fills the working
 * table with a create-table-as query, counts the rows and only then creates the composition view
 * over them. m_hasResult becomes true only after both objects exist, and criterionEdited reports
 * it and clears it.
 */
#include "search/GradeSearch.h"

#include "app/TextTable.h"
#include "data/GradeQueries.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/ResultStatement.h"

namespace search
{

// The two object names share the workstation and the window number and differ only by their
// prefix.
GradeSearch::GradeSearch(db::Connection& connection, SearchMode mode, const QString& workstation,
                         int window, QString jazykData)
    : m_connection(connection), m_mode(mode), m_jazykData(std::move(jazykData)),
      m_workingTable(data::workingName(QStringLiteral("pracovni"), workstation, window)),
      m_compositionTable(data::workingName(QStringLiteral("chshled"), workstation, window))
{
}

QString GradeSearch::baseStatement() const
{
    return results::statementOfTable(m_workingTable);
}

QString GradeSearch::criterion(const SearchCriteria& criteria,
                               const QStringList& chosenCountries) const
{
    // Designation mode ignores both standard fields, and standard mode ignores the designation;
    // only the designation condition depends on the chosen countries.
    if (m_mode == SearchMode::Designation)
        return data::designationCondition(criteria.designation,
                                          data::spanishDotsAmong(chosenCountries));
    return data::standardCondition(criteria.standardKind, criteria.standardNumber);
}

bool GradeSearch::nothingTyped(const SearchCriteria& criteria) const
{
    if (m_mode == SearchMode::Designation)
        return criteria.designation.trimmed().isEmpty();
    return criteria.standardKind.trimmed().isEmpty() && criteria.standardNumber.trimmed().isEmpty();
}

int GradeSearch::run(const SearchCriteria& criteria, const QStringList& chosenCountries)
{
    const QString condition = criterion(criteria, chosenCountries);
    // The criterion is built before anything is dropped, so blank criteria leave an earlier result
    // and its tables as they were.
    if (condition.isEmpty())
        return 0;
    // Cleared before anything else is touched, so an exception thrown by any later step leaves the
    // search outside its result state.
    m_hasResult = false;
    dropTables();
    const db::Dialect& dialect = m_connection.dialect();
    m_connection.execute(dialect.createTableAs(
        m_workingTable,
        data::gradeSearchQuery(m_connection.backend(), m_jazykData,
                               data::countryCondition(chosenCountries), condition)));
    const int found =
        m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m_workingTable).toInt();
    // An empty search drops the working table again, so only a search that found grades leaves
    // objects behind.
    if (found == 0) {
        dropTables();
        return 0;
    }
    // A view, so nothing is copied before the first screen: moving through the result reads
    // one composition by its number, which the index of compositions finds.
    m_connection.execute(
        QStringLiteral("CREATE VIEW %1 AS SELECT * FROM ocvse_ch WHERE cislo_int IN (SELECT "
                       "cislo_int FROM %2 WHERE cislo_int<>0)")
            .arg(m_compositionTable, m_workingTable));
    // Set only after the view exists, so hasResult never reports a result whose composition view
    // is missing.
    m_hasResult = true;
    return found;
}

bool GradeSearch::criterionEdited()
{
    // Returns the earlier state, so only the first edit after a result reports leaving it; later
    // edits return false.
    const bool leaves = m_hasResult;
    m_hasResult = false;
    return leaves;
}

int GradeSearch::notFoundText() const
{
    return m_mode == SearchMode::Designation ? 502 : 514;
}

QString GradeSearch::inputCaption() const
{
    return m_mode == SearchMode::Designation ? app::txt(101) : app::txt(102);
}

QString GradeSearch::resultCaption(const SearchCriteria& criteria) const
{
    QStringList parts;
    if (m_mode == SearchMode::Designation) {
        parts << app::txt(235) + QStringLiteral(" = ") + criteria.designation.trimmed();
    } else {
        // Only filled standard fields are named: a kind with a blank number gives one part and no
        // comma.
        if (!criteria.standardKind.trimmed().isEmpty())
            parts << app::txt(233) + QStringLiteral(" = ") + criteria.standardKind.trimmed();
        if (!criteria.standardNumber.trimmed().isEmpty())
            parts << app::txt(234) + QStringLiteral(" = ") + criteria.standardNumber.trimmed();
    }
    return inputCaption() + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

void GradeSearch::dropTables()
{
    const db::Dialect& dialect = m_connection.dialect();
    // The compositions before the grades they are read through; an older program made a table.
    const bool table = db::Catalog(m_connection).tableExists(m_compositionTable);
    m_connection.execute(dialect.dropObjectCascade(!table, m_compositionTable));
    m_connection.execute(dialect.dropObjectCascade(false, m_workingTable));
}

} // namespace search
