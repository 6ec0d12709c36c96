/*
 * Holds the report window's state: the column choice, style, page numbers and export format, plus
 * the rows loaded for them. Any change of the column choice or of the applied layout drops the
 * loaded rows and emits columnsChanged, so Pripoj must run again. Exports query the source again
 * through buildExport instead of using the loaded rows.
 */
#include "report/ReportWindow.h"

#include "app/TextTable.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/ResultSet.h"

#include <algorithm>

namespace report
{

ReportWindow::ReportWindow(db::Connection& connection, QString jazykData, ReportOrigin origin,
                           QObject* parent)
    : QObject(parent), m_connection(connection), m_jazykData(std::move(jazykData)),
      m_origin(std::move(origin))
{
}

ReportWindow::~ReportWindow() = default;

QString ReportWindow::windowCaption() const
{
    return m_origin.caption + QStringLiteral(" (") + app::txt(107) + QLatin1Char(')');
}

bool ReportWindow::isChecked(ReportColumn column) const
{
    return std::find(m_settings.columns.begin(), m_settings.columns.end(), column) !=
           m_settings.columns.end();
}

void ReportWindow::setColumnChecked(ReportColumn column, bool checked)
{
    // Checking a checked column or unchecking an unchecked one does nothing, so the order and the
    // loaded rows stay.
    if (checked == isChecked(column))
        return;
    if (checked)
        m_settings.columns.push_back(column);
    else
        std::erase(m_settings.columns, column);
    dropRows();
    emit columnsChanged();
}

void ReportWindow::Zrus()
{
    m_settings.columns.clear();
    m_settings.style = TableStyle::MergeTexts;
    dropRows();
    emit columnsChanged();
}

bool ReportWindow::separationOffered() const
{
    return m_origin.kind == app::WindowKind::EquivalentsBySimilarity;
}

void ReportWindow::setStyle(TableStyle style)
{
    // Outside equivalents-by-similarity windows, separation is refused and the current style is
    // kept.
    if (style == TableStyle::HighlightSeparation && !separationOffered())
        return;
    m_settings.style = style;
}

void ReportWindow::applySettings(const ReportSettings& settings)
{
    m_settings = settings;
    // In other windows, a stored layout with separation falls back to merged texts, as setStyle
    // would.
    if (!separationOffered())
        m_settings.style = TableStyle::MergeTexts;
    dropRows();
    emit columnsChanged();
}

bool ReportWindow::Pripoj()
{
    // Old rows go first, so a failed or column-less load leaves the grid empty.
    dropRows();
    if (m_settings.columns.empty())
        return false;
    try {
        m_rows = m_connection.openResult(
            reportStatement(m_origin.source, m_settings.columns, m_jazykData));
    } catch (const db::DbError& error) {
        emit failed(error.serverMessage(), error.kind());
        // Emitted even when dropRows had nothing to drop, so the view always learns of the
        // failure.
        emit rowsChanged();
        return false;
    }
    emit rowsChanged();
    return true;
}

int ReportWindow::rowCount() const
{
    return m_rows ? m_rows->rowCount() : 0;
}

void ReportWindow::dropRows()
{
    if (!m_rows)
        return;
    m_rows.reset();
    emit rowsChanged();
}

std::unique_ptr<PendingExport> ReportWindow::buildExport(const ExportRequest& request,
                                                         const ReportProgress& progress)
{
    return report::buildExport(m_connection, m_origin.source, layout(), m_jazykData, request,
                               progress);
}

} // namespace report
