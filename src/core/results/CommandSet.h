#pragma once

#include "app/WindowKind.h"
#include "data/Marks.h"
#include "db/DbError.h"
#include "results/FoundRows.h"
#include "results/HandOver.h"
#include "results/PrintHandOver.h"
#include "results/ResultStatement.h"
#include "results/SortDirection.h"
#include "results/TableHistory.h"
#include "results/ToolbarState.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace db
{
class Connection;
class ResultSet;
} // namespace db

namespace data
{
class MarksFile;
}

namespace results
{

// What a result window takes from the program when it opens.
struct WindowContext {
    db::Connection* connection = nullptr; // `cnCon`
    QString workstation;                  // `Uzivatel`
    QString jazykData;                    // "", "sk_", "aj_", "nj_"
    QString tempFolder;                   // holds the window's files
    int maxView = 10;                     // `MaxView`
    // The kind the window writes into `frm`.
    app::WindowKind kind = app::WindowKind::GradeTable;
};

// The three display modes of the `tlbZob` drop-down; they change what the grid and the detail
// pane show, never the SQL.
enum class DisplayMode {
    Basic,                // `tlbZakl`, `Browse`
    CompositionOfCurrent, // `tlbNorm`, `ChSloz`(False)
    CompositionOfAll,     // `tlbChSloz`, `ChSloz`(True)
};
QString displayModeKey(DisplayMode mode);

enum class FindResult { Found, NothingFound, Failed };

// The command set every result window offers: the history of the tables it showed, filtering,
// sorting, finding, marking, showing the marked records and handing them to other windows, with
// the toolbar state that follows from all of it. A window adds its base table, its columns and
// its own buttons; a widget draws the state and forwards the user's commands here.
//
// The rows shown are a db::ResultSet read in blocks: nothing here ever holds a whole table.
class CommandSet : public QObject
{
    Q_OBJECT
public:
    // Takes the window number (`CisSoub`): the window names its base table with it.
    explicit CommandSet(WindowContext context, QObject* parent = nullptr);
    // Unloads if the window did not: a window that adds objects of its own unloads itself,
    // because its own drops cannot run from here.
    ~CommandSet() override;

    // Makes the marks file and shows the base table, which exists by now. False when its
    // statement cannot be opened. An empty base table says text 501 unless the window has
    // already told the user why it is empty.
    enum class EmptyBase { Said, Silent };
    bool open(const QString& baseStatement, EmptyBase empty = EmptyBase::Said);
    // Drops every working object of the window, deletes its files and clears its marks; each
    // step on its own, so the window always closes. Runs once.
    void unload();

    // Identity and what is shown.
    int CisSoub() const { return m_window; }
    app::WindowKind kind() const { return m_context.kind; }
    const WindowContext& context() const { return m_context; }
    db::Connection& connection() const { return *m_context.connection; }
    const QString& Tag() const { return m_tag; }
    QString tableShown() const;
    // The table name the window's marks are stored under (`NazevTab`): the base table.
    QString baseName() const;
    const TableHistory& history() const { return m_history; }
    db::ResultSet* rows() const { return m_rows.get(); }
    // Waits for the count of a large result; rows()->knownRowCount() does not.
    int rowCount() const;
    int markedCount() const { return m_markedCount; }
    int currentRow() const { return m_currentRow; }
    // The grid's cursor moved.
    void setCurrentRow(int row);
    // A field of the current row; invalid when there is none or it is NULL.
    QVariant currentValue(const QString& column) const;
    bool isMarked(qint64 key) const;
    const ToolbarState& toolbar() const { return m_toolbar; }
    DisplayMode displayMode() const { return m_mode; }
    const SortDirection& sortDirection() const { return m_sort; }
    bool showingMarked() const { return m_toolbar.down(QStringLiteral("tlbZobOzn")); }
    bool findMode() const { return m_toolbar.down(QStringLiteral("tlbVyhl")); }
    bool bVyhl() const { return m_bVyhl; }
    const FoundRows& found() const { return m_found; }
    // A command is running (`Pracuji`): the toolbar ignores clicks meanwhile.
    bool Pracuji() const { return m_busy; }
    // "Záznam : 3 / 120" and "Označeno : 1 / 120"; compact drops the blanks around "/".
    QString recordCounterText(bool compact = false) const;
    QString markedCounterText(bool compact = false) const;

    // Table history.
    void setZT(bool toBase) { m_zt = toBase; }
    void ZaklTab();
    void Prvni();
    void Druha();
    void PripojNorm();
    // A new filtered view of the table shown. False when nothing matched (text 501 was
    // reported) or the view could not be made; the window then shows what it showed before.
    bool Predej(const QString& condition);
    // The same with what the query information shows for the new step (a filter by chemical
    // composition names the file that describes it instead of the parts of its condition).
    bool Predej(const QString& condition, const data::QueryInfo& info);

    // Sort: reverses the order of keys within each country of the table shown.
    void SetrX();
    // Sort by a column of the table shown, still country by country, keys last so the order
    // is complete; a name that is no column of the table changes nothing. The key sort above
    // offers descending again afterwards.
    void SortBy(const QString& column, bool descending);
    // The column the rows shown are sorted by, for the grid's sort indicator.
    std::optional<ColumnOrder> columnOrder() const { return columnOrderOf(m_tag); }

    // Marks.
    void Oznac_Jeden();
    void OznacVse(bool mark);
    void OzVse() { OznacVse(true); }
    void OdVse() { OznacVse(false); }
    void ToggleShowMarked(bool on);

