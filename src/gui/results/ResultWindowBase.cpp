#include "ResultWindowBase.h"

#include "MergedCellDelegate.h"
#include "ResultTableModel.h"
#include "ResultToolbar.h"
#include "WindowCommandKeys.h"
#include "app/TextTable.h"
#include "frmDotazy.h"
#include "frmFiltr.h"
#include "frmVyhledat.h"
#include "shell/MainWindowState.h"
#include "widgets/FormPosition.h"
#include "widgets/FrmMBox.h"
#include "widgets/StandardBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace
{

QList<ResultWindowBase*>& registry()
{
    static QList<ResultWindowBase*> windows;
    return windows;
}

ResultWindowBase*& activeWindow()
{
    static ResultWindowBase* window = nullptr;
    return window;
}

// The commands a click is ignored for while another command runs.
bool isLongCommand(const QString& key)
{
    static const QStringList keys = {
        QStringLiteral("tlbFil"), QStringLiteral("tlbZobOzn"), QStringLiteral("tlbP"),
        QStringLiteral("tlbD"),   QStringLiteral("tlbEkvZP"),  QStringLiteral("tlbEkvChS"),
        QStringLiteral("tlbMV"),
    };
    return keys.contains(key);
}

} // namespace

ResultWindowBase::ResultWindowBase(ResultWindowHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_toolbar(new ResultToolbar(this)),
      m_grid(new QTableView(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_grid->setObjectName(QStringLiteral("tdbNormy"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setShowGrid(false);
    m_grid->setWordWrap(false);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Rows of one height: the grid never measures rows it does not show.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->installEventFilter(this);
    m_grid->setItemDelegate(new MergedCellDelegate(m_grid));
    m_toolbar->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(m_toolbar, &ResultToolbar::clicked, this, &ResultWindowBase::onToolbarClicked);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPopupMenu(m_grid->viewport()->mapToGlobal(at)); });
    connect(m_toolbar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showPopupMenu(m_toolbar->mapToGlobal(at)); });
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

void ResultWindowBase::setCommands(std::unique_ptr<results::CommandSet> commands)
{
    m_commands = std::move(commands);
    results::CommandSet* core = m_commands.get();
    m_model = new ResultTableModel(*core, this);
    m_grid->setModel(m_model);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { onGridRowChanged(current); });
    connect(core, &results::CommandSet::tableLoaded, this, [this] {
        // A new model reset drops the selection model's connection target: bind again.
        onTableLoaded();
        onCountersChanged();
    });
    connect(core, &results::CommandSet::currentRowChanged, this,
            &ResultWindowBase::onCommandsCurrentRow);
    connect(core, &results::CommandSet::marksChanged, this, [this] { onCountersChanged(); });
    connect(core, &results::CommandSet::toolbarChanged, this, [this] {
        renderToolbar();
        SyncMenus();
    });
    connect(core, &results::CommandSet::displayModeChanged, this,
            [this](results::DisplayMode mode) { onDisplayModeChanged(mode); });
    connect(core, &results::CommandSet::conditionsChanged, this, [this] {
        if (m_host.state().fDotazy && isActiveResultWindow())
            Dotazy();
    });
    connect(core, &results::CommandSet::notice, this,
            [this](int text) { ShowMessage(this, app::txt(text)); });
    connect(core, &results::CommandSet::databaseFailed, this, &ResultWindowBase::showFailure);
    connect(core, &results::CommandSet::progress, this,
            [this](int step) { m_host.setProgress(step); });
}

void ResultWindowBase::showFailure(const QString& description)
{
    ShowMessage(this, app::txt(649), 3);
    ShowPlainBox(this, description);
}

int ResultWindowBase::kind() const
{
    return m_commands ? m_commands->kind() : app::NoResultWindowKind;
}

bool ResultWindowBase::offers(const QString& procedure) const
{
    if (!m_commands)
        return false;
    static const QStringList always = {
        QStringLiteral("ZaklTab"),     QStringLiteral("Prvni"),
        QStringLiteral("Druha"),       QStringLiteral("Browse"),
        QStringLiteral("ChSloz"),      QStringLiteral("Fil"),
        QStringLiteral("SetrX"),       QStringLiteral("ToggleFind"),
        QStringLiteral("Najdi_Dalsi"), QStringLiteral("ToggleShowMarked"),
        QStringLiteral("Dotazy"),
    };
    if (always.contains(procedure))
        return true;
    // The grade table marks all through `OznacVse`, every other window through the pair.
    if (procedure == QLatin1String("OznacVse"))
        return kind() == app::GradeTableKind;
    if (procedure == QLatin1String("OzVse") || procedure == QLatin1String("OdVse"))
        return kind() != app::GradeTableKind;
    if (procedure == QLatin1String("EkvWER"))
        return m_commands->offersHandOver(results::HandOverTarget::EquivalentsBySimilarity);
    if (procedure == QLatin1String("EkvCHS"))
        return m_commands->offersHandOver(results::HandOverTarget::EquivalentsByComposition);
    if (procedure == QLatin1String("MechTep"))
        return m_commands->offersHandOver(results::HandOverTarget::MechanicalProperties);
    return false;
}

void ResultWindowBase::ZaklTab()
{
    m_commands->ZaklTab();
}

void ResultWindowBase::Prvni()
{
    m_commands->Prvni();
}

void ResultWindowBase::Druha()
{
    m_commands->Druha();
}

void ResultWindowBase::setZT(bool toBase)
{
    m_commands->setZT(toBase);
}

void ResultWindowBase::chooseDisplayItem(const QString&)
{
    // The drop-down shows the mode in force by itself: the command sets it.
}

void ResultWindowBase::Browse()
{
    m_commands->Browse();
}

void ResultWindowBase::ChSloz(bool allRows)
{
    m_commands->ChSloz(allRows);
}

void ResultWindowBase::Fil()
{
    if (m_commands->findMode())
        ToggleFind(false);
    frmFiltr filter(*this);
    filter.exec();
    m_grid->setFocus();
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
    if (QAction* item = m_host.menuItem(QStringLiteral("mnuSetr")))
        item->setText(app::txt(m_commands->sortDirection().offered()));
    m_grid->setFocus();
}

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
    if (!m_commands->bVyhl() && m_commands->findMode())
        m_commands->endFindWithoutResult();
    SyncMenus();
    m_grid->setFocus();
}

