/*
 * ResultWindowBase is the widget of a result window: a toolbar above a read-only grid, bound to a
 * results::CommandSet that setCommands hands over and that holds the rows and carries out
 * commands. The command set's signals refresh the grid, counters, sort indicator, toolbar and the
 * host's menus, while toolbar clicks, grid keys and row moves go back to it, directly or through
 * the CommandDispatcher. A registry lists the open windows and one pointer marks the active one,
 * which alone writes the shared menus. activated and deactivated move that pointer, driven by the
 * MDI frame's state changes or, for a top-level window, by activation changes. unload runs once
 * and removes the window from both.
 */
#include "ResultWindowBase.h"

#include "ChildFrameSize.h"
#include "CounterRow.h"
#include "MergedCellDelegate.h"
#include "ResultTableModel.h"
#include "ResultToolbar.h"
#include "WindowCommandKeys.h"
#include "app/MessageStyles.h"
#include "app/TextTable.h"
#include "db/DbError.h"
#include "frmDotazy.h"
#include "frmFiltr.h"
#include "frmVyhledat.h"
#include "results/SearchCountries.h"
#include "results/TsvText.h"
#include "shell/CommandDispatcher.h"
#include "shell/MainWindowState.h"
#include "shell/OfferedCommands.h"
#include "widgets/FormPosition.h"
#include "widgets/FrmMBox.h"
#include "widgets/StandardBoxes.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Windows from construction until unload or destruction; openWindows returns a copy by value, so a
// loop over it is unaffected by windows leaving the list.
QList<ResultWindowBase*>& registry()
{
    static QList<ResultWindowBase*> windows;
    return windows;
}

// The result window whose state drives the host's menus, or null. unload, deactivated and the
// destructor clear it so it cannot point at a deleted window.
ResultWindowBase*& activeWindow()
{
    static ResultWindowBase* window = nullptr;
    return window;
}

} // namespace

