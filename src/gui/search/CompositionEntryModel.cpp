/*
 * Shows a composition entry, held by reference, as a flat table of three columns. Column 0 is the
 * element symbol: read-only, bold red and centred. Columns 1 and 2 are the limits: right-aligned
 * and editable. Edits go straight into the entry through setLimit. reload makes views re-read rows
 * and cells after the entry changed behind the model, and retranslate refreshes the three
 * captions. The entry must outlive the model, since only the reference is kept.
 */
#include "CompositionEntryModel.h"

#include "app/TextTable.h"

#include <QBrush>
#include <QFont>

using equivalents::LimitColumn;

CompositionEntryModel::CompositionEntryModel(equivalents::CompositionEntry& entry, QObject* parent)
    : QAbstractTableModel(parent), m_entry(entry)
{
}

int CompositionEntryModel::rowCount(const QModelIndex& parent) const
{
    // Flat table: a valid parent has no rows or columns under it.
    return parent.isValid() ? 0 : m_entry.rowCount();
}

int CompositionEntryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant CompositionEntryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool element = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Columns 1 and 2 are cast straight to LimitColumn, so those enum values must equal the
        // column numbers.
        return element ? m_entry.row(index.row()).element
                       : m_entry.limit(index.row(), static_cast<LimitColumn>(index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(element ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (element) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        return element ? QVariant(QBrush(Qt::red)) : QVariant();
    default:
        return {};
    }
}

bool CompositionEntryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole writes to a limit column reach the entry; the element column is refused, as
    // flags also make it uneditable.
    if (!index.isValid() || index.column() == 0 || role != Qt::EditRole)
        return false;
    // The limit is stored as the editor's text, not as a number.
    m_entry.setLimit(index.row(), static_cast<LimitColumn>(index.column()), value.toString());
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags CompositionEntryModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant CompositionEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return app::txt(521);
    case 1:
        return app::txt(250);
    case 2:
        return app::txt(251);
    default:
        return {};
    }
}

void CompositionEntryModel::reload()
{
    // An empty reset pair is enough: the model caches nothing, so views fetch every row and cell
    // again from the entry.
    beginResetModel();
    endResetModel();
}

void CompositionEntryModel::retranslate()
{
    // Captions come from app::txt on each headerData call, so signalling all three sections makes
    // the views fetch them in the new language.
    emit headerDataChanged(Qt::Horizontal, 0, 2);
}