results::FindResult ResultWindowBase::Otevri_Vyhl_Rec(const QString& condition)
{
    return m_commands->Otevri_Vyhl_Rec(condition);
}

void ResultWindowBase::Najdi_Dalsi()
{
    m_commands->Najdi_Dalsi();
    m_grid->setFocus();
}

void ResultWindowBase::OzVse()
{
    m_commands->OzVse();
}

void ResultWindowBase::OdVse()
{
    m_commands->OdVse();
}

void ResultWindowBase::OznacVse(bool mark)
{
    m_commands->OznacVse(mark);
}

void ResultWindowBase::ToggleShowMarked(bool on)
{
    m_commands->ToggleShowMarked(on);
    if (QAction* item = m_host.menuItem(QStringLiteral("mnuZobOzn")))
        item->setChecked(m_commands->showingMarked());
    m_grid->setFocus();
}

void ResultWindowBase::Oznac_Jeden()
{
    m_commands->Oznac_Jeden();
}

void ResultWindowBase::EkvWER()
{
    m_commands->handOver(results::HandOverTarget::EquivalentsBySimilarity);
}

void ResultWindowBase::EkvCHS()
{
    m_commands->handOver(results::HandOverTarget::EquivalentsByComposition);
}

void ResultWindowBase::MechTep()
{
    m_commands->handOver(results::HandOverTarget::MechanicalProperties);
}