ResultWindowBase::ResultWindowBase(ResultWindowHost& host, results::GradeTableCountries countries,
                                   QWidget* parent)
    : QWidget(parent), m_host(host), m_countries(std::move(countries)),
      m_toolbar(new ResultToolbar(this)), m_grid(new QTableView(this))
{
    // Closing deletes the window, so unload runs from closeEvent and again from the destructor;
    // the m_unloaded flag makes the second call return at once.
    setAttribute(Qt::WA_DeleteOnClose);
    m_grid->setObjectName(QStringLiteral("tdbNormy"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Shift and Ctrl select several rows to copy; the current row stays the one the commands
    // work on.
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(false);
    m_grid->setWordWrap(false);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Rows of one height: the grid never measures rows it does not show.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setHighlightSections(false);
    // Filtering the grid lets Insert, Home and End reach the command set before QTableView handles
    // them.
    m_grid->installEventFilter(this);
    m_grid->setItemDelegate(new MergedCellDelegate(m_grid));
    m_toolbar->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(m_toolbar, &ResultToolbar::clicked, this, &ResultWindowBase::onToolbarClicked);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPopupMenu(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_toolbar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPopupMenu(m_toolbar->mapToGlobal(at)); });
    // Command keys are handled here only when the host does not handle them itself.
    if (!m_host.handlesCommandKeys())
        m_keys = new WindowCommandKeys(*this);
    registry().append(this);
}

ResultWindowBase::~ResultWindowBase()
{
    unload();
    registry().removeAll(this);
    if (activeWindow() == this)
        activeWindow() = nullptr;
}

QList<ResultWindowBase*> ResultWindowBase::openWindows()
{
    return registry();
}

// The braced values follow WindowContext's field order: connection, workstation, language, temp
// folder, MaxView, kind.
results::WindowContext ResultWindowBase::windowContext(app::WindowKind kind) const
{
    return {&m_host.connection(), m_host.workstation(),   app::JazykData(app::currentLanguage()),
            m_host.tempFolder(),  m_host.state().MaxView, kind};
}

// Takes ownership of a non-null command set: it is dereferenced at once to build the model. Most
// command methods below use m_commands without checking it, so this must run before they do.
void ResultWindowBase::setCommands(std::unique_ptr<results::CommandSet> commands)
{
    m_commands = std::move(commands);
    results::CommandSet* core = m_commands.get();
    m_model = new ResultTableModel(*core, this);
    m_grid->setModel(m_model);
    // The selection model exists only once setModel has run, so this connection has to come after
    // it.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onGridRowChanged(current); });
    // A click on a caption sorts by that column, again for the other direction.
    m_grid->horizontalHeader()->setSectionsClickable(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ResultWindowBase::sortByColumn);
    // Once a table has loaded, the counters, the sort arrow and, for the active window, the sort
    // menu's text are brought up to date in that order.
    connect(core, &results::CommandSet::tableLoaded, this, [this] {
        // A new model reset drops the selection model's connection target: bind again.
        onTableLoaded();
        refreshCounters();
        showSortIndicator();
        // A new base table offers descending again.
        if (isActiveResultWindow())
            showSortOffer();
    });
    connect(core, &results::CommandSet::currentRowChanged, this,
            &ResultWindowBase::onCommandsCurrentRow);
    connect(core, &results::CommandSet::marksChanged, this, &ResultWindowBase::refreshCounters);
    connect(core, &results::CommandSet::toolbarChanged, this, [this] {
        renderToolbar();
        SyncMenus();
    });
    connect(core, &results::CommandSet::displayModeChanged, this,
            [this](results::DisplayMode mode) { onDisplayModeChanged(mode); });
    // While the query information window is open, the active window fills it again with the new
    // conditions.
    connect(core, &results::CommandSet::conditionsChanged, this, [this] {
        if (m_host.state().fDotazy && isActiveResultWindow())
            Dotazy();
    });
    // notice carries a text number that is shown as a message.
    connect(core, &results::CommandSet::notice, this,
            [this](int text) { ShowMessage(this, app::txt(text)); });
    connect(core, &results::CommandSet::databaseFailed, this, &ResultWindowBase::showFailure);
    connect(core, &results::CommandSet::progress, this,
            [this](int step) { m_host.setProgress(step); });
    // Hand-overs are offered last, after every signal of the command set is connected.
    m_host.offerHandOvers(*this);
}

// On a lost connection, the user is asked whether to log in again, and only a Yes answer does so;
// other errors show a general message and then the description in a plain box.
void ResultWindowBase::showFailure(const QString& description, db::ErrorKind kind)
{
    // Nothing more can be done on a lost connection: the user may log in again at once.
    if (kind == db::ErrorKind::ConnectionLost) {
        if (ShowMessage(this, app::txt(2890) + QStringLiteral("\n\n") + description, 8) ==
            app::answer::Yes)
            m_host.logInAgain();
        return;
    }
    ShowMessage(this, app::txt(649), 3);
    ShowPlainBox(this, description);
}

app::WindowKind ResultWindowBase::kind() const
{
    return m_commands ? m_commands->kind() : app::WindowKind::None;
}

// A command is offered only when the window accepts commands and its kind offers the command; a
// hand-over also needs the command set to offer that target.
bool ResultWindowBase::offers(const QString& command) const
{
    if (!acceptsCommands() || !app::kindOffers(kind(), command))
        return false;
    // A hand-over needs the window it hands over to.
    const std::optional<results::HandOverTarget> target = app::handOverTargetOf(command);
    return !target || m_commands->offersHandOver(*target);
}

QString ResultWindowBase::countryText() const
{
    return results::countryText(m_countries.codes());
}

QStringList ResultWindowBase::countryCodes() const
{
    return m_countries.codes();
}

// The row is parented to this window, and m_counterRows keeps creation order, which
// refreshCounters and shownCounters both use.
CounterRow* ResultWindowBase::addCounterRow(const QString& recordsName, const QString& markedName)
{
    auto* row = new CounterRow(recordsName, markedName, this);
    m_counterRows << row;
    return row;
}

void ResultWindowBase::refreshCounters()
{
    if (!m_commands)
        return;
    for (CounterRow* row : m_counterRows)
        row->showCounts(*m_commands, m_compactCounters);
}

// The first visible row is used; if none is visible, the last one added; null when there are none.
// So with a hidden compact row and a visible full one, the counters come from the full one.
const CounterRow* ResultWindowBase::shownCounters() const
{
    for (const CounterRow* row : m_counterRows) {
        if (row->isVisible())
            return row;
    }
    return m_counterRows.isEmpty() ? nullptr : m_counterRows.last();
}

QString ResultWindowBase::recordCounter() const
{
    const CounterRow* row = shownCounters();
    return row ? row->recordText() : QString();
}

QString ResultWindowBase::markedCounter() const
{
    const CounterRow* row = shownCounters();
    return row ? row->markedText() : QString();
}

void ResultWindowBase::Fil()
{
    // A running find is ended before the modal filter dialog opens.
    if (m_commands->findMode())
        ToggleFind(false);
    frmFiltr filter(*this);
    filter.exec();
    m_grid->setFocus();
}

void ResultWindowBase::FilChemSloz()
{
    m_host.filterByComposition(*this);
}

bool ResultWindowBase::Predej(const QString& condition)
{
    const bool made = m_commands->Predej(condition);
    m_grid->setFocus();
    return made;
}

void ResultWindowBase::SetrX()
{
    m_commands->SetrX();
    showSortOffer();
    m_grid->setFocus();
}

// Rows are gathered from every selection range, then sorted and deduplicated: ranges 2–4 and 3
// give 2, 3, 3, 4 and then 2, 3, 4. With no selection, the current row is used; with neither, the
// list is empty.
QList<int> ResultWindowBase::selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange& range : m_grid->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows << row;
    }
    // Ranges of one row may overlap (a Shift click over a Ctrl click).
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty() && m_grid->currentIndex().isValid())
        rows << m_grid->currentIndex().row();
    return rows;
}

