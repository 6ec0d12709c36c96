/*
 * Runs the command set of a result window: it opens the base table, loads each result, steps
 * through the filter history, makes filter views, sorts, keeps the counters and the toolbar in
 * step, and unloads. Most commands share one path. They note the key and country of the current
 * row, change the TableHistory, then call showCurrentSlot or LoadTable. applyLoadedRows swaps in
 * the new rows, refreshes the buttons and emits the signals, and goToKey puts the cursor back on
 * the same record. m_tag, m_history, m_rows, m_baseRows, m_markedCount and m_toolbar are shared by
 * every command, and Busy makes a command that arrives while another runs return at once. open
 * must run first, because it sets m_marks and m_base, and unload acts only once.
 */
#include "results/CommandSet.h"

#include "app/TextTable.h"
#include "data/FilterDescriptionFiles.h"
#include "data/MarksFile.h"
#include "data/SearchKeys.h"
#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/ResultStatement.h"
#include "results/RowLocator.h"

#include "results/WindowNumbers.h"
#include <QRegularExpression>

#include <QDir>

namespace results
{

// Maps each display mode to the key of its toolbar button; setDisplayMode disables the button of
// the mode in force. A value outside the enum gives an empty key.
QString displayModeKey(DisplayMode mode)
{
    switch (mode) {
    case DisplayMode::Basic:
        return QStringLiteral("tlbZakl");
    case DisplayMode::CompositionOfCurrent:
        return QStringLiteral("tlbNorm");
    case DisplayMode::CompositionOfAll:
        return QStringLiteral("tlbChSloz");
    }
    return {};
}

// The window number taken here names the marks file and the history views; unload gives it back.
CommandSet::CommandSet(WindowContext context, QObject* parent)
    : QObject(parent), m_context(std::move(context)), m_window(takeWindowNumber()),
      m_history(m_context.maxView)
{
}

CommandSet::~CommandSet()
{
    // A window that already unloaded itself is not unloaded again, because unload checks
    // m_unloaded.
    unload();
}

bool CommandSet::open(const QString& baseStatement, EmptyBase empty)
{
    // One marks file per window number, for example "ozn3.bin" in the temp folder for window 3.
    m_marks = std::make_unique<data::MarksFile>(
        QDir(m_context.tempFolder).filePath(QStringLiteral("ozn%1.bin").arg(m_window)));
    m_base = tableOfStatement(baseStatement);
    // A window that makes its base table anew (a new search) opens it again: nothing read
    // from the old one is shown.
    m_baseRows.reset();
    m_history.reset(baseStatement);
    // With m_tag already equal to the statement being loaded, applyLoadedRows does not keep the
    // old rows as base rows.
    m_tag = baseStatement;
    // The new table is in its ascending order, so the sort offers descending again.
    m_sort = SortDirection();
    for (const QString& key : hiddenButtons())
        m_toolbar.setVisible(key, false);
    // The find-next button stays hidden until find mode with m_bVyhl shows it again in
    // refreshButtons.
    m_toolbar.setVisible(QStringLiteral("tlbVD"), false);
    // Each hand-over button is enabled only when an opener is set for its target.
    for (const auto target :
         {HandOverTarget::EquivalentsBySimilarity, HandOverTarget::EquivalentsByComposition,
          HandOverTarget::MechanicalProperties})
        m_toolbar.setEnabled(
            target == HandOverTarget::EquivalentsBySimilarity    ? QStringLiteral("tlbEkvZP")
            : target == HandOverTarget::EquivalentsByComposition ? QStringLiteral("tlbEkvChS")
                                                                 : QStringLiteral("tlbMV"),
            offersHandOver(target));
    // Every table shown can be handed over to a report, of all its rows or of the marked ones.
    m_toolbar.setEnabled(QStringLiteral("tlbTiskSes"), true);
    // Reapplies the current mode so that its button is disabled and listeners hear the mode.
    setDisplayMode(m_mode);
    const Busy busy(*this);
    // The caller's EmptyBase applies only to this first load; afterwards every empty base result
    // reports text 501.
    m_emptyBase = empty;
    const bool loaded = LoadTable(baseStatement);
    m_emptyBase = EmptyBase::Said;
    return loaded;
}

void CommandSet::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Each step stands alone: failed mark clearing is swallowed and history drops ignore failures,
    // so the window number is always released at the end.
    m_found.close();
    m_rows.reset();
    m_baseRows.reset();
    if (m_marks)
        m_marks->remove();
    data::removeFilterDescriptions(m_context.tempFolder, m_context.workstation, m_window);
    // Marks and history views exist only once a base table is known and a connection is present.
    if (m_context.connection && !m_base.isEmpty()) {
        try {
            data::clearWindowMarks(connection(), {m_context.workstation, m_window, m_base});
        } catch (const std::exception&) {
        }
        dropHistoryObjects(m_base, DropFailure::Ignored);
    }
    if (m_context.connection)
        dropOwnObjects();
    releaseWindowNumber(m_window);
}

