#include "GlobalOptions.h"

#include "ArgumentList.h"
#include "CliErrors.h"
#include "app/TextTable.h"

namespace cli
{
namespace
{

int languageOffset(const QString& code)
{
    const QString c = code.toLower();
    if (c == QLatin1String("cs"))
        return app::lang::Czech;
    if (c == QLatin1String("sk"))
        return app::lang::Slovak;
    if (c == QLatin1String("en"))
        return app::lang::English;
    if (c == QLatin1String("de"))
        return app::lang::German;
    throw UsageError(QStringLiteral("--lang must be cs, sk, en or de, not %1").arg(code));
}

data::DatabaseKind databaseKind(const QString& code)
{
    if (code.compare(QLatin1String("Z"), Qt::CaseInsensitive) == 0)
        return data::DatabaseKind::Ferrous;
    if (code.compare(QLatin1String("NZ"), Qt::CaseInsensitive) == 0)
        return data::DatabaseKind::NonFerrous;
    throw UsageError(
        QStringLiteral("--db must be Z (ferrous) or NZ (non-ferrous), not %1").arg(code));
}

OutputFormat outputFormat(const QString& code)
{
    if (code.compare(QLatin1String("tsv"), Qt::CaseInsensitive) == 0)
        return OutputFormat::Tsv;
    if (code.compare(QLatin1String("json"), Qt::CaseInsensitive) == 0)
        return OutputFormat::Json;
    throw UsageError(QStringLiteral("--format must be tsv or json, not %1").arg(code));
}

} // namespace

GlobalOptions GlobalOptions::take(ArgumentList& arguments)
{
    if (arguments.takeOption(QStringLiteral("--password")))
        throw UsageError(
            QStringLiteral("no password on the command line: set BREX_PASSWORD or keep it in "
                           "the keyring"));
    GlobalOptions options;
    options.dataFolder = arguments.takeOption(QStringLiteral("--data")).value_or(QString());
    options.server = arguments.takeOption(QStringLiteral("--server")).value_or(QString());
    options.user = arguments.takeOption(QStringLiteral("--user")).value_or(QString());
    if (!options.dataFolder.isEmpty() && !options.server.isEmpty())
        throw UsageError(QStringLiteral("give either --data or --server, not both"));
    if (!options.server.isEmpty() && options.user.isEmpty())
        throw UsageError(QStringLiteral("--server needs --user"));
    if (const auto db = arguments.takeOption(QStringLiteral("--db")))
        options.database = databaseKind(*db);
    if (const auto lang = arguments.takeOption(QStringLiteral("--lang")))
        options.jazyk = languageOffset(*lang);
    if (const auto format = arguments.takeOption(QStringLiteral("--format")))
        options.format = outputFormat(*format);
    return options;
}

} // namespace cli