// Copies the selected rows as tab-separated text: a caption line, then one line per row, with the
// cells as the model displays them.
void ResultWindowBase::CopyRows()
{
    if (!m_model)
        return;
    // The columns as the user sees them: in the header's order, hidden ones left out.
    const QHeaderView* header = m_grid->horizontalHeader();
    QList<int> columns;
    QStringList captions;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (m_grid->isColumnHidden(column))
            continue;
        columns << column;
        captions << m_model->headerData(column, Qt::Horizontal).toString();
    }
    QList<QStringList> rows;
    for (const int row : selectedRows()) {
        QStringList values;
        for (const int column : columns)
            values << m_model->index(row, column).data().toString();
        rows << values;
    }
    QGuiApplication::clipboard()->setText(results::tsvText(captions, rows));
    m_grid->setFocus();
}

// The Setr menu item is labelled with the direction the command set would sort in next.
void ResultWindowBase::showSortOffer()
{
    if (QAction* item = m_host.menuItem(QStringLiteral("mnuSetr")))
        item->setText(app::txt(m_commands->sortDirection().offered()));
}

// Turning find mode on opens the find dialog at once; the menus follow the result either way.
void ResultWindowBase::ToggleFind(bool on)
{
    m_commands->ToggleFind(on);
    if (on)
        Vyhl();
    SyncMenus();
}

void ResultWindowBase::Vyhl()
{
    frmVyhledat find(*this);
    find.exec();
    // If the dialog closes while find mode is still on and bVyhl() is false, find mode ends with
    // no result.
    if (!m_commands->bVyhl() && m_commands->findMode())
        m_commands->endFindWithoutResult();
    SyncMenus();
    m_grid->setFocus();
}

void ResultWindowBase::Najdi_Dalsi()
{
    m_commands->Najdi_Dalsi();
    m_grid->setFocus();
}

void ResultWindowBase::ToggleShowMarked(bool on)
{
    m_commands->ToggleShowMarked(on);
    // The menu check follows the command set's state rather than `on`, so a change it did not make
    // is not shown as made.
    if (QAction* item = m_host.menuItem(QStringLiteral("mnuZobOzn")))
        item->setChecked(m_commands->showingMarked());
    m_grid->setFocus();
}

