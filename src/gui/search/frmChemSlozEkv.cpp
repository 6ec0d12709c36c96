/*
 * Runs the modal composition entry: a grid over the dialog's own copy of the entry, with OK, Reset
 * and Cancel. Editing opens at once in the current cell. Tab, Enter and Shift+Tab, from the grid
 * or from an open editor, go through moveOn, which refuses to leave a row whose minimum exceeds
 * its maximum. accept commits any open edit, checks the entry and then asks the caller's confirm
 * action. The dialog closes only when that action accepts; otherwise the message the action names
 * is shown and editing resumes at the first limit. Every close passes through done, which stores
 * the position when settings were given.
 */
#include "search/frmChemSlozEkv.h"

#include "CompositionEntryModel.h"
#include "CompositionLimitDelegate.h"
#include "app/TextTable.h"
#include "controls/DialogPosition.h"
#include "controls/Twips.h"
#include "equivalents/CompositionTyping.h"
#include "widgets/Background.h"
#include "widgets/CaptionWidth.h"
#include "widgets/FormPosition.h"
#include "widgets/FrmMBox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace gui
{
namespace
{

// Sizes in twips, turned into pixels for this widget by controls::twips.
constexpr int ButtonWidthTwips = 1095;
constexpr int ButtonHeightTwips = 375;
constexpr int ButtonGapTwips = 225;
constexpr int DialogWidthTwips = 5295;
constexpr int ElementColumnTwips = 1500;

} // namespace

frmChemSlozEkv::frmChemSlozEkv(data::DatabaseKind kind, CompositionDialogOptions options,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_kind(kind), m_options(std::move(options)),
      m_entry(m_options.restoreTo ? *m_options.restoreTo
                                  : equivalents::CompositionEntry(data::elementList(kind))),
      m_model(new CompositionEntryModel(m_entry, this)),
      m_delegate(new CompositionLimitDelegate(this)), m_grid(new QTableView(this)),
      m_ok(new QPushButton(this)), m_reset(new QPushButton(this)), m_cancel(new QPushButton(this)),
      m_titleWidth(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed))
{
    setObjectName(QStringLiteral("frmChemSlozEkv"));
    setModal(true);
    m_grid->setObjectName(QStringLiteral("tdbChSloz"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_reset->setObjectName(QStringLiteral("cmdReset"));
    m_cancel->setObjectName(QStringLiteral("cmdStorno"));
    m_ok->setDefault(true);

    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_delegate);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Moving to a cell opens its editor, as do any key and a double-click.
    m_grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed |
                            QAbstractItemView::DoubleClicked);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->setColumnWidth(0, controls::twips(*this, ElementColumnTwips));
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This filter handles Tab and Enter when no editor is open; keys inside an open editor are
    // handled by the delegate.
    m_grid->installEventFilter(this);
    if (m_options.functionMenu) {
        m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            m_options.functionMenu->popup(m_grid->viewport()->mapToGlobal(at));
        });
    }
    // Every row in sight: 19 rows for the ferrous elements, 30 for the non-ferrous ones.
    const int rowsHeight = m_grid->verticalHeader()->defaultSectionSize() * m_entry.rowCount();
    // The grid is 240 twips narrower than the dialog width, and its height is every row plus the
    // header, both frames and 2 pixels; 19 rows of 20 pixels give 380 for the rows alone.
    m_grid->setFixedSize(controls::twips(*this, DialogWidthTwips - 240),
                         rowsHeight + m_grid->horizontalHeader()->sizeHint().height() +
                             2 * m_grid->frameWidth() + 2);

    connect(m_delegate, &CompositionLimitDelegate::moveRequested, this, &frmChemSlozEkv::moveOn,
            Qt::QueuedConnection);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmChemSlozEkv::onCurrentChanged);
    connect(m_ok, &QPushButton::clicked, this, &frmChemSlozEkv::accept);
    connect(m_reset, &QPushButton::clicked, this, &frmChemSlozEkv::reset);
    connect(m_cancel, &QPushButton::clicked, this, &frmChemSlozEkv::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_ok, m_reset, m_cancel}) {
        button->setMinimumSize(controls::twips(*this, ButtonWidthTwips, ButtonHeightTwips));
        buttons->addWidget(button);
        // Each button is followed by a gap of a fifth of a button's width.
        buttons->addSpacing(controls::twips(*this, ButtonWidthTwips) / 5);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 0, Qt::AlignHCenter);
    // An invisible item whose width keeps the dialog at least as wide as its title.
    layout->addItem(m_titleWidth);
    layout->addSpacing(controls::twips(*this, ButtonGapTwips));
    layout->addLayout(buttons);
    // The dialog takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (m_options.pozadi)
        PaintBackground(this);
    NactiTexty();
    if (m_options.settings)
        controls::restoreDialogPosition(*this, *m_options.settings);
    // Editing opens on the first limit cell, the minimum of row 0.
    editCell(0, 1);
}

frmChemSlozEkv::~frmChemSlozEkv()
{
    // The grid and its model read and write the entry, which goes before the children do.
    delete m_grid;
    delete m_model;
}

