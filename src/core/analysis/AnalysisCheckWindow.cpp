/*
 * Runs a heat-analysis check into a working table named per workstation and shows its grades in a
 * result window. On each move of the current row it checks every element of that row's composition
 * against the stored analysis. check() drops the earlier table's history objects before
 * RunAnalysisCheck rebuilds the table, and replaces m_analysis only after the run succeeds.
 * refreshChecks works from m_analysis.
 */
#include "analysis/AnalysisCheckWindow.h"

#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/ResultStatement.h"
#include "results/RowHandOverButtons.h"

namespace analysis
{

AnalysisCheckWindow::AnalysisCheckWindow(results::WindowContext context,
                                         results::GradeTableCountries countries, QObject* parent)
    : WorkingTableWindow(std::move(context), Kind, std::move(countries),
                         AllRowsComposition::NotOffered, parent),
      m_table(
          data::workingName(QStringLiteral("kontrola"), this->context().workstation, CisSoub())),
      m_analysis(databaseKind())
{
    // Each move of the current row recomputes the element checks shown for that grade.
    connect(this, &CommandSet::currentRowChanged, this, &AnalysisCheckWindow::refreshChecks);
}

AnalysisCheckWindow::~AnalysisCheckWindow()
{
    unload();
}

QString AnalysisCheckWindow::baseStatement() const
{
    // Rows are sorted by rezerva from the largest down, with ties ordered by key_int.
    return results::withSortTail(results::statementOfTable(m_table),
                                 QStringLiteral("rezerva DESC,key_int"));
}

int AnalysisCheckWindow::check(const HeatAnalysis& analysis, NearMisses nearMisses)
{
    int found = 0;
    try {
        // Only a window that already shows rows has a table and history objects to drop first. A
        // failing drop throws and ends in the catch below, just like a failing run.
        if (rows()) {
            forgetShownResult();
            dropHistoryObjects(m_table, DropFailure::Thrown);
        }
        found = RunAnalysisCheck(connection(), m_table, analysis, countries().codes(), nearMisses);
    } catch (const std::exception& error) {
        reportFailure(error);
        // On failure m_analysis keeps the previous analysis.
        return SearchFailed;
    }
    // It is kept even when no grade is found, so analysis() returns the last analysis that was
    // checked.
    m_analysis = analysis;
    if (found > 0)
        open(baseStatement(), EmptyBase::Silent);
    return found;
}

void AnalysisCheckWindow::refreshChecks()
{
    m_checks.clear();
    // A current row is needed to read cislo_int. For example, a composition with no record gives
    // all-zero ranges, so every element comes out NotStated.
    if (rows() && currentRow() >= 0) {
        try {
            const qint64 composition = currentValue(QStringLiteral("cislo_int")).toLongLong();
            m_checks = checkElements(
                m_analysis,
                compositionRanges(connection(), data::elementList(databaseKind()), composition));
        } catch (const std::exception&) {
            // A composition that cannot be read shows no checks; the grid goes on.
            m_checks.clear();
        }
    }
    // This is emitted even when the checks end up empty, so a view also drops checks it showed
    // earlier.
    emit checksChanged();
}

QStringList AnalysisCheckWindow::hiddenButtons() const
{
    return {QStringLiteral("tlbOprava"), QStringLiteral("tlbNajdi")};
}

void AnalysisCheckWindow::updateRowButtons()
{
    results::updateHandOverButtons(*this, toolbarState(), databaseKind(), false);
}

QString AnalysisCheckWindow::compositionTable() const
{
    return QStringLiteral("ocvse_ch");
}

void AnalysisCheckWindow::dropWorkingTables()
{
    data::dropWindowTable(connection(), m_table);
}

} // namespace analysis
