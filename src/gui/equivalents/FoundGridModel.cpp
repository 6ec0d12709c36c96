/*
 * Shows the equivalents window's found rows as a flat table that grows on demand. reload() resets
 * the model to the columns and the rows known so far. The view's fetchMore() asks the result set
 * for up to one more block, and takeKnownRows() announces only the rows that became known. Each
 * cell is read from the result set when asked for, and read errors give empty values. The fields
 * pro_znacku and zeme get fixed colours and alignment. Two custom roles report whether a cell
 * equals its neighbour above or below.
 */
#include "equivalents/FoundGridModel.h"

#include "db/ResultSet.h"
#include "equivalents/EquivalentsWindow.h"
#include "results/ResultTableModel.h"

#include <QBrush>
#include <QColor>

FoundGridModel::FoundGridModel(equivalents::EquivalentsWindow& window, QObject* parent)
    : QAbstractTableModel(parent), m_window(&window)
{
    reload();
}

void FoundGridModel::reload()
{
    beginResetModel();
    const db::ResultSet* rows = m_window ? m_window->foundRows() : nullptr;
    m_fields = rows ? rows->columnNames() : QStringList();
    // Only the rows fetched so far are shown; the rest arrive through fetchMore.
    m_rows = rows ? rows->knownRowCount() : 0;
    endResetModel();
}

int FoundGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FoundGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

bool FoundGridModel::canFetchMore(const QModelIndex& parent) const
{
    const db::ResultSet* rows = m_window ? m_window->foundRows() : nullptr;
    // Rows remain to fetch until the result set knows its full count.
    return !parent.isValid() && rows && !rows->countKnown();
}

void FoundGridModel::fetchMore(const QModelIndex& parent)
{
    db::ResultSet* rows = m_window ? m_window->foundRows() : nullptr;
    if (parent.isValid() || !rows)
        return;
    try {
        // Asks for the last row of the next block to make the set load up to it: with 100 known
        // rows and a block of 50, that is row 149. Whether that row exists does not matter,
        // because takeKnownRows reads the new count.
        rows->hasRow(m_rows + rows->blockSize() - 1);
    } catch (const std::exception&) {
        // A read failure leaves the rows already announced as they are.
        return;
    }
    takeKnownRows();
}

void FoundGridModel::takeKnownRows()
{
    const db::ResultSet* rows = m_window ? m_window->foundRows() : nullptr;
    const int known = rows ? rows->knownRowCount() : 0;
    // Rows are only ever added here; a smaller count waits for reload().
    if (known <= m_rows)
        return;
    // For example, with 100 rows shown and 150 known, rows 100 to 149 are inserted.
    beginInsertRows(QModelIndex(), m_rows, known - 1);
    m_rows = known;
    endInsertRows();
}

int FoundGridModel::columnOf(const QString& field) const
{
    // The comparison ignores case, and the first match wins.
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void FoundGridModel::setColumnCaption(const QString& field, const QString& caption)
{
    // Captions are keyed in lower case to match the case-insensitive lookup. A caption set before
    // its column exists still applies after a reload.
    m_captions.insert(field.toLower(), caption);
    const int column = columnOf(field);
    if (column >= 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant FoundGridModel::cell(int row, int column) const
{
    db::ResultSet* rows = m_window ? m_window->foundRows() : nullptr;
    // Rows not yet announced to the view are not read.
    if (!rows || row < 0 || row >= m_rows)
        return {};
    try {
        return rows->value(row, column);
    } catch (const std::exception&) {
        return {};
    }
}

QVariant FoundGridModel::value(int row, const QString& field) const
{
    const int column = columnOf(field);
    return column < 0 ? QVariant() : cell(row, column);
}

QVariant FoundGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The field name is lower-cased to compare it with the fixed names below.
    const QString field = m_fields.value(index.column()).toLower();
    switch (role) {
    case Qt::DisplayRole: {
        QString text = cell(index.row(), index.column()).toString();
        // The source label keeps its line break out of the one-line cell.
        if (field == QLatin1String("pro_znacku"))
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return text;
    }
    case Qt::TextAlignmentRole:
        return field == QLatin1String("pro_znacku") || field == QLatin1String("zeme")
                   ? QVariant(Qt::AlignCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return field == QLatin1String("pro_znacku") ? QVariant(QBrush(Qt::red)) : QVariant();
    case Qt::BackgroundRole:
        return field == QLatin1String("zeme") ? QVariant(QBrush(QColor(0, 255, 255))) : QVariant();
    case ResultTableModel::SameAsAboveRole:
        // Compares the raw cells, not the display text, so line breaks in pro_znacku count too.
        return index.row() > 0 &&
               cell(index.row(), index.column()) == cell(index.row() - 1, index.column());
    case ResultTableModel::SameAsBelowRole:
        return index.row() + 1 < m_rows &&
               cell(index.row(), index.column()) == cell(index.row() + 1, index.column());
    default:
        return {};
    }
}

QVariant FoundGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString field = m_fields.value(section);
    // A field without a caption shows its own name in upper case.
    return m_captions.value(field.toLower(), field.toUpper());
}