void ResultWindowBase::TiskSes()
{
    // Nothing happens while the command set is busy (Pracuji).
    if (!m_commands || m_commands->Pracuji())
        return;
    bool markedOnly = false;
    // The user is asked only when marked rows exist and the command set reports them. Cancel
    // stops, First prints only the marked rows, and any other answer prints all rows.
    if (m_commands->reportsMarkedRows() && m_commands->markedCount() > 0) {
        const int answer = ShowMessage(this, app::txt(409), 7);
        if (answer == app::answer::Cancel)
            return;
        markedOnly = answer == app::answer::First;
    }
    results::PrintHandOver rows;
    try {
        rows = m_commands->handOverToReport(markedOnly);
    } catch (const std::exception& error) {
        const auto* dbError = dynamic_cast<const db::DbError*>(&error);
        showFailure(dbError ? dbError->serverMessage() : QString::fromLocal8Bit(error.what()),
                    dbError ? dbError->kind() : db::ErrorKind::Other);
        return;
    }
    m_host.openReport(*this, rows);
}

// Opens the query information window, or reuses the open one, and passes it this window's query
// steps.
void ResultWindowBase::Dotazy()
{
    if (!m_commands)
        return;
    app::MainWindowState& state = m_host.state();
    const bool wasOpen = frmDotazy::current() != nullptr;
    frmDotazy* info = frmDotazy::open(m_host.ownerWindow(), &state.fDotazy, frame());
    // The closed handler is connected only when this call opened the window, so a reused window
    // does not gain a second one. Closing it releases the query button in every open result
    // window.
    if (!wasOpen) {
        connect(info, &frmDotazy::closed, info, [] {
            for (ResultWindowBase* window : openWindows())
                window->releaseQueryButton();
        });
    }
    m_commands->setQueryInfoShown(true);
    if (QAction* item = m_host.menuItem(QStringLiteral("mnuDotaz")))
        item->setChecked(true);
    const results::TableHistory& history = m_commands->history();
    const QString temp = m_host.tempFolder();
    // One entry per view, from slot 0 to the current one. Slot 0 carries the country text and,
    // when there is a base criteria file, a second entry naming it.
    for (int slot = 0; slot <= history.CurrentView(); ++slot) {
        const data::QueryInfo& step = history.ViewInfo(slot);
        info->Predej_Info({windowTitle(), slot, step.kind, step.number, step.designation,
                           slot == 0 ? countryText() : QString(), QString()},
                          this, history.MaxView(), temp);
        if (slot == 0 && !baseCriteriaFile().isEmpty())
            info->Predej_Info({windowTitle(), 0, baseCriteriaFile(), {}, {}, {}, {}}, this,
                              history.MaxView(), temp);
    }
    const data::QueryInfo& find = history.ViewInfo(history.findInfoSlot());
    // The find step is passed only when at least one of its kind, number or designation is set.
    if (!find.kind.isEmpty() || !find.number.isEmpty() || !find.designation.isEmpty())
        info->Predej_Info({windowTitle(), history.findInfoSlot(), find.kind, find.number,
                           find.designation, QString(), QString()},
                          this, history.MaxView(), temp);
}

void ResultWindowBase::releaseQueryButton()
{
    if (m_commands)
        m_commands->setQueryInfoShown(false);
    if (QAction* item = m_host.menuItem(QStringLiteral("mnuDotaz")))
        item->setChecked(false);
}

// Returns false when the key has no command row for this window's kind; otherwise returns the
// dispatcher's result. tlbNorm with checked false sends the row's command with the flag true.
bool ResultWindowBase::runToolbarKey(const QString& key, bool checked)
{
    const app::CommandRow* row = app::resultRowOfToolbarKey(key, kind());
    // A check button gives the state it wants: before the click it was in the other one.
    return row &&
           CommandDispatcher::shared().dispatch(*this, app::sentCommand(*row, !checked), !checked);
}

void ResultWindowBase::onToolbarClicked(const QString& key, bool checked)
{
    const app::CommandRow* row = app::resultRowOfToolbarKey(key, kind());
    // A long command is not started while another one runs.
    if (!m_commands || (row && row->has(app::CommandRow::LongCommand) && m_commands->Pracuji()))
        return;
    runToolbarKey(key, checked);
    // The toolbar is redrawn from the command set's state after the command, so a check button it
    // refused goes back to its state.
    renderToolbar();
    SyncMenus();
}