void frmChemSlozEkv::NactiTexty()
{
    // An empty caption gives the default title, text 103.
    setWindowTitle(m_options.caption.isEmpty() ? app::txt(103) : m_options.caption);
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // The layout's side margins are subtracted, so the item plus the margins make exactly the
    // title's width.
    m_titleWidth->changeSize(widthForCaption(this, windowTitle()) - margins.left() -
                                 margins.right(),
                             0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (layout())
        layout()->invalidate();
    m_ok->setText(app::txt(243));
    // Reset reads text 386 when there is a stored entry to restore, and text 257 otherwise.
    m_reset->setText(m_options.restoreTo ? app::txt(386) : app::txt(257));
    m_cancel->setText(app::txt(333));
    m_model->retranslate();
}

void frmChemSlozEkv::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        NactiTexty();
    QDialog::changeEvent(event);
}

void frmChemSlozEkv::entryChanged()
{
    m_model->reload();
    editCell(0, 1);
}

void frmChemSlozEkv::reset()
{
    commitPendingEdit();
    // Reset brings back the stored entry when there is one, and otherwise empties the entry.
    if (m_options.restoreTo)
        m_entry = *m_options.restoreTo;
    else
        m_entry.reset();
    entryChanged();
}

void frmChemSlozEkv::commitPendingEdit()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    // indexWidget gives the editor open on the current cell, if there is one.
    if (QWidget* editor = m_grid->indexWidget(current))
        m_delegate->commit(editor);
}

void frmChemSlozEkv::accept()
{
    commitPendingEdit();
    const equivalents::Confirmation checked = equivalents::checkEntry(m_entry);
    m_model->reload();
    using Outcome = equivalents::Confirmation::Outcome;
    if (checked.outcome == Outcome::NothingEntered) {
        // An empty entry shows text 2550 only when a stored entry exists; in every case editing
        // returns to the first limit.
        if (m_options.restoreTo)
            ShowMessage(this, app::txt(2550));
        editCell(0, 1);
        return;
    }
    if (checked.outcome == Outcome::MinimumAboveMaximum) {
        refuseRow(checked.row);
        return;
    }
    const equivalents::Confirmation done =
        m_confirm ? m_confirm(m_entry) : equivalents::Confirmation::accepted();
    if (done.outcome == Outcome::Accepted) {
        QDialog::accept();
        return;
    }
    // Text number 0 means the message has already been given elsewhere, as when a failed search
    // was reported by the window.
    if (done.textNumber != 0)
        ShowMessage(this, app::txt(done.textNumber));
    editCell(0, 1);
}

void frmChemSlozEkv::done(int result)
{
    if (m_options.settings)
        storeFormPosition(this, *m_options.settings);
    QDialog::done(result);
}

void frmChemSlozEkv::editCell(int row, int column)
{
    const QModelIndex index = m_model->index(row, column);
    // m_refusing keeps onCurrentChanged from checking or redirecting this move, which the code
    // itself makes.
    m_refusing = true;
    m_grid->setCurrentIndex(index);
    m_refusing = false;
    m_grid->setFocus();
    // An editor opens only where none is already open.
    if (!m_grid->indexWidget(index))
        m_grid->edit(index);
}

void frmChemSlozEkv::refuseRow(int row)
{
    ShowMessage(this, app::txt(422));
    editCell(row, 1);
}

void frmChemSlozEkv::moveOn(bool backward)
{
    const QModelIndex current = m_grid->currentIndex();
    // With no current cell, the move starts from the minimum of row 0.
    const equivalents::GridCell from{current.isValid() ? current.row() : 0,
                                     current.isValid() ? current.column() : 1};
    const equivalents::GridCell to = backward
                                         ? equivalents::previousLimitCell(from, m_entry.rowCount())
                                         : equivalents::nextLimitCell(from, m_entry.rowCount());
    // Moving inside a row is free; only leaving a row checks its minimum against its maximum.
    if (to.row != from.row && m_entry.minimumExceedsMaximum(from.row)) {
        refuseRow(from.row);
        return;
    }
    editCell(to.row, to.column);
}

void frmChemSlozEkv::onCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_refusing || !current.isValid())
        return;
    // A row whose minimum is above its maximum keeps the focus until it is corrected.
    if (previous.isValid() && previous.row() != current.row() &&
        m_entry.minimumExceedsMaximum(previous.row())) {
        const int row = previous.row();
        // Deferred, so the refusal runs after the current change has finished and can move the
        // current cell back.
        QTimer::singleShot(0, this, [this, row] { refuseRow(row); });
        return;
    }
    // editableCell maps the cell to one that can be edited; when the column differs, the edit
    // moves there once the current change has finished.
    const equivalents::GridCell cell = equivalents::editableCell({current.row(), current.column()});
    if (cell.column != current.column()) {
        QTimer::singleShot(0, this, [this, cell] { editCell(cell.row, cell.column); });
    }
}

bool frmChemSlozEkv::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveOn(false);
            return true;
        case Qt::Key_Backtab:
            moveOn(true);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace gui
