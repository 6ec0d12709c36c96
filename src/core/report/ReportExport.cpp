#include "report/ReportExport.h"

#include "report/RtfReportWriter.h"
#include "report/TableReportWriters.h"
#include "report/TextReportWriter.h"
#include "report/Windows1250.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <array>
#include <stdexcept>

namespace report
{
namespace
{

constexpr std::array<const char*, 5> Names{"txt", "rtf", "html", "csv", "pdf"};

QString madeFolder(const QString& dataFolder, const char* name)
{
    const QString folder = QDir(dataFolder).filePath(QLatin1String(name));
    QDir().mkpath(folder);
    return folder;
}

[[noreturn]] void failed(const QString& path, const QString& why)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(path, why).toStdString());
}

} // namespace

QString formatName(ReportFormat format)
{
    return QLatin1String(Names[static_cast<size_t>(format)]);
}

std::optional<ReportFormat> formatOfName(const QString& name)
{
    for (size_t i = 0; i < Names.size(); ++i) {
        if (name.compare(QLatin1String(Names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<ReportFormat>(i);
    }
    return std::nullopt;
}

QString exportFolder(const QString& dataFolder)
{
    return madeFolder(dataFolder, "Export");
}

QString layoutFolder(const QString& dataFolder)
{
    return madeFolder(dataFolder, "Print");
}

std::unique_ptr<ReportWriter> makeFileWriter(ReportFormat format, QIODevice& out,
                                             QChar csvSeparator)
{
    switch (format) {
    case ReportFormat::Text:
        return std::make_unique<TextReportWriter>(out);
    case ReportFormat::Rtf:
        return std::make_unique<RtfReportWriter>(out);
    case ReportFormat::Html:
        return std::make_unique<HtmlReportWriter>(out);
    case ReportFormat::Csv:
        return std::make_unique<CsvReportWriter>(out, csvSeparator);
    case ReportFormat::Pdf:
        break;
    }
    return nullptr;
}

PendingExport::PendingExport(ReportFormat format, const QString& folder)
    : m_format(format),
      m_file(QDir(folder).filePath(QStringLiteral("report-XXXXXX.") + formatName(format)))
{
    if (!m_file.open())
        failed(m_file.fileTemplate(), m_file.errorString());
}

void PendingExport::saveAs(const QString& path, TextEncoding encoding)
{
    // A report cut short by a full disk must not be saved as if it were whole.
    if (m_file.error() != QFileDevice::NoError || !m_file.flush() || !m_file.seek(0))
        failed(m_file.fileName(), m_file.errorString());
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        failed(path, target.errorString());
    const bool recode =
        m_format == ReportFormat::Text && encoding == TextEncoding::Windows1250 && m_fits1250;
    QByteArray carry; // a character cut by the end of a chunk
    while (!m_file.atEnd()) {
        const QByteArray chunk = m_file.read(1 << 20);
        const QByteArray bytes = recode ? utf8ToWindows1250(chunk, carry) : chunk;
        // A full disk takes part of a chunk without calling it an error.
        if (target.write(bytes) != bytes.size())
            failed(path, target.errorString());
    }
    if (!target.commit())
        failed(path, target.errorString());
}

std::unique_ptr<PendingExport> buildExport(db::Connection& connection, const ReportSource& source,
                                           const ReportLayout& layout, const QString& jazykData,
                                           const ExportRequest& request,
                                           const ReportProgress& progress)
{
    auto pending = std::make_unique<PendingExport>(request.format, request.folder);
    std::unique_ptr<ReportWriter> writer =
        request.format == ReportFormat::Pdf
            ? (request.painted ? request.painted(pending->device()) : nullptr)
            : makeFileWriter(request.format, pending->device(), request.csvSeparator);
    if (!writer)
        throw std::runtime_error("PDF reports are painted by the graphics part of the program");
    writeReport(connection, source, layout, jazykData, *writer, progress);
    pending->setFitsWindows1250(writer->fitsWindows1250());
    return pending;
}

} // namespace report
