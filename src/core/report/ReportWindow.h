#pragma once

#include "app/WindowKind.h"
#include "db/DbError.h"
#include "report/ReportExport.h"
#include "report/ReportRows.h"
#include "report/ReportSettings.h"

#include <QObject>

#include <memory>

namespace db
{
class Connection;
class ResultSet;
} // namespace db

namespace report
{

// The window a report was handed over from.
struct ReportOrigin {
    QString caption;                              // the caller's caption: the report's title
    app::WindowKind kind = app::WindowKind::None; // put back into `frm` behind the report
    ReportSource source;                          // the table the caller made for the report
};

// The report window (`frmTiskSestava`): the columns chosen in the order they were checked, the
// table style, the export format and the page numbers, and the rows loaded for them. It only
// reads the table its caller made; the caller drops it when it closes.
class ReportWindow : public QObject
{
    Q_OBJECT
public:
    ReportWindow(db::Connection& connection, QString jazykData, ReportOrigin origin,
                 QObject* parent = nullptr);
    ~ReportWindow() override;

    const ReportOrigin& origin() const { return m_origin; }
    // The caller's caption with " (Tisková sestava)".
    QString windowCaption() const;
    const QString& jazykData() const { return m_jazykData; }
    db::Connection& connection() const { return m_connection; }

    // Column choice: a checked column joins at the end, an unchecked one leaves; either change
    // empties the grid until the data are loaded again.
    const ReportColumns& columns() const { return m_settings.columns; }
    bool isChecked(ReportColumn column) const;
    void setColumnChecked(ReportColumn column, bool checked);
    // `Zrus`: no column, merged texts, nothing loaded.
    void Zrus();

    // "Zvýraznit oddělení" means something only for groups of equivalents by similarity.
    bool separationOffered() const;
    TableStyle style() const { return m_settings.style; }
    void setStyle(TableStyle style);
    PageNumbers pageNumbers() const { return m_settings.pages; }
    void setPageNumbers(PageNumbers pages) { m_settings.pages = pages; }
    ReportFormat exportFormat() const { return m_format; }
    void setExportFormat(ReportFormat format) { m_format = format; }

    // What a stored layout holds, and taking one over (the data are not loaded).
    const ReportSettings& settings() const { return m_settings; }
    void applySettings(const ReportSettings& settings);

    // `Pripoj`: reads the rows of the chosen columns. False when no column is chosen or the
    // handed-over table is gone (failed says why).
    bool Pripoj();
    // The rows loaded; null before loading and after any change of the column choice.
    db::ResultSet* rows() const { return m_rows.get(); }
    bool loaded() const { return m_rows != nullptr; }
    ReportLayout layout() const { return {m_origin.caption, m_settings.columns}; }
    int rowCount() const;

    // Writes the report of the chosen columns into a pending export of its own.
    std::unique_ptr<PendingExport> buildExport(const ExportRequest& request,
                                               const ReportProgress& progress = {});

signals:
    // The column choice or the style changed: the grid is rebuilt empty.
    void columnsChanged();
    // Rows were loaded, or dropped.
    void rowsChanged();
    // The server refused: what it said, and the kind of failure the window reacts to.
    void failed(const QString& description, db::ErrorKind kind);

private:
    void dropRows();

    db::Connection& m_connection;
    QString m_jazykData;
    ReportOrigin m_origin;
    ReportSettings m_settings;
    ReportFormat m_format = ReportFormat::Html;
    std::unique_ptr<db::ResultSet> m_rows;
};

} // namespace report
