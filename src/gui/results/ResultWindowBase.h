#pragma once

#include "ResultWindowHost.h"
#include "results/CommandSet.h"
#include "results/GradeTableCountries.h"
#include "results/MenuSync.h"
#include "shell/ResultWindow.h"
#include "shell/ShellGeometry.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class CounterRow;
class QMdiArea;
class QMdiSubWindow;
class QTableView;
class ResultTableModel;
class ResultToolbar;
class MergedCellDelegate;
class WindowCommandKeys;

// What every result window shows and does around its command set: the toolbar and the popup
// menu following the command table (`SyncMenus`), the grid over the rows shown, the counters,
// the countries of the window, the keys, its place in the main window's area, activation and
// closing. A window adds its base table, its columns and its panes.
class ResultWindowBase : public QWidget, public ResultWindow
{
    Q_OBJECT
public:
    ResultWindowBase(ResultWindowHost& host, results::GradeTableCountries countries,
                     QWidget* parent = nullptr);
    ~ResultWindowBase() override;

    // The open result windows, oldest first.
    static QList<ResultWindowBase*> openWindows();

    ResultWindowHost& host() const { return m_host; }
    results::CommandSet& commands() const { return *m_commands; }
    bool hasCommands() const { return m_commands != nullptr; }
    QTableView* grid() const { return m_grid; }
    ResultTableModel* model() const { return m_model; }
    ResultToolbar* toolbar() const { return m_toolbar; }

    // The countries the window shows grades of.
    const results::GradeTableCountries& countries() const { return m_countries; }
    // The countries as the query information shows them.
    virtual QString countryText() const;
    // The countries whose kinds of standard the find and filter dialogs offer; empty for all.
    QStringList countryCodes() const;
    // The counters as the window shows them now.
    QString recordCounter() const;
    QString markedCounter() const;

    // Puts the window into the area as a child window of the window's name, deleted when it
    // closes; without an area the window stays a window of its own.
    QMdiSubWindow* enterArea(QMdiArea* area);
    // Shows the window where it was last stored and brings it to the front.
    void showInFront();

    // ResultWindow.
    QWidget* widget() override { return this; }
    app::WindowKind kind() const override;
    bool offers(const QString& command) const override;
    results::CommandSet* commandSet() override { return m_commands.get(); }
    void Fil() override;
    void FilChemSloz() override;
    void SetrX() override;
    void CopyRows() override;
    void ToggleFind(bool on) override;
    void Najdi_Dalsi() override;
    void ToggleShowMarked(bool on) override;
    void Dotazy() override;
    // `TiskSes`: all rows or the marked ones (the user says which when any is marked) go into
    // the window's print table, and the report window opens on them.
    void TiskSes() override;
    void releaseQueryButton() override;

    // Called by the filter dialog: the next history step.
    bool Predej(const QString& condition);
    // The find dialog for the table shown (`Vyhl`).
    void Vyhl();

    void SyncMenus();
    bool isActiveResultWindow() const;
    // The window came to the front, or left it.
    void activated();
    void deactivated();

protected:
    // The window's core, made by the window once it knows its base table.
    void setCommands(std::unique_ptr<results::CommandSet> commands);
    // What the host gives a window's core (connection, workstation, language, temp folder,
    // `MaxView`), with the kind the window writes into `frm`.
    results::WindowContext windowContext(app::WindowKind kind) const;
    // Whether the window takes commands in its present state (a window with an input state
    // takes none there).
    virtual bool acceptsCommands() const { return hasCommands(); }
    virtual results::MenuSyncContext menuSyncContext() const;
    // The size the window opens with; an invalid size lets its frame fit the window once it is
    // shown, and such a window never opens maximised.
    virtual QSize openingSize() const { return size(); }
    // A row of the counters, named as the window names its labels; a window may show several,
    // which count the same. compact drops the blanks around "/".
    CounterRow* addCounterRow(const QString& recordsName, const QString& markedName);
    void setCompactCounters(bool compact) { m_compactCounters = compact; }
    void refreshCounters();
    // What the window draws itself on a change of its core.
    virtual void onTableLoaded() {}
    virtual void onCurrentRowChanged(int row) { Q_UNUSED(row) }
    virtual void onDisplayModeChanged(results::DisplayMode mode) { Q_UNUSED(mode) }
    virtual void onActivated() {}
    // A file in the temp folder that describes the criteria of the base table (a search by
    // composition), shown by the query information after the countries; empty for none.
    virtual QString baseCriteriaFile() const { return {}; }
    // The window as the desktop sees it: its frame in the main window's area, or itself.
    QWidget* frame();
    // Gives the window this size inside its frame (with a screenful of rows when asked, within
    // the area), unless the user maximised or minimised it: what the window shows never
    // overrides the state the user chose, and the size waits for the window's restore.
    void fitFrameTo(const QSize& inner, app::RowRoom rows = app::RowRoom::AsAsked);
    // Sorts by the clicked column through the window's commands; the caption shows the order.
    void sortByColumn(int column);
    void showSortIndicator();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs what a key of the toolbar stands for, as a click that leaves a check button in the
    // state `checked` does; false when nothing ran.
    bool runToolbarKey(const QString& key, bool checked);
    void onToolbarClicked(const QString& key, bool checked);
    void onCommandsCurrentRow(int row);
    void onGridRowChanged(const QModelIndex& current);
    void showFailure(const QString& description, db::ErrorKind kind = db::ErrorKind::Other);
    void showPopupMenu(const QPoint& globalPosition);
    void renderToolbar();
    // The caption of the main menu's sort item: the direction this window offers.
    void showSortOffer();
    // The rows the user selected, in the order of the grid; the current row when none is.
    QList<int> selectedRows() const;
    // The counters in sight: the first row shown, else the last one.
    const CounterRow* shownCounters() const;
    void unload();
    void followSubWindow(QMdiSubWindow* child);

    ResultWindowHost& m_host;
    results::GradeTableCountries m_countries;
    std::unique_ptr<results::CommandSet> m_commands;
    ResultToolbar* m_toolbar;
    QTableView* m_grid;
    ResultTableModel* m_model = nullptr;
    WindowCommandKeys* m_keys = nullptr;
    QList<CounterRow*> m_counterRows;
    QPointer<QMdiSubWindow> m_followed;
    bool m_compactCounters = false;
    bool m_firstActivation = true;
    bool m_unloaded = false;
    bool m_everShown = false;
    bool m_syncingRow = false;
    std::optional<std::pair<QSize, app::RowRoom>> m_fitOnRestore;
};