void ResultWindowBase::Dotazy()
{
    if (!m_commands)
        return;
    app::MainWindowState& state = m_host.state();
    const bool wasOpen = frmDotazy::current() != nullptr;
    frmDotazy* info = frmDotazy::open(m_host.ownerWindow(), &state.fDotazy, m_host.settings());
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
    for (int slot = 0; slot <= history.CurrentView(); ++slot) {
        const data::QueryInfo& step = history.ViewInfo(slot);
        info->Predej_Info({windowTitle(), slot, step.kind, step.number, step.designation,
                           slot == 0 ? countryText() : QString(), QString()},
                          this, history.MaxView(), temp);
    }
    const data::QueryInfo& find = history.ViewInfo(history.findInfoSlot());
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

void ResultWindowBase::closeQueryInfo()
{
    if (frmDotazy* info = frmDotazy::current())
        info->close();
    releaseQueryButton();
}

void ResultWindowBase::onToolbarClicked(const QString& key, bool checked)
{
    if (!m_commands || (m_commands->Pracuji() && isLongCommand(key)))
        return;
    if (key == QLatin1String("tlbZakl"))
        Browse();
    else if (key == QLatin1String("tlbNorm"))
        ChSloz(false);
    else if (key == QLatin1String("tlbChSloz"))
        ChSloz(true);
    else if (key == QLatin1String("tlbFil"))
        Fil();
    else if (key == QLatin1String("tlbVyhl"))
        ToggleFind(checked);
    else if (key == QLatin1String("tlbVD"))
        Najdi_Dalsi();
    else if (key == QLatin1String("tlbZaklTab"))
        ZaklTab();
    else if (key == QLatin1String("tlbP")) {
        setZT(false);
        Prvni();
    } else if (key == QLatin1String("tlbD"))
        Druha();
    else if (key == QLatin1String("tlbZobOzn"))
        ToggleShowMarked(checked);
    else if (key == QLatin1String("tlbDotaz")) {
        if (checked)
            Dotazy();
        else
            closeQueryInfo();
    } else if (key == QLatin1String("tlbOzVse"))
        OzVse();
    else if (key == QLatin1String("tlbOdVse"))
        OdVse();
    else if (key == QLatin1String("tlbSetr"))
        SetrX();
    else if (key == QLatin1String("tlbEkvZP"))
        EkvWER();
    else if (key == QLatin1String("tlbEkvChS"))
        EkvCHS();
    else if (key == QLatin1String("tlbMV"))
        MechTep();
    renderToolbar();
    SyncMenus();
}

void ResultWindowBase::renderToolbar()
{
    if (m_commands)
        m_toolbar->render(m_commands->toolbar());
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
    if (!m_commands || !isActiveResultWindow())
        return;
    for (const results::MenuItemState& state :
         results::SyncMenus(m_commands->toolbar(), menuSyncContext())) {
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
    SyncMenus();
    if (QMenu* menu = m_host.popupMenu())
        menu->exec(globalPosition);
}

void ResultWindowBase::onCommandsCurrentRow(int row)
{
    if (!m_model || m_syncingRow)
        return;
    m_syncingRow = true;
    const QModelIndex current = m_grid->currentIndex();
    if (row < 0) {
        m_grid->clearSelection();
    } else if (!current.isValid() || current.row() != row) {
        int column = current.isValid() ? current.column() : 0;
        while (column < m_model->columnCount() - 1 && m_grid->isColumnHidden(column))
            ++column;
        const QModelIndex target = m_model->index(row, column);
        m_grid->setCurrentIndex(target);
        m_grid->scrollTo(target);
    }
    m_syncingRow = false;
    onCurrentRowChanged(row);
    onCountersChanged();
}

void ResultWindowBase::onGridRowChanged(const QModelIndex& current)
{
    if (!m_commands || m_syncingRow || !current.isValid())
        return;
    m_syncingRow = true;
    m_commands->setCurrentRow(current.row());
    m_syncingRow = false;
    onCurrentRowChanged(current.row());
    onCountersChanged();
}

bool ResultWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && m_commands) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Insert:
                Oznac_Jeden();
                return true;
            case Qt::Key_Home:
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
    if (QAction* item = m_host.menuItem(QStringLiteral("mnuSetr")))
        item->setText(app::txt(m_commands->sortDirection().offered()));
    if (QAction* pop = m_host.menuItem(QStringLiteral("mnuPop1"))) {
        pop->setText(app::txt(371));
        pop->setVisible(true);
    }
    if (QAction* colourSearch = m_host.menuItem(QStringLiteral("mnuHledatBarOznaceni")))
        colourSearch->setEnabled(false);
    if (m_firstActivation) {
        m_firstActivation = false;
        ChSloz(false);
    }
    onActivated();
    if (state.fDotazy)
        Dotazy();
    else
        m_commands->setQueryInfoShown(false);
    SyncMenus();
    if (!m_grid->hasFocus())
        m_grid->setFocus();
}

void ResultWindowBase::deactivated()
{
    if (activeWindow() == this)
        activeWindow() = nullptr;
    if (QAction* find = m_host.menuItem(QStringLiteral("mnuVyhl")))
        find->setChecked(false);
    if (QAction* pop = m_host.menuItem(QStringLiteral("mnuPop1")))
        pop->setVisible(false);
}

void ResultWindowBase::followSubWindow(QMdiSubWindow* child)
{
    if (!child || child == m_followed)
        return;
    m_followed = child;
    connect(child, &QMdiSubWindow::windowStateChanged, this,
            [this, child](Qt::WindowStates before, Qt::WindowStates now) {
                if (now & Qt::WindowMinimized) {
                    // An icon is no window in front.
                    m_host.state().frm = app::NoResultWindowKind;
                    return;
                }
                if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                    activated();
                // A dialog over the window takes the focus, not the window's place in front:
                // only another child of the area does that.
                QMdiArea* area = child->mdiArea();
                if ((before & Qt::WindowActive) && !(now & Qt::WindowActive) && area &&
                    area->activeSubWindow() && area->activeSubWindow() != child)
                    deactivated();
            });
}

QWidget* ResultWindowBase::frame()
{
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    return child ? static_cast<QWidget*>(child) : this;
}

void ResultWindowBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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

void ResultWindowBase::closeEvent(QCloseEvent* event)
{
    unload();
    QWidget::closeEvent(event);
}

void ResultWindowBase::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (QAction* pop = m_host.menuItem(QStringLiteral("mnuPop1")))
        pop->setVisible(false);
    if (m_grid)
        m_grid->setModel(nullptr);
    if (m_commands)
        m_commands->unload();
    if (activeWindow() == this)
        activeWindow() = nullptr;
    registry().removeAll(this);
    if (m_host.settings())
        storeFormPosition(frame(), *m_host.settings());
    // The query information has no window left to show.
    frmDotazy* info = frmDotazy::current();
    if (registry().isEmpty() && info)
        info->close();
    m_host.windowClosed();
}
