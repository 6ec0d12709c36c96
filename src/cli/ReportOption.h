#pragma once

#include "Command.h"
#include "report/ReportExport.h"

#include <QCommandLineOption>
#include <QList>

#include <optional>

class QCommandLineParser;

namespace db
{
class Connection;
}

namespace cli
{

class CommandContext;

// --report FORMAT --output FILE of the listing commands: the rows found written as the report
// window writes them, instead of the table on the standard output.
struct ReportRequest {
    report::ReportFormat format = report::ReportFormat::Text;
    QString output;
    report::ReportColumns columns;
    QString title;
    QChar csvSeparator = QLatin1Char(',');
    report::TextEncoding encoding = report::TextEncoding::Windows1250;
};

QList<QCommandLineOption> reportOptions();
// True when the line asks for a PDF report, which is painted with the graphics libraries.
bool reportsPdf(const QCommandLineParser& parser);
// nullopt without --report; throws UsageError for a bad value or --report without --output.
// The title defaults to the command's words.
std::optional<ReportRequest> readReportRequest(const QCommandLineParser& parser,
                                               const QString& defaultTitle);
// Writes the report of the source through the same core as the report window. Throws
// CommandFailed.
int writeReportFile(db::Connection& connection, const report::ReportSource& source,
                    const ReportRequest& request, CommandContext& context);

// A command that lists grades: with --report it writes them as a report instead.
class ListingCommand : public Command
{
public:
    bool drawsPictures(const QCommandLineParser& options) const override
    {
        return reportsPdf(options);
    }

protected:
    // The report asked for on the line, titled by the command's words and arguments.
    std::optional<ReportRequest> reportRequest(const CommandArguments& arguments) const
    {
        return readReportRequest(arguments.options,
                                 (words() + arguments.positional).join(QLatin1Char(' ')));
    }
};

} // namespace cli
