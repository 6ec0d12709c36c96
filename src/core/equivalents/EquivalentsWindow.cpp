/*
 * Runs an equivalents window: the sources table is filled from another window's marks or from the
 * window's countries and opened as the grid, and a search run (Ekviv) reads the marked source
 * grades, fills the found table by similarity or by composition and opens it as a second result
 * set held in m_found. The found set, the accuracy grade, the searched grade and its confirmed
 * entry stay between calls, so showGrade, firstFoundRowOf, explainFoundRow and handOverToReport
 * read what the last successful search left. A failed or empty search drops the found and print
 * tables, and closing drops all three tables.
 */
#include "equivalents/EquivalentsWindow.h"

#include "app/TextTable.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "equivalents/CompositionFill.h"
#include "equivalents/SimilarityFill.h"
#include "equivalents/ToleranceCondition.h"
#include "results/ResultStatement.h"
#include "results/RowHandOverButtons.h"
#include "results/RowLocator.h"

#include <stdexcept>

namespace equivalents
{

app::WindowKind windowKindOf(EquivalentsWindow::Kind kind)
{
    // Only Similarity maps to the similarity window kind; Composition maps to the composition one.
    return kind == EquivalentsWindow::Kind::Similarity ? app::WindowKind::EquivalentsBySimilarity
                                                       : app::WindowKind::EquivalentsByComposition;
}

// The tables take the window number CisSoub() from the base once it is built; the context is read
// through this->context() because the parameter has been moved into the base.
EquivalentsWindow::EquivalentsWindow(results::WindowContext context, Kind kind,
                                     results::GradeTableCountries countries, QObject* parent)
    : WorkingTableWindow(std::move(context), windowKindOf(kind), std::move(countries),
                         AllRowsComposition::NotOffered, parent),
      m_kind(kind), m_tables(this->context().workstation, CisSoub())
{
    setDisplayMode(results::DisplayMode::Basic);
}

EquivalentsWindow::~EquivalentsWindow()
{
    // Called in the destructor, so virtual calls made during unloading reach this class's
    // overrides, not those of any subclass.
    unload();
}

EquivalentsWindow::Outcome EquivalentsWindow::openFromMarks(const results::HandOver& marks)
{
    try {
        // The sources table is made before the kind is checked, so a refused composition window
        // has to drop it again.
        createSourcesFromMarks(connection(), m_tables, context().jazykData, marks);
        if (m_kind == Kind::Composition) {
            const auto rows =
                connection().rows(QStringLiteral("SELECT cislo_int FROM ") + m_tables.sources() +
                                  QStringLiteral(" ORDER BY zeme,key_int"));
            // Exactly one source grade whose number is at or below LastNumberWithoutComposition
            // leaves nothing to search by; with two or more grades the check is left to fill,
            // which uses only the first.
            if (rows.size() == 1 &&
                rows.front()[0].toInt() <= SourceGrade::LastNumberWithoutComposition) {
                connection().execute(
                    connection().dialect().dropObjectCascade(false, m_tables.sources()));
                return Outcome::NoComposition;
            }
        }
    } catch (const db::DbError& error) {
        reportFailure(error);
        return Outcome::Failed;
    }
    // The grid opens only after the sources table is complete; a failed open gives Failed.
    if (!open(results::statementOfTable(m_tables.sources())))
        return Outcome::Failed;
    // The result buttons stay hidden until a search finds grades.
    showResultButtons(false);
    if (m_kind == Kind::Similarity)
        OzVse();
    return Outcome::Found;
}

bool EquivalentsWindow::openForCountries()
{
    try {
        createSourcesOfCountries(connection(), m_tables, context().jazykData, countries().codes());
    } catch (const db::DbError& error) {
        reportFailure(error);
        return false;
    }
    const bool opened = open(results::statementOfTable(m_tables.sources()));
    // The result buttons are hidden whether or not the open succeeded.
    showResultButtons(false);
    return opened;
}

EquivalentsWindow::Outcome EquivalentsWindow::Ekviv(const QStringList& countryCodes,
                                                    const CompositionConfirmer& confirm)
{
    // A run is refused while Pracuji() is true or before the grid has rows; the progress values
    // step the caller's progress display, and 0 ends it.
    if (Pracuji() || !rows())
        return Outcome::Failed;
    emit progress(3);
    // The countries are kept before the search, so searchedCountryText shows them even when the
    // search fails.
    m_searchedCountries = countryCodes;
    emit conditionsChanged();
    // With nothing marked, the current row is marked for this run only and unmarked again after
    // the search, whatever its outcome.
    if (markedCount() == 0)
        markForSearch();
    emit progress(4);
    Outcome outcome = Outcome::Failed;
    int found = 0;
    try {
        const std::vector<SourceGrade> sources =
            markedSources(connection(), m_tables, context().workstation, CisSoub());
        emit progress(5);
        outcome = fill(sources, countryCodes, confirm, found);
    } catch (const db::DbError& error) {
        reportFailure(error);
        outcome = Outcome::Failed;
    }
    // Placed after the try so that a caught server failure still removes the temporary mark.
    unmarkAfterSearch();
    emit progress(6);
    // A Found with zero rows, for example a similarity fill that added nothing, becomes
    // NothingFound and so has its tables dropped below.
    if (outcome == Outcome::Found && found == 0)
        outcome = Outcome::NothingFound;
    if (outcome == Outcome::Found) {
        // Each successful search starts at the widest accuracy grade; the similarity statement
        // ignores the grade.
        m_grade = WidestGrade;
        emit progress(8);
        try {
            m_found = connection().openResult(foundStatement(m_grade));
            m_tables.indexPrintTable(connection());
        } catch (const db::DbError& error) {
            reportFailure(error);
            outcome = Outcome::Failed;
        }
    }
    // Cancelled and NoComposition come from fill before it resets m_found or creates any table, so
    // the result of the previous search stays shown and its tables are kept.
    if (outcome != Outcome::Found && outcome != Outcome::Cancelled &&
        outcome != Outcome::NoComposition) {
        m_found.reset();
        m_tables.dropResults(connection());
    }
    // The result buttons follow whether a found set is held, including one kept from an earlier
    // search.
    showResultButtons(m_found != nullptr);
    emit foundChanged();
    emit progress(0);
    return outcome;
}

// found is an out-parameter: the similarity kind counts the rows of the found table, and the
// composition kind takes the count that FillEquivalentsByComposition returns.
EquivalentsWindow::Outcome EquivalentsWindow::fill(const std::vector<SourceGrade>& sources,
                                                   const QStringList& countryCodes,
                                                   const CompositionConfirmer& confirm, int& found)
{
    if (sources.empty())
        return Outcome::NothingFound;
    if (m_kind == Kind::Similarity) {
        // The open result set is released before its table is made anew.
        m_found.reset();
        m_tables.createSimilarityTable(connection(), context().jazykData);
        m_tables.createPrintTable(connection(), context().jazykData);
        FillEquivalentsBySimilarity(connection(), m_tables, sources, countryCodes,
                                    context().jazykData, app::txt(415));
        // The index is built after the fill, not before it.
        m_tables.indexFoundTable(connection());
        found =
            connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + m_tables.found()).toInt();
        return Outcome::Found;
    }
    // The composition kind searches only the first marked source grade; any others are ignored.
    const SourceGrade& source = sources.front();
    if (!source.hasComposition())
        return Outcome::NoComposition;
    const StoredComposition stored =
        readComposition(connection(), databaseKind(), source.cislo_int);
    const std::optional<CompositionEntry> entry =
        confirm ? confirm(source, stored) : std::optional(entryOf(stored, databaseKind()));
    if (!entry || entry->isEmpty())
        return Outcome::Cancelled;
    m_found.reset();
    m_tables.createPrintTable(connection(), context().jazykData);
    found = FillEquivalentsByComposition(
        connection(), m_tables,
        {source, &*entry, databaseKind(), stored.stupLeg, countryCodes, context().jazykData});
    // The searched grade and its entry are replaced only on success; explainFoundRow and the
    // report's compositionSource read them.
    m_searched = source;
    m_entry = entry;
    return Outcome::Found;
}

