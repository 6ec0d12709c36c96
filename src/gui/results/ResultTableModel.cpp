/*
 * Shows a CommandSet's result rows as a flat table model that grows as rows are read. reload
 * resets it whenever a table is loaded. fetchMore reads the next block, and takeKnownRows reports
 * the newly known rows to the view. Cells are read through cell, which turns read failures into
 * empty values. Captions, alignments and decimals are kept by lower-case field name, so they
 * outlive a reload. Marked rows take their colours from CommandSet::isMarked.
 */
#include "ResultTableModel.h"

#include "app/TextTable.h"
#include "db/ResultSet.h"
#include "results/CommandSet.h"

#include <QApplication>
#include <QPalette>

ResultTableModel::ResultTableModel(results::CommandSet& commands, QObject* parent)
    : QAbstractTableModel(parent), m_commands(&commands)
{
    connect(&commands, &results::CommandSet::tableLoaded, this, &ResultTableModel::reload);
    connect(&commands, &results::CommandSet::marksChanged, this, &ResultTableModel::repaintMarks);
    // Fills the model from whatever table the command set already holds.
    reload();
}

void ResultTableModel::reload()
{
    beginResetModel();
    const db::ResultSet* rows = m_commands ? m_commands->rows() : nullptr;
    m_fields = rows ? rows->columnNames() : QStringList();
    // Only the rows known so far are counted; the rest arrive through fetchMore.
    m_rows = rows ? rows->knownRowCount() : 0;
    // -1 when the result has no key column, which turns off mark colouring in data.
    m_keyColumn = rows ? rows->columnIndex(QStringLiteral("key_int")) : -1;
    endResetModel();
}

void ResultTableModel::takeKnownRows()
{
    const db::ResultSet* rows = m_commands ? m_commands->rows() : nullptr;
    const int known = rows ? rows->knownRowCount() : 0;
    // The grid may ask for more rows while it is told of these.
    if (known <= m_rows || m_insertingRows)
        return;
    m_insertingRows = true;
    // Inserts rows m_rows to known - 1: with 200 shown and 250 known, rows 200 to 249.
    beginInsertRows(QModelIndex(), m_rows, known - 1);
    m_rows = known;
    endInsertRows();
    m_insertingRows = false;
}

bool ResultTableModel::canFetchMore(const QModelIndex& parent) const
{
    const db::ResultSet* rows = m_commands ? m_commands->rows() : nullptr;
    // The view keeps calling fetchMore until the result set reports its count as known.
    return !parent.isValid() && rows && !rows->countKnown();
}

void ResultTableModel::fetchMore(const QModelIndex& parent)
{
    db::ResultSet* rows = m_commands ? m_commands->rows() : nullptr;
    if (parent.isValid() || !rows)
        return;
    try {
        // Asking for the last row of the next block makes the result set read it, e.g. 200 rows
        // held and a block of 100 asks for row 299; the answer itself is not used.
        rows->hasRow(m_rows + rows->blockSize() - 1); // reads the next block
    } catch (const std::exception&) {
        return; // the server went away: the grid keeps what it has
    }
    takeKnownRows();
}

void ResultTableModel::repaintMarks()
{
    // New rows are reported first, so the dataChanged range matches the row count.
    takeKnownRows();
    if (m_rows == 0 || m_fields.isEmpty())
        return;
    // The grid repaints only what it shows.
    emit dataChanged(index(0, 0), index(m_rows - 1, static_cast<int>(m_fields.size()) - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole});
}

int ResultTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ResultTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QString ResultTableModel::fieldOf(int column) const
{
    return column >= 0 && column < m_fields.size() ? m_fields.at(column) : QString();
}

int ResultTableModel::columnOf(const QString& field) const
{
    for (int column = 0; column < m_fields.size(); ++column) {
        // Matching ignores case, like the lower-case keys of the caption, alignment and decimals
        // maps.
        if (m_fields.at(column).compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QVariant ResultTableModel::cell(int row, int column) const
{
    if (!m_commands || !m_commands->rows() || row < 0 || row >= m_rows)
        return {};
    try {
        return m_commands->rows()->value(row, column);
    } catch (const std::exception&) {
        return {}; // the server went away: the cell stays empty
    }
}

bool ResultTableModel::sameCells(int upper, int lower, int column) const
{
    // Cells merge only within one country's group: a run never crosses into another country.
    const int country = columnOf(QStringLiteral("zeme"));
    // For the country column itself this check is skipped; the comparison below covers it.
    if (country >= 0 && country != column && cell(upper, country) != cell(lower, country))
        return false;
    return cell(upper, column) == cell(lower, column);
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_fields.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const QVariant value = cell(index.row(), index.column());
        if (value.isNull())
            return {};
        // Decimals apply only when the value converts to a number; any other value is shown as
        // trimmed text. E.g. 2 decimals and 3.14159 show as 3.14 with the app's decimal mark.
        const auto decimals = m_decimals.constFind(fieldOf(index.column()).toLower());
        bool number = false;
        const double shown = value.toDouble(&number);
        if (decimals != m_decimals.constEnd() && number)
            return QString::number(shown, 'f', *decimals)
                .replace(QLatin1Char('.'), app::decimalMark());
        return value.toString().trimmed();
    }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment alignment =
            m_alignments.value(fieldOf(index.column()).toLower(), Qt::AlignLeft);
        return QVariant::fromValue(Qt::Alignment(alignment | Qt::AlignVCenter));
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
        // `RowStyleFromMarks`: a marked row takes the selection colours, read from the marks
        // file rather than the server.
        if (m_keyColumn < 0)
            return {};
        const qint64 key = cell(index.row(), m_keyColumn).toLongLong();
        if (!m_commands->isMarked(key))
            return {};
        const QPalette palette = QApplication::palette();
        return role == Qt::BackgroundRole ? palette.brush(QPalette::Highlight)
                                          : palette.brush(QPalette::HighlightedText);
    }
    case SameAsAboveRole:
        // False on the first row, so every run shows its text in its first cell.
        return index.row() > 0 && sameCells(index.row() - 1, index.row(), index.column());
    case SameAsBelowRole:
        // False on the last row, so the delegate draws the closing line under it.
        return index.row() + 1 < m_rows && sameCells(index.row(), index.row() + 1, index.column());
    default:
        return {};
    }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString field = fieldOf(section);
    // A field without a caption shows its name in upper case.
    if (role == Qt::DisplayRole)
        return m_captions.value(field.toLower(), field.toUpper());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::Alignment(m_alignments.value(field.toLower(), Qt::AlignLeft) | Qt::AlignVCenter));
    return {};
}

void ResultTableModel::setColumnCaption(const QString& field, const QString& caption)
{
    m_captions.insert(field.toLower(), caption);
    const int column = columnOf(field);
    // Only a field the model has now updates the header; the caption is kept either way for a
    // later reload.
    if (column >= 0)
        emit headerDataChanged(Qt::Horizontal, column, column);
}

void ResultTableModel::setColumnDecimals(const QString& field, int decimals)
{
    // No dataChanged is sent, so cells already painted keep their format until they are next
    // painted.
    m_decimals.insert(field.toLower(), decimals);
}

void ResultTableModel::setColumnAlignment(const QString& field, Qt::Alignment alignment)
{
    m_alignments.insert(field.toLower(), alignment);
    const int column = columnOf(field);
    // With no rows there is no valid range to report.
    if (column >= 0 && m_rows > 0)
        emit dataChanged(index(0, column), index(m_rows - 1, column), {Qt::TextAlignmentRole});
}