void CommandSet::dropHistoryObjects(const QString& table, DropFailure onFailure)
{
    const db::Dialect& dialect = connection().dialect();
    QStringList drops;
    // Counts down from MaxView to slot 1, then adds the marked copy; with MaxView 10 that makes 11
    // statements.
    for (int slot = m_history.MaxView(); slot >= 1; --slot)
        drops << dialect.dropObjectCascade(true, data::historyViewName(table, slot));
    drops << dialect.dropObjectCascade(false, data::markedTableName(table));
    for (const QString& drop : drops) {
        // Ignored sends each drop through tryStatement, so later drops still run; Thrown lets the
        // first failure propagate and skips the rest.
        if (onFailure == DropFailure::Ignored)
            tryStatement(drop);
        else
            connection().execute(drop);
    }
}

void CommandSet::tryStatement(const QString& statement)
{
    try {
        connection().execute(statement);
    } catch (const std::exception&) {
    }
}

void CommandSet::reportFailure(const std::exception& error)
{
    // A DbError carries the server's text and its kind; any other exception is reported as Other,
    // with its what() text read as local 8-bit.
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error))
        emit databaseFailed(dbError->serverMessage(), dbError->kind());
    else
        emit databaseFailed(QString::fromLocal8Bit(error.what()), db::ErrorKind::Other);
}

QString CommandSet::tableShown() const
{
    // Derived from m_tag, so a statement with a sort tail still yields its table.
    return tableOfStatement(m_tag);
}

QString CommandSet::baseName() const
{
    return data::tableNameOf(m_base);
}

QString CommandSet::historyViewOf(int slot) const
{
    return data::historyViewName(m_base, slot);
}

data::MarkScope CommandSet::markScope() const
{
    // Marks are scoped to the table shown, not to the base table.
    return {m_context.workstation, m_window, tableShown()};
}

int CommandSet::rowCount() const
{
    return m_rows ? m_rows->rowCount() : 0;
}

QVariant CommandSet::valueAt(int row, const QString& column) const
{
    if (!m_rows)
        return {};
    // A failed read gives an invalid value, the same as NULL, instead of throwing to the grid.
    try {
        return m_rows->value(row, column);
    } catch (const std::exception&) {
        return {};
    }
}

QVariant CommandSet::currentValue(const QString& column) const
{
    return valueAt(m_currentRow, column);
}

void CommandSet::setCurrentRow(int row)
{
    int bounded = -1;
    // Clamps the row: with no rows or none read, -1; at or below 0, row 0; past the end, the last
    // row. With 120 rows, 500 becomes 119.
    if (m_rows && !m_rows->isEmpty())
        bounded = row <= 0 ? 0 : (m_rows->hasRow(row) ? row : m_rows->rowCount() - 1);
    // Runs before the check of the row, since reading rows may have made more of them known.
    followRowCount();
    if (bounded == m_currentRow)
        return;
    m_currentRow = bounded;
    updateRowButtons();
    emit currentRowChanged(m_currentRow);
    emit toolbarChanged();
}