// Similarity rows are ordered by source key; composition rows are filtered by accuracy and grouped
// by ki_pz, so grade 3 keeps the rows whose sp is 3 or less.
QString EquivalentsWindow::foundStatement(int grade) const
{
    if (m_kind == Kind::Similarity)
        return QStringLiteral("SELECT * FROM ") + m_tables.found() +
               QStringLiteral(" ORDER BY klic,zeme,key_int");
    return QStringLiteral("SELECT * FROM %1 WHERE sp<=%2 ORDER BY ki_pz,zeme,key_int")
        .arg(m_tables.found())
        .arg(grade);
}

bool EquivalentsWindow::showGrade(int grade)
{
    // Only a composition window that holds found grades can change the accuracy grade.
    if (!m_found || m_kind != Kind::Composition)
        return false;
    try {
        // The new set is opened into a local, so an empty or failing query leaves m_found and
        // m_grade unchanged.
        auto rows = connection().openResult(foundStatement(grade));
        if (rows->isEmpty())
            return false;
        m_found = std::move(rows);
    } catch (const db::DbError& error) {
        reportFailure(error);
        return false;
    }
    m_grade = grade;
    emit foundChanged();
    return true;
}

// A linear scan in the order of foundStatement; the first row whose ki_pz equals the key is
// returned.
int EquivalentsWindow::firstFoundRowOf(qint64 sourceKey)
{
    if (!m_found)
        return -1;
    const int column = m_found->columnIndex(QStringLiteral("ki_pz"));
    for (int row = 0; m_found->hasRow(row); ++row) {
        if (m_found->value(row, column).toLongLong() == sourceKey)
            return row;
    }
    return -1;
}