void ResultWindowBase::renderToolbar()
{
    // offeredToolbar trims the command set's toolbar to what this window kind offers.
    if (m_commands)
        m_toolbar->render(app::offeredToolbar(m_commands->toolbar(), kind()));
}

results::MenuSyncContext ResultWindowBase::menuSyncContext() const
{
    return {};
}

bool ResultWindowBase::isActiveResultWindow() const
{
    return activeWindow() == this;
}

void ResultWindowBase::SyncMenus()
{
    // Only the active window writes the shared menus. Items the host lacks are skipped, and the
    // checked state is set only when the state gives one.
    if (!m_commands || !isActiveResultWindow())
        return;
    for (const results::MenuItemState& state :
         app::syncResultMenus(m_commands->toolbar(), menuSyncContext(), kind())) {
        QAction* item = m_host.menuItem(state.name);
        if (!item)
            continue;
        item->setVisible(state.visible);
        item->setEnabled(state.enabled);
        if (state.checked)
            item->setChecked(*state.checked);
    }
}

void ResultWindowBase::showPopupMenu(const QPoint& globalPosition)
{
    // The menus are synchronised first, so the popup shows the current states.
    SyncMenus();
    if (QMenu* menu = m_host.popupMenu())
        menu->exec(globalPosition);
}

// Moves the grid to the command set's current row. m_syncingRow stops setCurrentIndex from calling
// back through onGridRowChanged into the command set.
void ResultWindowBase::onCommandsCurrentRow(int row)
{
    if (!m_model || m_syncingRow)
        return;
    m_syncingRow = true;
    const QModelIndex current = m_grid->currentIndex();
    if (row < 0) {
        m_grid->clearSelection();
    } else if (!current.isValid() || current.row() != row) {
        // The current column is kept; without one, the search starts at 0 and skips hidden
        // columns. With columns 0 and 1 hidden it lands on 2, and if every column is hidden it
        // stops at the last one.
        int column = current.isValid() ? current.column() : 0;
        while (column < m_model->columnCount() - 1 && m_grid->isColumnHidden(column))
            ++column;
        const QModelIndex target = m_model->index(row, column);
        m_grid->setCurrentIndex(target);
        m_grid->scrollTo(target);
    }
    m_syncingRow = false;
    onCurrentRowChanged(row);
    refreshCounters();
}

// The opposite direction: a row the user picks in the grid becomes the command set's current row,
// with the same guard against echoes.
void ResultWindowBase::onGridRowChanged(const QModelIndex& current)
{
    if (!m_commands || m_syncingRow || !current.isValid())
        return;
    m_syncingRow = true;
    m_commands->setCurrentRow(current.row());
    m_syncingRow = false;
    onCurrentRowChanged(current.row());
    refreshCounters();
}