bool CommandSet::isMarked(qint64 key) const
{
    // Only keys 1…INT_MAX can be marked, because the marks file takes int keys.
    return m_marks && key > 0 && key <= INT_MAX && m_marks->isMarked(static_cast<int>(key));
}

// "…" until a large result has counted its rows.
QString CommandSet::rowCountText() const
{
    if (m_rows && !m_rows->countKnown())
        return QStringLiteral("\u2026");
    return QString::number(rowCount());
}

QString CommandSet::recordCounterText(bool compact) const
{
    const QString separator = compact ? QStringLiteral("/") : QStringLiteral(" / ");
    // The row shown is m_currentRow + 1, so an empty table reads "… : 0 / 0".
    return app::txt(246) + QStringLiteral(" : ") + QString::number(m_currentRow + 1) + separator +
           rowCountText();
}

QString CommandSet::markedCounterText(bool compact) const
{
    const QString separator = compact ? QStringLiteral("/") : QStringLiteral(" / ");
    return app::txt(247) + QStringLiteral(" : ") + QString::number(m_markedCount) + separator +
           rowCountText();
}

std::unique_ptr<db::ResultSet> CommandSet::openRows(const QString& statement)
{
    // The base table does not change while the window lives: its rows read before are read
    // again only after a new sort.
    if (m_baseRows && statement == m_baseStatement)
        return std::move(m_baseRows);
    return connection().openResult(statement, 256);
}

bool CommandSet::LoadTable(const QString& statement)
{
    emit progress(6);
    try {
        std::unique_ptr<db::ResultSet> rows = openRows(statement);
        // An empty result of any statement other than the base one falls back to the base table.
        if (rows->isEmpty() && statement != m_history.ViewSql(0)) {
            // An empty step shows the base table again; the history stays.
            emit notice(501);
            rows.reset();
            m_history.showBase();
            // Releases the marked-rows button, because the base table is shown in full.
            m_toolbar.setDown(QStringLiteral("tlbZobOzn"), false);
            const QString base = m_history.ViewSql(0);
            // Counts the marks again for the base table, because the failed step may have been
            // counted for another table.
            m_markedCount = countMarkedIn(tableOfStatement(base));
            applyLoadedRows(openRows(base), base);
            // True even though the statement asked for is not the one shown.
            return true;
        }
        // open passes Silent when the window has already explained the empty base, so 501 is not
        // said twice.
        if (rows->isEmpty() && m_emptyBase == EmptyBase::Said)
            emit notice(501); // the base table itself is empty: shown once, empty
        applyLoadedRows(std::move(rows), statement);
        return true;
    } catch (const std::exception& error) {
        reportFailure(error);
        return false;
    }
}

void CommandSet::applyLoadedRows(std::unique_ptr<db::ResultSet> rows, const QString& statement)
{
    // Leaving the base table keeps its rows for the way back; they hold no more than a few
    // blocks in memory.
    if (m_rows && m_tag == m_history.ViewSql(0) && statement != m_tag) {
        m_baseRows = std::move(m_rows);
        m_baseStatement = m_tag;
    } else if (statement == m_history.ViewSql(0) || m_baseStatement != m_history.ViewSql(0)) {
        m_baseRows.reset();
    }
    m_rows = std::move(rows);
    m_tag = statement;
    m_currentRow = m_rows->isEmpty() ? -1 : 0;
    // The baseline for followRowCount, which reacts only to growth beyond it.
    m_rowsAnnounced = m_rows->knownRowCount();
    // A large result counts its rows in the background; the counters and the buttons that
    // depend on the count follow when it is there.
    m_rows->setCountListener([this] {
        // A queued call runs followRowCount on the object's own thread, whatever thread the
        // listener is called on.
        QMetaObject::invokeMethod(
            this, [this] { followRowCount(); }, Qt::QueuedConnection);
    });
    refreshButtons();
    updateRowButtons();
    emit tableLoaded();
    emit currentRowChanged(m_currentRow);
    emit marksChanged();
    emit toolbarChanged();
}