void EquivalentsWindow::goToSource(qint64 sourceKey)
{
    // Nothing happens when the current source row already has that key.
    if (!rows() || currentValue(QStringLiteral("key_int")).toLongLong() == sourceKey)
        return;
    const int row = results::rowOfKeyFrom(*rows(), sourceKey);
    // An unknown key leaves the current row unchanged.
    if (row >= 0)
        setCurrentRow(row);
}

StoredComposition EquivalentsWindow::foundComposition(int row)
{
    // An empty composition is returned for a missing row, for the similarity kind, and on a server
    // failure, which is swallowed and not reported.
    if (!m_found || !m_found->hasRow(row) || m_kind != Kind::Composition)
        return {};
    try {
        return readComposition(connection(), databaseKind(),
                               m_found->value(row, QStringLiteral("cislo_int")).toInt());
    } catch (const db::DbError&) {
        return {};
    }
}

std::optional<Explanation> EquivalentsWindow::explainFoundRow(int row)
{
    // m_entry is set only by a successful composition search, so a similarity window always gets
    // nullopt.
    if (!m_entry)
        return std::nullopt;
    const StoredComposition stored = foundComposition(row);
    if (!stored.found)
        return std::nullopt;
    return explainEquivalent(*m_entry, stored);
}

QString EquivalentsWindow::searchedCountryText() const
{
    // Empty only before the first Ekviv; an empty list means all countries.
    if (!m_searchedCountries)
        return {};
    QString text = app::txt(373) + QStringLiteral(" : ");
    if (m_searchedCountries->isEmpty())
        return text + app::txt(145) + QStringLiteral(" OR ");
    // Each code is quoted and followed by " OR ", so codes A and B give the label, " : ", then
    // "'A' OR 'B' OR ".
    for (const QString& code : *m_searchedCountries)
        text += QLatin1Char('\'') + code + QStringLiteral("' OR ");
    return text;
}

void EquivalentsWindow::markForSearch()
{
    // Without a current row nothing is marked, and m_temporaryMark stays -1, so unmarkAfterSearch
    // does nothing.
    const int row = currentRow();
    if (row < 0)
        return;
    // Oznac_Jeden acts on the current row, which is restored afterwards and remembered so that
    // unmarkAfterSearch can call it again on the same row.
    Oznac_Jeden();
    setCurrentRow(row);
    m_temporaryMark = row;
}

void EquivalentsWindow::unmarkAfterSearch()
{
    if (m_temporaryMark < 0)
        return;
    const int current = currentRow();
    // The user's current row is restored after the temporary mark is undone.
    setCurrentRow(m_temporaryMark);
    Oznac_Jeden();
    setCurrentRow(current);
    m_temporaryMark = -1;
}

void EquivalentsWindow::showResultButtons(bool shown)
{
    // The three items are shown or hidden together; only tlbZob is also enabled or disabled.
    for (const char* key : {"tlbTiskSes", "tlbZob", "sep10"})
        toolbarState().setVisible(QLatin1String(key), shown);
    toolbarState().setEnabled(QStringLiteral("tlbZob"), shown);
    emit toolbarChanged();
}

results::PrintHandOver EquivalentsWindow::handOverToReport(bool)
{
    // The fields are in declaration order: language prefix, kind, compositionSource (0 until set
    // below), grade; markedOnly is unused because the report takes the groups shown.
    PrintGroups groups{context().jazykData, m_kind == Kind::Composition, 0, m_grade};
    if (m_searched)
        groups.compositionSource = m_searched->key_int;
    // The print table is rebuilt on every hand-over, so the report follows the accuracy grade
    // shown at that moment.
    m_tables.fillPrintTable(connection(), groups);
    return {m_tables.print(), EquivalentTables::printOrder()};
}

QStringList EquivalentsWindow::hiddenButtons() const
{
    return {QStringLiteral("tlbOzVse"),   QStringLiteral("tlbOdVse"),  QStringLiteral("tlbSetr"),
            QStringLiteral("tlbZaklTab"), QStringLiteral("tlbOprava"), QStringLiteral("sep16"),
            QStringLiteral("tlbEkvZP"),   QStringLiteral("tlbEkvChS"), QStringLiteral("tlbKon")};
}

void EquivalentsWindow::updateRowButtons()
{
    results::updateHandOverButtons(*this, toolbarState(), databaseKind(), true);
    // After the common hand-over buttons are updated, these three are disabled again for this
    // window.
    for (const char* key : {"tlbZaklTab", "tlbEkvZP", "tlbEkvChS"})
        toolbarState().setEnabled(QLatin1String(key), false);
}

void EquivalentsWindow::dropWorkingTables()
{
    // The result set is released before the tables it reads are dropped.
    m_found.reset();
    m_tables.dropResults(connection());
    try {
        // The sources table is dropped in its own try, so its failure cannot stop the window from
        // closing.
        connection().execute(connection().dialect().dropObjectCascade(false, m_tables.sources()));
    } catch (const db::DbError&) {
        // A leftover goes at the next login.
    }
}

} // namespace equivalents