bool ResultWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && m_commands) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only unmodified keys are taken over, so Shift+End and Ctrl+Home keep the grid's own
        // selection behaviour.
        if (key->modifiers() == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Insert:
                m_commands->Oznac_Jeden();
                return true;
            case Qt::Key_Home:
                // Home and End set the row on the command set, not on the grid; with no rows, End
                // passes -1.
                m_commands->setCurrentRow(0);
                return true;
            case Qt::Key_End:
                m_commands->setCurrentRow(m_commands->rowCount() - 1);
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Makes this the active window. The previous one is deactivated first, the host's state and menus
// are set for this window's kind, and the grid takes the focus.
void ResultWindowBase::activated()
{
    if (!m_commands)
        return;
    ResultWindowBase* previous = activeWindow();
    if (previous && previous != this)
        previous->deactivated();
    activeWindow() = this;
    app::MainWindowState& state = m_host.state();
    state.frm = kind();
    renderToolbar();
    showSortOffer();
    if (QAction* pop = m_host.menuItem(QStringLiteral("mnuPop1"))) {
        pop->setText(app::txt(371));
        pop->setVisible(true);
    }
    if (QAction* colourSearch = m_host.menuItem(QStringLiteral("mnuHledatBarOznaceni")))
        colourSearch->setEnabled(false);
    // The first activation only applies the default display mode, through the tlbNorm command.
    if (m_firstActivation) {
        m_firstActivation = false;
        // The default display mode, as its item of the display button sets it.
        runToolbarKey(QStringLiteral("tlbNorm"), false);
    }
    // `RestoreCountryMenu`: the main window shows this window's countries.
    m_host.showCountries(m_countries.menuItems());
    onActivated();
    // An open query information window is filled with this window's steps; otherwise the command
    // set is told it is not shown.
    if (state.fDotazy)
        Dotazy();
    else
        m_commands->setQueryInfoShown(false);
    SyncMenus();
    if (!m_grid->hasFocus())
        m_grid->setFocus();
}

// Clears the active pointer only if it is this window, so a late call cannot clear a newer active
// window.
void ResultWindowBase::deactivated()
{
    if (activeWindow() == this)
        activeWindow() = nullptr;
    if (QAction* find = m_host.menuItem(QStringLiteral("mnuVyhl")))
        find->setChecked(false);
    if (QAction* pop = m_host.menuItem(QStringLiteral("mnuPop1")))
        pop->setVisible(false);
}

// m_followed stops enterArea and showEvent from connecting the same frame twice.
void ResultWindowBase::followSubWindow(QMdiSubWindow* child)
{
    if (!child || child == m_followed)
        return;
    m_followed = child;
    connect(child, &QMdiSubWindow::windowStateChanged, this,
            [this, child](Qt::WindowStates before, Qt::WindowStates now) {
                // A minimised window only resets the host's front kind; it is neither activated
                // nor fitted.
                if (now & Qt::WindowMinimized) {
                    // An icon is no window in front.
                    m_host.state().frm = app::WindowKind::None;
                    return;
                }
                if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                    activated();
                const Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowMinimized;
                // A fit that was put off while the window was maximised or minimised runs after
                // the restore, queued so that it comes after the frame has set its own geometry.
                // It checks again, because the pending fit may have been cleared in between.
                if ((before & filling) && !(now & filling) && m_fitOnRestore)
                    // After the frame has put back its own size.
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            if (m_fitOnRestore)
                                fitFrameTo(m_fitOnRestore->first, m_fitOnRestore->second);
                        },
                        Qt::QueuedConnection);
                // A dialog over the window takes the focus, not the window's place in front:
                // only another child of the area does that.
                QMdiArea* area = child->mdiArea();
                if ((before & Qt::WindowActive) && !(now & Qt::WindowActive) && area &&
                    area->activeSubWindow() && area->activeSubWindow() != child)
                    deactivated();
            });
}

// Returns the new frame, or null for no area; the frame is deleted on close together with this
// window.
QMdiSubWindow* ResultWindowBase::enterArea(QMdiArea* area)
{
    if (!area)
        return nullptr;
    QMdiSubWindow* child = area->addSubWindow(this);
    child->setObjectName(objectName());
    child->setAttribute(Qt::WA_DeleteOnClose);
    // The main window's menus carry the keys (Ctrl+F4 closes through them): the same key on the
    // frame's own menu would make it ambiguous, and so dead.
    if (QMenu* own = child->systemMenu()) {
        for (QAction* action : own->actions())
            action->setShortcut(QKeySequence());
    }
    // Followed from the start: the area activates a window as it first shows it.
    followSubWindow(child);
    return child;
}

// Sets the frame's least size, opening size, normal geometry and saved position before showing it,
// then keeps an unmaximised frame inside the area and activates it. Without a frame, the widget is
// only shown.
void ResultWindowBase::showInFront()
{
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    const QSize opening = openingSize();
    if (child) {
        fitLeastSizeToArea(*child, *this);
        if (opening.isValid())
            child->resize(childFrameSizeFor(*child, *this, opening,
                                            m_grid->isVisibleTo(this) ? app::RowRoom::Screenful
                                                                      : app::RowRoom::AsAsked));
        keepNormalGeometry(child);
        if (m_host.settings())
            restoreFormPosition(child, *m_host.settings(), FirstOpening::AsDesigned);
        // A window that sizes itself to what it shows keeps only its place, and takes its size
        // before it shows: over a maximised window the area maximises it as it shows, and the
        // frame keeps the size it has then for its restore.
        if (!opening.isValid()) {
            // Clearing the maximised flag and adjusting the size before show lets the frame record
            // its natural size as the size to restore.
            child->setWindowState(child->windowState() & ~Qt::WindowMaximized);
            child->adjustSize();
        }
    }
    show();
    if (!child)
        return;
    child->show();
    if (!child->isMaximized())
        keepInArea(*child);
    if (QMdiArea* area = child->mdiArea())
        area->setActiveSubWindow(child);
}