void CommandSet::refreshButtons()
{
    const bool marked = showingMarked();
    // While the marked rows are shown, the history, filter, sort and find buttons are disabled.
    const bool history = !marked;
    m_toolbar.setEnabled(QStringLiteral("tlbP"), history && m_history.canGoBack());
    m_toolbar.setEnabled(QStringLiteral("tlbD"), history && m_history.canGoForward());
    m_toolbar.setEnabled(QStringLiteral("tlbZaklTab"), history && m_history.isFiltered());
    m_toolbar.setEnabled(QStringLiteral("tlbFil"), history);
    m_toolbar.setEnabled(QStringLiteral("tlbSetr"), history);
    m_toolbar.setEnabled(QStringLiteral("tlbVyhl"), history);
    const bool findNext = findMode() && m_bVyhl;
    m_toolbar.setVisible(QStringLiteral("tlbVD"), findNext);
    m_toolbar.setEnabled(QStringLiteral("tlbVD"), findNext);

    // Without rows the count counts as known.
    const bool counted = !m_rows || m_rows->countKnown();
    const int rows = m_rows ? m_rows->knownRowCount() : 0;
    m_toolbar.setEnabled(QStringLiteral("tlbOdVse"), m_markedCount > 0);
    // Mark-all stays enabled while the count is unknown, because the known rows may be only part
    // of the table. With 120 of 120 rows marked, it is disabled.
    m_toolbar.setEnabled(QStringLiteral("tlbOzVse"), !counted || m_markedCount != rows);
    // Showing the marked rows of a table whose one row is marked would show the same.
    const bool worthShowing = m_markedCount > 0 && !(rows == 1 && m_markedCount == 1);
    // Kept enabled while the marked rows are shown, so the view can be switched off.
    m_toolbar.setEnabled(QStringLiteral("tlbZobOzn"), marked || worthShowing);
}

int CommandSet::countMarkedIn(const QString& table)
{
    const data::MarkScope scope{m_context.workstation, m_window, table};
    // For the base table the marks are counted straight from oznacen; any other table goes through
    // BuildMarkedTable.
    if (table == m_base) {
        // Every mark of the window is on a row of its base table: no need to join them.
        return connection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE ozn = 1 AND userid = ? "
                                   "AND frm = ? AND nazevtab = ?"),
                    {scope.workstation, scope.window, data::tableNameOf(table)})
            .toInt();
    }
    return connection()
        .scalar(data::BuildMarkedTable(QStringLiteral("COUNT(*)"), scope, true))
        .toInt();
}

void CommandSet::followRowCount()
{
    // Does nothing unless the known row count changed since it was last announced.
    if (!m_rows || m_rows->knownRowCount() == m_rowsAnnounced)
        return;
    m_rowsAnnounced = m_rows->knownRowCount();
    refreshButtons();
    emit marksChanged();
    emit toolbarChanged();
}

std::optional<int> CommandSet::baseTableCountryStart(const QString&) const
{
    // By default the window knows no start, so countryStart searches.
    return std::nullopt;
}

