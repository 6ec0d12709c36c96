#include "report/ReportExport.h"

#include "report/RtfReportWriter.h"
#include "report/TableReportWriters.h"
#include "report/TextReportWriter.h"
#include "report/Windows1250.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

#include <algorithm>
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

// A writer of the formats the core writes; null for PDF, which is painted on pages. The text
// goes out in the older code page while it fits, the pending export sorts that out on saving.
std::unique_ptr<ReportWriter> makeFileWriter(const ExportRequest& request, QIODevice& out)
{
    switch (request.format) {
    case ReportFormat::Text:
        return std::make_unique<TextReportWriter>(out,
                                                  TextReportWriter::Bytes::Windows1250WhileItFits);
    case ReportFormat::Rtf:
        return std::make_unique<RtfReportWriter>(out);
    case ReportFormat::Html:
        return std::make_unique<HtmlReportWriter>(out, request.style);
    case ReportFormat::Csv:
        return std::make_unique<CsvReportWriter>(out, request.csvSeparator);
    case ReportFormat::Pdf:
        break;
    }
    return nullptr;
}

constexpr qint64 ChunkSize = 1 << 20;

// Copies `count` bytes of `from` starting at `offset` to the end of `to`.
void copyBytes(QFile& from, qint64 offset, qint64 count, QFileDevice& to)
{
    if (!to.flush())
        failed(to.fileName(), to.errorString());
#ifdef Q_OS_LINUX
    // The kernel copies the bytes without bringing them through the program.
    loff_t at = offset;
    while (count > 0) {
        const ssize_t copied = ::copy_file_range(from.handle(), &at, to.handle(), nullptr,
                                                 static_cast<size_t>(count), 0);
        if (copied <= 0)
            break; // a file system that cannot: the bytes go the usual way
        count -= copied;
    }
    offset = at;
#endif
    if (count > 0 && !from.seek(offset))
        failed(from.fileName(), from.errorString());
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    while (count > 0) {
        const qint64 read = from.read(chunk.data(), std::min(count, ChunkSize));
        if (read <= 0)
            failed(from.fileName(), from.errorString());
        if (to.write(chunk.constData(), read) != read)
            failed(to.fileName(), to.errorString());
        count -= read;
    }
}

// Writes the first `count` bytes of `from`, which are in the older code page, as UTF-8.
void copyAsUtf8(QFile& from, qint64 count, QFileDevice& to)
{
    if (!from.seek(0))
        failed(from.fileName(), from.errorString());
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    QByteArray utf8;
    while (count > 0) {
        const qint64 read = from.read(chunk.data(), std::min(count, ChunkSize));
        if (read <= 0)
            failed(from.fileName(), from.errorString());
        utf8.resize(0);
        appendWindows1250AsUtf8(utf8, QByteArrayView(chunk.constData(), read));
        if (to.write(utf8) != utf8.size())
            failed(to.fileName(), to.errorString());
        count -= read;
    }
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
    if (m_file.error() != QFileDevice::NoError || !m_file.flush())
        failed(m_file.fileName(), m_file.errorString());
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        failed(path, target.errorString());
    // The bytes before the writer's turn to UTF-8 are in the older code page: they stay so only
    // when that is asked for and the whole text is in it; otherwise they become UTF-8.
    const qint64 size = m_file.size();
    const bool keepCodePage = !m_utf8Start && encoding == TextEncoding::Windows1250;
    const qint64 recoded = keepCodePage ? 0 : m_utf8Start.value_or(size);
    if (recoded > 0)
        copyAsUtf8(m_file, recoded, target);
    copyBytes(m_file, recoded, size - recoded, target);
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
            : makeFileWriter(request, pending->device());
    if (!writer)
        throw std::runtime_error("PDF reports are painted by the graphics part of the program");
    writeReport(connection, source, layout, jazykData, *writer, progress);
    pending->setUtf8Start(writer->utf8Start());
    return pending;
}

} // namespace report
