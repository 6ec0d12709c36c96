#pragma once

#include "report/ReportRows.h"
#include "report/ReportSettings.h"
#include "report/ReportWriter.h"

#include <QChar>
#include <QString>
#include <QTemporaryFile>

#include <functional>
#include <memory>
#include <optional>

namespace report
{

enum class ReportFormat { Text, Rtf, Html, Csv, Pdf };

// "txt", "rtf", "html", "csv", "pdf": the name on the command line and the file suffix.
QString formatName(ReportFormat format);
std::optional<ReportFormat> formatOfName(const QString& name);

// How a text report is saved: in the older code page (only when every character fits it) or in
// UTF-8.
enum class TextEncoding { Windows1250, Utf8 };

// The folders of the data folder for exports and for stored layouts, made when missing.
QString exportFolder(const QString& dataFolder);
QString layoutFolder(const QString& dataFolder);

// A built export waiting to be saved: a temporary file of its own in the given folder, removed
// when the export is saved, given up or fails, whichever window or command it belongs to
// (where the system allows, the file has no name at all until then, so nothing is left behind
// even by a crash).
class PendingExport
{
public:
    // Throws std::runtime_error when the temporary file cannot be made.
    PendingExport(ReportFormat format, const QString& folder);
    ReportFormat format() const { return m_format; }
    QIODevice& device() { return m_file; }
    // Says where the writer's bytes turned to UTF-8 once the build is done (see
    // ReportWriter::utf8Start).
    void setUtf8Start(std::optional<qint64> start) { m_utf8Start = start; }
    // Whether the export can be saved in the older code page: a text report all of whose
    // characters fit it.
    bool fitsWindows1250() const { return !m_utf8Start.has_value(); }
    // Writes the export to path, replacing what is there; a text report in the older code page
    // when that is asked for and every character fits it, otherwise in UTF-8. Throws
    // std::runtime_error.
    void saveAs(const QString& path, TextEncoding encoding = TextEncoding::Windows1250);

private:
    ReportFormat m_format;
    QTemporaryFile m_file;
    std::optional<qint64> m_utf8Start = 0;
};

// Makes the writer of a format painted on pages (PDF) for the output device.
using PaintedWriterMaker = std::function<std::unique_ptr<ReportWriter>(QIODevice& out)>;

struct ExportRequest {
    ExportRequest(ReportFormat format, QString folder) : format(format), folder(std::move(folder))
    {
    }
    ReportFormat format;
    QString folder; // where the temporary file is made
    QChar csvSeparator = QLatin1Char(',');
    TableStyle style = TableStyle::MergeTexts; // which equal cells of the web page merge
    PaintedWriterMaker painted;                // for PDF
};

// Streams the report into a pending export of the requested format: the same for the report
// window and for the command line. Throws ReportCancelled, db::DbError or std::runtime_error
// (also for PDF without a painter); the temporary file goes with the object or the throw.
std::unique_ptr<PendingExport> buildExport(db::Connection& connection, const ReportSource& source,
                                           const ReportLayout& layout, const QString& jazykData,
                                           const ExportRequest& request,
                                           const ReportProgress& progress = {});

} // namespace report