int CommandSet::countryStart(const QString& country)
{
    const auto countryAt = [this](int row) {
        return valueAt(row, QStringLiteral("zeme")).toString().trimmed();
    };
    const auto isCountry = [&](int row) {
        // Countries compare trimmed and case-insensitively.
        return countryAt(row).compare(country.trimmed(), Qt::CaseInsensitive) == 0;
    };
    if (tableShown() == m_base) {
        const std::optional<int> start = baseTableCountryStart(country);
        // The counts behind the positions may be older than the rows: trust them only where
        // the country really begins.
        if (start && *start < rowCount() && isCountry(*start) &&
            (*start == 0 || !isCountry(*start - 1)))
            return *start;
    }
    // Rows are ordered by country first: the first row of the country is found by halving.
    int low = 0;
    int high = rowCount();
    // Lower bound: for countries A,A,B,B,C and "b", middle 2 gives high 2, middle 1 gives low 2,
    // and the result is 2. A missing country gives the place where it would begin, up to
    // rowCount().
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (countryAt(middle).compare(country.trimmed(), Qt::CaseInsensitive) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void CommandSet::goToKey(qint64 key, const QString& country)
{
    int row = -1;
    if (m_rows) {
        try {
            // Without a country, the key alone locates the row; otherwise countryStart is called
            // only if rowOfKey asks for it.
            row = country.isEmpty()
                      ? rowOfKeyFrom(*m_rows, key)
                      : rowOfKey(*m_rows, key, country, [&] { return countryStart(country); });
        } catch (const std::exception&) {
            row = -1;
        }
    }
    // When the key is not found or the lookup fails, the cursor goes to the first row.
    setCurrentRow(row < 0 ? 0 : row);
}

void CommandSet::ZaklTab()
{
    // Prvni reads m_zt to go back to the base table.
    m_zt = true;
    Prvni();
}

void CommandSet::Prvni()
{
    // m_zt is copied when the call is made, before the history moves.
    const bool toBase = m_zt;
    moveInHistory([this, toBase] { m_history.goBack(toBase); });
}

void CommandSet::Druha()
{
    if (!m_history.canGoForward())
        return;
    moveInHistory([this] { m_history.goForward(); });
}

void CommandSet::moveInHistory(const std::function<void()>& move)
{
    // Refused while busy, while the marked rows are shown, or before any rows are loaded.
    if (m_busy || showingMarked() || !m_rows)
        return;
    const Busy busy(*this);
    if (findMode())
        leaveFindMode();
    // Key and country are read before the rows are replaced, so goToKey can find the same record
    // in the new table.
    const qint64 key = currentValue(QStringLiteral("key_int")).toLongLong();
    const QString country = currentValue(QStringLiteral("zeme")).toString();
    move();
    showCurrentSlot(key, country);
}

void CommandSet::PripojNorm()
{
    if (m_busy || !m_rows)
        return;
    const Busy busy(*this);
    const qint64 key = currentValue(QStringLiteral("key_int")).toLongLong();
    const QString country = currentValue(QStringLiteral("zeme")).toString();
    // Unlike moveInHistory, this also works while the marked rows are shown, and releasing the
    // button ends that view.
    m_toolbar.setDown(QStringLiteral("tlbZobOzn"), false);
    showCurrentSlot(key, country);
}

void CommandSet::showCurrentSlot(qint64 key, const QString& country)
{
    emit progress(4);
    const QString statement = m_history.ViewSql(m_history.CurrentView());
    try {
        // Counting before loading makes the counters right when tableLoaded is emitted; a count
        // failure stops before anything loads.
        m_markedCount = countMarkedIn(tableOfStatement(statement));
    } catch (const std::exception& error) {
        reportFailure(error);
        return;
    }
    if (LoadTable(statement))
        goToKey(key, country);
    // Emitted even when the load failed.
    emit conditionsChanged();
}

bool CommandSet::Predej(const QString& condition)
{
    return Predej(condition, data::SplitStandardCondition(condition));
}

bool CommandSet::Predej(const QString& condition, const data::QueryInfo& info)
{
    // A blank condition is refused before anything runs.
    if (m_busy || showingMarked() || !m_rows || condition.trimmed().isEmpty())
        return false;
    const Busy busy(*this);
    if (findMode())
        leaveFindMode();
    emit progress(3);
    const QString shown = tableShown();
    db::Connection& c = connection();
    try {
        const QVariant any =
            c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE (%2) LIMIT 1").arg(shown, condition));
        if (!any.isValid()) {
            emit notice(501);
            return false;
        }
    } catch (const std::exception& error) {
        reportFailure(error);
        return false;
    }

    // planFilter only plans the step, and the history changes at commitFilter once the view
    // exists. Slot 0 as source means the base table.
    const TableHistory::FilterStep step = m_history.planFilter(condition);
    const QString view = historyViewOf(step.slot);
    const QString source = step.sourceSlot == 0 ? m_base : historyViewOf(step.sourceSlot);
    try {
        for (int slot : step.dropFirst)
            c.execute(c.dialect().dropObjectCascade(true, historyViewOf(slot)));
        // A filter by designation reads the index range of its fixed beginning.
        const QString range = data::caseInsensitiveRangeOf(step.condition, c.backend());
        // For view V, source T, condition c and range R: "CREATE VIEW V AS SELECT * FROM T WHERE
        // (c) AND R"; with no range, the AND part is left out.
        c.execute(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE (%3)%4")
                      .arg(view, source, step.condition,
                           range.isEmpty() ? QString() : QStringLiteral(" AND ") + range));
    } catch (const std::exception& error) {
        reportFailure(error);
        // Views of the history may be gone: it ends before the first of them, and the window
        // shows a table that is still there.
        if (!step.dropFirst.isEmpty()) {
            // The history is cut at the lowest dropped slot, then the current slot is shown again.
            m_history.forgetFrom(*std::min_element(step.dropFirst.begin(), step.dropFirst.end()));
            showCurrentSlot(0, QString());
        }
        return false;
    }
    emit progress(5);
    const QString statement = statementOfTable(view);
    m_history.commitFilter(step, statement, info);
    try {
        // If the count fails, the counter shows 0 but the view is still loaded.
        m_markedCount = countMarkedIn(view);
    } catch (const std::exception& error) {
        reportFailure(error);
        m_markedCount = 0;
    }
    // Its result is not checked: the view exists, and an empty view falls back to the base table
    // inside LoadTable.
    LoadTable(statement);
    emit conditionsChanged();
    return true;
}

void CommandSet::SetrX()
{
    if (m_busy || showingMarked() || !m_rows)
        return;
    const Busy busy(*this);
    const qint64 key = currentValue(QStringLiteral("key_int")).toLongLong();
    const QString country = currentValue(QStringLiteral("zeme")).toString();
    const QString statement = withSortTail(m_tag, m_sort.toggle());
    // Stores the sorted statement in the current slot, so moving away and back keeps the order.
    m_history.setCurrentSql(statement);
    emit progress(4);
    if (LoadTable(statement))
        goToKey(key, country);
}

void CommandSet::SortBy(const QString& column, bool descending)
{
    if (m_busy || showingMarked() || !m_rows)
        return;
    // Only a plain name the table has: the name is put into the statement as it stands.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(column).hasMatch() || rows()->columnIndex(column) < 0)
        return;
    const Busy busy(*this);
    const qint64 key = currentValue(QStringLiteral("key_int")).toLongLong();
    const QString country = currentValue(QStringLiteral("zeme")).toString();
    const QString direction = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    const bool byKey = column.compare(QLatin1String("key_int"), Qt::CaseInsensitive) == 0;
    // A sort by key stands alone; any other column gets key_int as a tie-break, so "mez"
    // descending gives "mez DESC,key_int".
    const QString statement =
        withSortTail(m_tag, byKey ? QStringLiteral("key_int") + direction
                                  : column + direction + QStringLiteral(",key_int"));
    m_history.setCurrentSql(statement);
    // Resets the key sort, so SetrX starts again from its first direction.
    m_sort = SortDirection();
    emit progress(4);
    if (LoadTable(statement))
        goToKey(key, country);
}

void CommandSet::ChSloz(bool allRows)
{
    setDisplayMode(allRows ? DisplayMode::CompositionOfAll : DisplayMode::CompositionOfCurrent);
}

void CommandSet::setDisplayMode(DisplayMode mode)
{
    // Changes only the buttons and the signal; no statement runs.
    m_mode = mode;
    for (const auto each :
         {DisplayMode::Basic, DisplayMode::CompositionOfCurrent, DisplayMode::CompositionOfAll})
        m_toolbar.setEnabled(displayModeKey(each), each != mode);
    emit displayModeChanged(mode);
    emit toolbarChanged();
}

void CommandSet::setQueryInfoShown(bool shown)
{
    m_toolbar.setDown(QStringLiteral("tlbDotaz"), shown);
    emit toolbarChanged();
}

} // namespace results
