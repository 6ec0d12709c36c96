#pragma once

#include "ResultWindowHost.h"
#include "results/CommandSet.h"
#include "results/MenuSync.h"
#include "shell/ResultWindow.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMdiSubWindow;
class QTableView;
class ResultTableModel;
class ResultToolbar;
class MergedCellDelegate;
class WindowCommandKeys;

// What every result window shows and does around its command set: the toolbar, the grid over
// the rows shown, the main window's popup menu kept in step with the toolbar (`SyncMenus`), the
// keys, activation and closing. A window adds its base table, its columns and its panes.
class ResultWindowBase : public QWidget, public ResultWindow
{
    Q_OBJECT
public:
    explicit ResultWindowBase(ResultWindowHost& host, QWidget* parent = nullptr);
    ~ResultWindowBase() override;

    // The open result windows, oldest first.
    static QList<ResultWindowBase*> openWindows();

    ResultWindowHost& host() const { return m_host; }
    results::CommandSet& commands() const { return *m_commands; }
    bool hasCommands() const { return m_commands != nullptr; }
    QTableView* grid() const { return m_grid; }
    ResultTableModel* model() const { return m_model; }
    ResultToolbar* toolbar() const { return m_toolbar; }

    // The countries as the query information shows them.
    virtual QString countryText() const = 0;
    // The countries whose kinds of standard the find and filter dialogs offer; empty for all.
    virtual QStringList countryCodes() const = 0;

    // ResultWindow: the procedures the main window calls by name.
    QWidget* widget() override { return this; }
    int kind() const override;
    bool offers(const QString& procedure) const override;
    void ZaklTab() override;
    void Prvni() override;
    void Druha() override;
    void setZT(bool toBase) override;
    void chooseDisplayItem(const QString& toolbarKey) override;
    void Browse() override;
    void ChSloz(bool allRows) override;
    void Fil() override;
    void SetrX() override;
    void ToggleFind(bool on) override;
    void Najdi_Dalsi() override;
    void OzVse() override;
    void OdVse() override;
    void OznacVse(bool mark) override;
    void ToggleShowMarked(bool on) override;
    void EkvWER() override;
    void EkvCHS() override;
    void MechTep() override;
    void Dotazy() override;
    void releaseQueryButton() override;

    // Called by the filter dialog: the next history step.
    bool Predej(const QString& condition);
    // The find dialog for the table shown (`Vyhl`).
    void Vyhl();
    // Called by the find dialog with its condition.
    results::FindResult Otevri_Vyhl_Rec(const QString& condition);
    // `Oznac_Jeden`: the Insert key.
    void Oznac_Jeden();

    void SyncMenus();
    bool isActiveResultWindow() const;
    // The window came to the front, or left it.
    void activated();
    void deactivated();

protected:
    // The window's core, made by the window once it knows its base table.
    void setCommands(std::unique_ptr<results::CommandSet> commands);
    virtual results::MenuSyncContext menuSyncContext() const;
    // What the window draws itself on a change of its core.
    virtual void onTableLoaded() {}
    virtual void onCurrentRowChanged(int row) { Q_UNUSED(row) }
    virtual void onDisplayModeChanged(results::DisplayMode mode) { Q_UNUSED(mode) }
    virtual void onCountersChanged() {}
    virtual void onActivated() {}
    // The window as the desktop sees it: its frame in the main window's area, or itself.
    QWidget* frame();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onToolbarClicked(const QString& key, bool checked);
    void onCommandsCurrentRow(int row);
    void onGridRowChanged(const QModelIndex& current);
    void showFailure(const QString& description);
    void showPopupMenu(const QPoint& globalPosition);
    void renderToolbar();
    void closeQueryInfo();
    void unload();
    void followSubWindow(QMdiSubWindow* child);

    ResultWindowHost& m_host;
    std::unique_ptr<results::CommandSet> m_commands;
    ResultToolbar* m_toolbar;
    QTableView* m_grid;
    ResultTableModel* m_model = nullptr;
    WindowCommandKeys* m_keys = nullptr;
    QPointer<QMdiSubWindow> m_followed;
    bool m_firstActivation = true;
    bool m_unloaded = false;
    bool m_syncingRow = false;
};
