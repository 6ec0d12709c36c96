/*
 * Registers the options shared by every command on a QCommandLineParser and reads them back into
 * GlobalOptions. read refuses a password first, then checks that --data and --server are not both
 * given and that --server comes with --user. It converts --db, --lang and --format only when they
 * are set, so otherwise the struct's defaults stand. Every bad value ends in a UsageError that
 * names the accepted values.
 */
#include "GlobalOptions.h"

#include "CliErrors.h"
#include "app/TextTable.h"

#include <QCommandLineParser>

namespace cli
{
namespace
{

const QString DataOption = QStringLiteral("data");
const QString ServerOption = QStringLiteral("server");
const QString UserOption = QStringLiteral("user");
const QString DatabaseOption = QStringLiteral("db");
const QString LanguageOption = QStringLiteral("lang");
const QString FormatOption = QStringLiteral("format");
// Known only to refuse it: a password on the command line is seen by every user of the computer.
const QString PasswordOption = QStringLiteral("password");

int languageOffset(const QString& code)
{
    // Lower-cased first, so "EN" and "en" both give English.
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
    // Matched without regard to case, so "nz" selects NonFerrous just as "NZ" does.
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

void GlobalOptions::addTo(QCommandLineParser& parser)
{
    // Registered but hidden from --help, so the parser accepts --password and read can refuse it
    // with a clear message instead of an unknown-option error.
    QCommandLineOption password(PasswordOption, QString(), QStringLiteral("PASSWORD"));
    password.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({
        {DataOption,
         QStringLiteral("The folder of the embedded databases (default: the user's data folder)."),
         QStringLiteral("DIR")},
        {ServerOption,
         QStringLiteral("A PostgreSQL server instead of the embedded databases; an IPv6 address "
                        "in brackets: [::1]:5432."),
         QStringLiteral("HOST[:PORT]")},
        {UserOption,
         QStringLiteral("The user on --server; the password comes from BREX_PASSWORD or the "
                        "keyring, never from the command line."),
         QStringLiteral("USER")},
        {DatabaseOption,
         QStringLiteral("The database: Z ferrous metals (default) or NZ non-ferrous metals."),
         QStringLiteral("Z|NZ")},
        {LanguageOption, QStringLiteral("The language of the data texts (default cs)."),
         QStringLiteral("cs|sk|en|de")},
        {FormatOption,
         QStringLiteral("The output: tab-separated rows under a header row (default) or a JSON "
                        "array of objects."),
         QStringLiteral("tsv|json")},
        password,
    });
}

GlobalOptions GlobalOptions::read(const QCommandLineParser& parser)
{
    // Checked before anything else, so a password is refused even when other options are also
    // wrong.
    if (parser.isSet(PasswordOption))
        throw UsageError(
            QStringLiteral("no password on the command line: set BREX_PASSWORD or keep it in "
                           "the keyring"));
    GlobalOptions options;
    options.dataFolder = parser.value(DataOption);
    options.server = parser.value(ServerOption);
    options.user = parser.value(UserOption);
    // --data and --server choose different places for the databases, so giving both is refused
    // before --user is looked at.
    if (!options.dataFolder.isEmpty() && !options.server.isEmpty())
        throw UsageError(QStringLiteral("give either --data or --server, not both"));
    // A server without --user is refused; with --data, or with neither option, --user is not
    // checked.
    if (!options.server.isEmpty() && options.user.isEmpty())
        throw UsageError(QStringLiteral("--server needs --user"));
    // Unset options keep the defaults of GlobalOptions: Ferrous, jazyk 0 and Tsv.
    if (parser.isSet(DatabaseOption))
        options.database = databaseKind(parser.value(DatabaseOption));
    if (parser.isSet(LanguageOption))
        options.jazyk = languageOffset(parser.value(LanguageOption));
    if (parser.isSet(FormatOption))
        options.format = outputFormat(parser.value(FormatOption));
    return options;
}

} // namespace cli
