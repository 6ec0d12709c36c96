/*
 * Presents the report window's loaded rows as a flat Qt table. The row count is cached by reload,
 * the columns come live from the window's chosen columns, and cell text is read from the result
 * set only when a cell is asked for. Besides text, the data roles give the alignment, a blue
 * background for separator rows while separation is highlighted, and whether a cell continues its
 * neighbour above or below, which the merging delegate uses to span cells. Every server read is
 * wrapped so a thrown exception gives an empty value instead of escaping into painting. Call
 * reload whenever the window's rows or columns change.
 */
#include "report/ReportGridModel.h"

#include "db/ResultSet.h"
#include "report/CellMerging.h"
#include "report/ReportWindow.h"
#include "results/ResultTableModel.h"

#include <QBrush>

ReportGridModel::ReportGridModel(report::ReportWindow& window, QObject* parent)
    : QAbstractTableModel(parent), m_window(window)
{
}

void ReportGridModel::reload()
{
    // The reset brackets the change of m_rows so attached views drop their indexes and selection
    // before the count moves.
    beginResetModel();
    try {
        m_rows = m_window.rowCount();
    } catch (const std::exception&) {
        m_rows = 0; // the server went away: an empty grid
    }
    endResetModel();
}

int ReportGridModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int ReportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_window.columns().size());
}

QString ReportGridModel::text(int row, int column) const
{
    db::ResultSet* rows = m_window.rows();
    // Rows past the cached m_rows are refused even if the result set could give more, so the grid
    // shows only what the last reload counted.
    if (!rows || row < 0 || row >= m_rows || column >= rows->columnCount())
        return {};
    try {
        // CRLF becomes LF, so "a\r\nb" wraps as two lines without a stray carriage return.
        return rows->value(row, column)
            .toString()
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    } catch (const std::exception&) {
        return {};
    }
}

report::ReportRow ReportGridModel::reportRow(int row) const
{
    // Collects every column of the result set in its own order, which is the row shape
    // continuesCell compares.
    report::ReportRow values;
    db::ResultSet* rows = m_window.rows();
    if (!rows || row < 0 || row >= m_rows)
        return values;
    try {
        for (int column = 0; column < rows->columnCount(); ++column)
            values.values.push_back(rows->value(row, column));
    } catch (const std::exception&) {
        values.values.clear(); // the server went away: nothing merges
    }
    return values;
}

bool ReportGridModel::continuesAbove(int row, int column) const
{
    // Row 0 never continues anything, and a row equal to m_rows is refused before reading. For
    // example, SameAsBelow on the last of 10 rows asks for row 10 and gets false.
    return row > 0 && row < m_rows &&
           report::continuesCell(m_window.layout(), m_window.style(),
                                 m_window.columns()[static_cast<size_t>(column)],
                                 reportRow(row - 1), reportRow(row));
}

bool ReportGridModel::isSeparator(int row) const
{
    // Separator rows exist only when the layout has a Country column; a row whose country text is
    // blank or whitespace counts as one.
    const int country = m_window.layout().indexOf(report::ReportColumn::Country);
    return country >= 0 && text(row, country).trimmed().isEmpty();
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::TextAlignmentRole:
        // Composition text reads left to right; other columns are centred. All are top aligned so
        // wrapped cells in one row start level.
        return m_window.columns()[static_cast<size_t>(column)] == report::ReportColumn::Composition
                   ? QVariant(Qt::AlignLeft | Qt::AlignTop)
                   : QVariant(Qt::AlignHCenter | Qt::AlignTop);
    case Qt::BackgroundRole:
        if (m_window.style() == report::TableStyle::HighlightSeparation && isSeparator(row))
            return QBrush(QColor(0, 0, 255));
        return {};
    // SameAsBelow is the next row's SameAsAbove, so the two cells of a merged pair always agree.
    case ResultTableModel::SameAsAboveRole:
        return continuesAbove(row, column);
    case ResultTableModel::SameAsBelowRole:
        return continuesAbove(row + 1, column);
    default:
        return {};
    }
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles, vertical headers and out-of-range sections fall back to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return report::columnCaption(m_window.columns()[static_cast<size_t>(section)]);
}