// The MDI frame when there is one, else the window itself; this is what positions are saved for
// and what sizes are fitted to.
QWidget* ResultWindowBase::frame()
{
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    return child ? static_cast<QWidget*>(child) : this;
}

// Clicking the column already sorted ascending sorts it descending. Clicking any other column, or
// the same one when it is descending, sorts ascending; field names are compared without regard to
// case.
void ResultWindowBase::sortByColumn(int column)
{
    if (!m_commands || !m_model)
        return;
    const QString field = m_model->fieldOf(column);
    const auto order = m_commands->columnOrder();
    const bool descending =
        order && order->column.compare(field, Qt::CaseInsensitive) == 0 && !order->descending;
    m_commands->SortBy(field, descending);
    showSortIndicator();
    if (isActiveResultWindow())
        showSortOffer();
    m_grid->setFocus();
}

void ResultWindowBase::showSortIndicator()
{
    QHeaderView* header = m_grid->horizontalHeader();
    const auto order = m_commands ? m_commands->columnOrder() : std::nullopt;
    // The arrow is hidden when there is no column order or when its field has no column in the
    // model.
    const int column = order && m_model ? m_model->columnOf(order->column) : -1;
    header->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        header->setSortIndicator(column,
                                 order->descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// The size is applied to the frame, or to the widget itself when there is no frame.
void ResultWindowBase::fitFrameTo(const QSize& inner, app::RowRoom rows)
{
    QWidget* outer = frame();
    if (outer->isMaximized() || outer->isMinimized() || outer->isFullScreen()) {
        // The user's state stays; the window gets the size when it is restored.
        m_fitOnRestore = {inner, rows};
        return;
    }
    m_fitOnRestore.reset();
    if (auto* child = qobject_cast<QMdiSubWindow*>(outer)) {
        child->resize(childFrameSizeFor(*child, *this, inner, rows));
        keepInArea(*child);
    } else
        resize(inner);
}

void ResultWindowBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_everShown lets unload store a position only for windows that were seen. Frames not added
    // through enterArea are followed from here.
    m_everShown = true;
    followSubWindow(qobject_cast<QMdiSubWindow*>(parentWidget()));
}

void ResultWindowBase::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window of its own (not inside the main window's area) comes to the front as a window;
    // it leaves the front when another result window comes there.
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        activated();
}

// unload runs before the base handler, while the frame and the host's menus are still there.
void ResultWindowBase::closeEvent(QCloseEvent* event)
{
    unload();
    QWidget::closeEvent(event);
}

// Guarded by m_unloaded, so the close and the destruction together tear down only once.
void ResultWindowBase::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (QAction* pop = m_host.menuItem(QStringLiteral("mnuPop1")))
        pop->setVisible(false);
    // The model is detached before the command set unloads, so the grid stops asking for cells
    // first.
    if (m_grid)
        m_grid->setModel(nullptr);
    if (m_commands)
        m_commands->unload();
    if (activeWindow() == this)
        activeWindow() = nullptr;
    registry().removeAll(this);
    // A window the user never saw (a cancelled search) has no position of its own to keep.
    if (m_host.settings() && m_everShown)
        storeFormPosition(frame(), *m_host.settings());
    // The query information has no window left to show.
    frmDotazy* info = frmDotazy::current();
    // The query information window closes only when this was the last result window, since this
    // window has already left the registry.
    if (registry().isEmpty() && info)
        info->close();
    m_host.windowClosed();
}
