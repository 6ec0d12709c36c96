/*
 * Declares the report options shared by listing commands, turns them into a checked ReportRequest,
 * and writes the report file. readReportRequest returns nothing when --report is absent, so the
 * command prints as usual; otherwise it checks all report options before anything is written.
 * writeReportFile then builds the export for the chosen format, with a PDF writer from the diagram
 * module, and saves it to the output file.
 */
#include "ReportOption.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "DiagramModule.h"
#include "app/TextTable.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace cli
{
namespace
{

// These names are used both to declare the options and to look their values up in the parser.
const QString ReportName = QStringLiteral("report");
const QString OutputName = QStringLiteral("output");
const QString ColumnsName = QStringLiteral("columns");
const QString TitleName = QStringLiteral("title");
const QString SeparatorName = QStringLiteral("csv-separator");
const QString EncodingName = QStringLiteral("encoding");

} // namespace

QList<QCommandLineOption> reportOptions()
{
    return {
        {ReportName,
         QStringLiteral("Write the rows found as a report: txt, rtf, html, csv or pdf."),
         QStringLiteral("FORMAT")},
        {OutputName, QStringLiteral("The file of the report (replaced when it exists)."),
         QStringLiteral("FILE")},
        {ColumnsName,
         QStringLiteral("The report's columns in order, of zeme, norma, znacka, poznamka "
                        "(default zeme,znacka,norma,poznamka)."),
         QStringLiteral("KEYS")},
        {TitleName, QStringLiteral("The report's title."), QStringLiteral("TEXT")},
        {SeparatorName, QStringLiteral("The CSV separator: , (default) or ;."),
         QStringLiteral("CHAR")},
        {EncodingName,
         QStringLiteral("A text report in cp1250 (default, when every character fits) or utf-8."),
         QStringLiteral("NAME")},
    };
}

// True only when --report is set and names pdf. An unknown format name does not equal Pdf, so it
// gives false here and is refused later by readReportRequest.
bool reportsPdf(const QCommandLineParser& parser)
{
    return parser.isSet(ReportName) &&
           report::formatOfName(parser.value(ReportName)) == report::ReportFormat::Pdf;
}

std::optional<ReportRequest> readReportRequest(const QCommandLineParser& parser,
                                               const QString& defaultTitle)
{
    if (!parser.isSet(ReportName))
        return std::nullopt;
    ReportRequest request;
    const std::optional<report::ReportFormat> format =
        report::formatOfName(parser.value(ReportName));
    if (!format)
        throw UsageError(QStringLiteral("--report takes txt, rtf, html, csv or pdf, not \"%1\"")
                             .arg(parser.value(ReportName)));
    request.format = *format;
    request.output = parser.value(OutputName);
    if (request.output.isEmpty())
        throw UsageError(QStringLiteral("--report needs --output FILE"));
    // Keys are split on commas, empty parts are skipped and each key is trimmed, so "zeme,
    // znacka,," gives two columns. A key named twice is added twice.
    const QString keys = parser.isSet(ColumnsName) ? parser.value(ColumnsName)
                                                   : QStringLiteral("zeme,znacka,norma,poznamka");
    for (const QString& key : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<report::ReportColumn> column = report::columnOfKey(key.trimmed());
        if (!column)
            throw UsageError(QStringLiteral("--columns: no column \"%1\"").arg(key));
        request.columns.push_back(*column);
    }
    // A --columns of only commas, such as ",,", leaves no column and is refused.
    if (request.columns.empty())
        throw UsageError(QStringLiteral("--columns names no column"));
    request.title = parser.isSet(TitleName) ? parser.value(TitleName) : defaultTitle;
    // Only ";" changes the separator. An unset option or "," leaves the request's default, and
    // anything else is a usage error.
    const QString separator = parser.value(SeparatorName);
    if (separator == QLatin1String(";"))
        request.csvSeparator = QLatin1Char(';');
    else if (!separator.isEmpty() && separator != QLatin1String(","))
        throw UsageError(QStringLiteral("--csv-separator takes , or ;"));
    // The value is lowered first, so "UTF-8" and "utf8" both select UTF-8. "cp1250" or an unset
    // option leaves the request's default encoding.
    const QString encoding = parser.value(EncodingName).toLower();
    if (encoding == QLatin1String("utf-8") || encoding == QLatin1String("utf8"))
        request.encoding = report::TextEncoding::Utf8;
    else if (!encoding.isEmpty() && encoding != QLatin1String("cp1250"))
        throw UsageError(QStringLiteral("--encoding takes cp1250 or utf-8"));
    return request;
}

int writeReportFile(db::Connection& connection, const report::ReportSource& source,
                    const ReportRequest& request, CommandContext& context)
{
    // The export is given the output file's absolute folder; "out/r.pdf" gives the absolute path
    // of "out".
    report::ExportRequest exportRequest(request.format, QFileInfo(request.output).absolutePath());
    exportRequest.csvSeparator = request.csvSeparator;
    // For PDF the export gets a callback that makes a writer on the given device. It captures the
    // context by reference, and the export is built and saved within this call.
    if (request.format == report::ReportFormat::Pdf)
        exportRequest.painted = [&context](QIODevice& out) {
            return DiagramModule::makePdfWriter(out, context.options().jazyk);
        };
    app::setCurrentLanguage(context.options().jazyk);
    try {
        auto pending = report::buildExport(connection, source, {request.title, request.columns},
                                           context.jazykData(), exportRequest);
        pending->saveAs(request.output, request.encoding);
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    } catch (const std::runtime_error& e) {
        throw CommandFailed(QString::fromUtf8(e.what()));
    }
    return 0;
}

} // namespace cli