    // Find. ToggleFind(true) puts the window in find mode; the window then asks for the
    // condition and hands it to Otevri_Vyhl_Rec. ToggleFind(false) leaves it.
    void ToggleFind(bool on);
    // "SELECT zeme,key_int FROM {t} WHERE ({c})" in the order the window shows its rows.
    QString findStatement(const QString& condition) const;
    FindResult Otevri_Vyhl_Rec(const QString& condition);
    // The find was cancelled or found nothing: find mode ends.
    void endFindWithoutResult();
    void Najdi_Dalsi();
    void Prip_Vyhl(qint64 key, const QString& country);
    void NulVyhl();

    // Display modes.
    void Browse() { setDisplayMode(DisplayMode::Basic); }
    void ChSloz(bool allRows);
    void setDisplayMode(DisplayMode mode);

    // Query information shown (`tlbDotaz` down) or not.
    void setQueryInfoShown(bool shown);

    // Hand-overs: a target without an opener is not offered (its button stays disabled).
    void setHandOverOpener(HandOverTarget target, HandOverOpener opener);
    bool offersHandOver(HandOverTarget target) const;
    // `EkvWER`, `EkvCHS`, `MechTep`: the marked records, or the current record when none is
    // marked (marked for the call and unmarked after it, counters untouched).
    bool handOver(HandOverTarget target);
    // `TiskSes`: makes the table a report reads, of every row shown or only the marked ones.
    // Throws db::DbError.
    virtual PrintHandOver handOverToReport(bool markedOnly);
    // Whether the report may take only the marked rows (the user is asked when any is marked).
    virtual bool reportsMarkedRows() const { return true; }

signals:
    // The result shown was replaced: grids bind again.
    void tableLoaded();
    void currentRowChanged(int row);
    // Marks or counters changed, or more rows of the result are known: grids repaint and take
    // the rows.
    void marksChanged();
    void toolbarChanged();
    void displayModeChanged(DisplayMode mode);
    // The history or the find condition changed: the query information is written again.
    void conditionsChanged();
    // A message of the text table for the user (text 501).
    void notice(int textNumber);
    // A statement failed; kind says how, so that a lost connection can be told apart.
    void databaseFailed(const QString& description, db::ErrorKind kind);
    // Status-bar progress of a long command, 0 … 10; 0 hides it.
    void progress(int step);

protected:
    // What a window adds. The buttons it never shows.
    virtual QStringList hiddenButtons() const { return {}; }
    // The first row of a country in the base table, when the window knows it without a query.
    virtual std::optional<int> baseTableCountryStart(const QString& country) const;
    // The current row changed: buttons that depend on it follow.
    virtual void updateRowButtons() {}
    // Drops the window's own objects (base table, print view) at unload.
    virtual void dropOwnObjects() {}
    // How a drop meets a failure: an unload goes on past it, a new search stops at it.
    enum class DropFailure { Ignored, Thrown };
    // Drops the views of every history slot of a window's table and its marked copy; every
    // slot, not only those in use, so that a view left by an earlier window of this number
    // goes too.
    void dropHistoryObjects(const QString& table, DropFailure onFailure);
    // Runs a step of the unload or of a drop whose failure must not stop the window.
    void tryStatement(const QString& statement);
    ToolbarState& toolbarState() { return m_toolbar; }
    void reportFailure(const std::exception& error);

private:
    // Marks a command as running for as long as it runs; hides the progress afterwards.
    class Busy
    {
    public:
        explicit Busy(CommandSet& owner) : m_owner(owner), m_outer(owner.m_busy)
        {
            m_owner.m_busy = true;
        }
        ~Busy()
        {
            m_owner.m_busy = m_outer;
            if (!m_outer)
                emit m_owner.progress(0);
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        CommandSet& m_owner;
        bool m_outer;
    };
    // `LoadTable`: opens the statement and shows it; falls back to the base table when it is
    // empty. False when nothing could be opened.
    bool LoadTable(const QString& statement);
    std::unique_ptr<db::ResultSet> openRows(const QString& statement);
    void applyLoadedRows(std::unique_ptr<db::ResultSet> rows, const QString& statement);
    void moveInHistory(const std::function<void()>& move);
    void showCurrentSlot(qint64 key, const QString& country);
    void refreshButtons();
    // The rows known grew (the count came, or a block past them was read): tells the grid.
    void followRowCount();
    QString rowCountText() const;
    int countMarkedIn(const QString& table);
    int countryStart(const QString& country);
    void goToKey(qint64 key, const QString& country);
    void leaveFindMode();
    data::MarkScope markScope() const;
    QString historyViewOf(int slot) const;
    QVariant valueAt(int row, const QString& column) const;

    WindowContext m_context;
    int m_window = 0;
    bool m_unloaded = false;
    bool m_busy = false;
    EmptyBase m_emptyBase = EmptyBase::Said;
    bool m_zt = false;
    bool m_bVyhl = false;
    QString m_tag;
    QString m_base;
    TableHistory m_history;
    std::unique_ptr<db::ResultSet> m_rows;
    // The rows of the base table while a history view or the marked rows are shown.
    std::unique_ptr<db::ResultSet> m_baseRows;
    QString m_baseStatement;
    int m_currentRow = -1;
    int m_rowsAnnounced = 0;
    int m_markedCount = 0;
    std::unique_ptr<data::MarksFile> m_marks;
    FoundRows m_found;
    SortDirection m_sort;
    ToolbarState m_toolbar;
    DisplayMode m_mode = DisplayMode::CompositionOfCurrent;
    std::map<HandOverTarget, HandOverOpener> m_openers;
};

} // namespace results
