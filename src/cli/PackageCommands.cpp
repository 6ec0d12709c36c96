/*
 * Implements the package commands: making a signing key pair, building an update package from a
 * database, verifying a package, and applying one to a database. Option names are shared
 * constants, so describe and run agree, and verify and update declare the same public-key and
 * allow-unsigned options. Refusals from the update layer become CommandFailed, with texts from the
 * text table in the chosen language. The build command turns database and standard exceptions into
 * CommandFailed as well. update can first fetch a package from a download address into a private
 * folder, then applies it like a local descriptor.
 */
#include "PackageCommands.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "app/KeyringPasswordStore.h"
#include "app/Settings.h"
#include "app/StoredPasswords.h"
#include "app/SystemServices.h"
#include "app/TextTable.h"
#include "update/DownloadConfiguration.h"
#include "update/PackageBuilder.h"
#include "update/PackageDownload.h"
#include "update/PackageLoader.h"
#include "update/PackageSignature.h"
#include "update/PrivateFolder.h"
#include "update/UpdateRefused.h"
#include "update/UpdateRun.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace cli
{
namespace
{

// The names are written without leading dashes. They are used both to declare options in describe
// and to read them back from the parser by name.
const QString OutOption = QStringLiteral("out");
const QString KeyOption = QStringLiteral("key");
const QString YearOption = QStringLiteral("year");
const QString MonthOption = QStringLiteral("month");
const QString PartSizeOption = QStringLiteral("part-size");
const QString NameOption = QStringLiteral("name");
const QString LeastVersionOption = QStringLiteral("least-version");
const QString PublicKeyOption = QStringLiteral("public-key");
const QString FromOption = QStringLiteral("from");
const QString AllowUnsignedOption = QStringLiteral("allow-unsigned");
const QString AllowOlderOption = QStringLiteral("allow-older");

const QCommandLineOption PublicKey{
    PublicKeyOption,
    QStringLiteral("The public key (base64) the package must be signed with. Default: the key "
                   "of the settings."),
    QStringLiteral("KEY")};
const QCommandLineOption AllowUnsigned{
    AllowUnsignedOption,
    QStringLiteral("Take a package without a signature, or check one without a key: for the "
                   "maker's own tests of packages.")};

// Reads an option as an int within [least, most]. An unset or non-numeric value fails toInt, so a
// missing required --year gives the same UsageError as a bad value. For example, --month 13 gives
// "--month takes a whole number from 1 to 12".
int wholeNumber(const QCommandLineParser& parser, const QString& option, int least, int most)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < least || value > most)
        throw UsageError(QStringLiteral("--%1 takes a whole number from %2 to %3")
                             .arg(option)
                             .arg(least)
                             .arg(most));
    return value;
}

// A key given with --public-key wins over the one in the settings; either one is passed on as the
// Latin-1 bytes of its text.
QByteArray publicKey(const QCommandLineParser& parser)
{
    if (parser.isSet(PublicKeyOption))
        return parser.value(PublicKeyOption).toLatin1();
    return app::Settings().value(app::SettingKey::UpdatePublicKey).toLatin1();
}

// The proxy of the settings dialog; its password from the keyring.
update::DownloadSettings downloadSettings()
{
    app::KeyringPasswordStore keyring;
    return update::downloadSettingsOf(app::Settings(), keyring);
}

// Builds "refused (NAME): TEXT". TEXT is the refusal's own table text in the given language, then
// its detail when it has one, then, for every reason except a cancel, one more table text.
QString refusalText(const update::UpdateRefused& e, int jazyk)
{
    const app::TextTable& texts = app::TextTable::instance();
    QString text = texts.text(e.text().number, jazyk);
    if (!e.detail().isEmpty())
        text += QLatin1Char(' ') + e.detail();
    // The cancel's own text says that the data are unchanged.
    if (e.reason() != update::Refusal::Cancelled)
        text += QLatin1Char(' ') + texts.text(2960, jazyk);
    return QStringLiteral("refused (%1): %2").arg(update::refusalName(e.reason()), text);
}

// Said on every run that takes packages without a signature, so that it is never forgotten.
bool allowUnsigned(const QCommandLineParser& parser, CommandContext& context)
{
    // Returns whether unsigned packages are taken. The warning goes to the error stream, keeping
    // it apart from the command's result line.
    if (!parser.isSet(AllowUnsignedOption))
        return false;
    context.err() << "warning: --allow-unsigned: packages without a signature are taken; use it "
                     "only to test packages you made"
                  << Qt::endl;
    return true;
}

// An empty argument is a usage error; an absent positional reaches here empty through value(0).
// Any other argument is made absolute against the current folder.
QString descriptorArgument(const QString& given)
{
    if (given.isEmpty())
        throw UsageError(QStringLiteral("name the package's descriptor (.zaf or .naf)"));
    return QFileInfo(given).absoluteFilePath();
}

} // namespace

void PackageKeygenCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption({OutOption, QStringLiteral("The file of the private key (required)."),
                      QStringLiteral("FILE")});
}

// Takes no positional arguments. NewOnly makes the open fail when the file already exists, so an
// existing private key file is never replaced.
int PackageKeygenCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    arguments.expectAtMost(0);
    const QString path = arguments.options.value(OutOption);
    if (path.isEmpty())
        throw UsageError(QStringLiteral("--out names the file of the private key"));
    // The pair is generated before the file is opened. The private key is written with a trailing
    // newline, and the public key goes to standard output only after that write succeeded.
    const update::SigningKeys keys = update::generateSigningKeys();
    QFile file(path);
    // Readable by its owner only, from the first byte on.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(keys.privateKey + '\n') < 0)
        throw CommandFailed(path + QStringLiteral(": ") + file.errorString());
    context.out() << keys.publicKey << Qt::endl;
    return 0;
}

void PackageBuildCommand::describe(QCommandLineParser& parser) const
{
    parser.addOptions({
        {OutOption, QStringLiteral("The folder of the package (required)."),
         QStringLiteral("FOLDER")},
        {YearOption, QStringLiteral("The year of the package, two digits (required)."),
         QStringLiteral("YY")},
        {MonthOption, QStringLiteral("The month of the package, 1 to 12 (required)."),
         QStringLiteral("M")},
        {KeyOption, QStringLiteral("The private key file that signs the package."),
         QStringLiteral("FILE")},
        {PartSizeOption, QStringLiteral("The largest part in bytes (default 64 MiB)."),
         QStringLiteral("BYTES")},
        {NameOption,
         QStringLiteral("The name of the descriptor without its extension (default "
                        "aktual)."),
         QStringLiteral("NAME")},
        {LeastVersionOption, QStringLiteral("The least program version the data need."),
         QStringLiteral("VERSION")},
    });
}

// --year and --month are required through wholeNumber. --part-size and --name replace their
// defaults only when given, and --least-version is passed as read, empty when unset.
int PackageBuildCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    arguments.expectAtMost(0);
    const QCommandLineParser& p = arguments.options;
    update::BuildOptions options;
    options.outputFolder = p.value(OutOption);
    if (options.outputFolder.isEmpty())
        throw UsageError(QStringLiteral("--out names the folder of the package"));
    // The year is two digits, 0 to 99, and the month is 1 to 12; both ranges are checked before
    // any file or database is touched.
    options.year = wholeNumber(p, YearOption, 0, 99);
    options.month = wholeNumber(p, MonthOption, 1, 12);
    if (p.isSet(PartSizeOption))
        options.partBytes = wholeNumber(p, PartSizeOption, 1, 2000000000);
    if (p.isSet(NameOption))
        options.name = p.value(NameOption);
    options.leastProgramVersion = p.value(LeastVersionOption);
    // The key file is read whole and trimmed, so the trailing newline that keygen writes is
    // dropped before signing.
    if (p.isSet(KeyOption)) {
        QFile key(p.value(KeyOption));
        if (!key.open(QIODevice::ReadOnly))
            throw CommandFailed(key.fileName() + QStringLiteral(": ") + key.errorString());
        options.privateKey = key.readAll().trimmed();
    }
    // The database is opened only after every option is checked, so usage mistakes never need a
    // connection.
    auto connection = context.openDatabase();
    try {
        const update::BuildResult r =
            update::buildPackage(*connection, context.options().database, options);
        // Prints one tab-separated summary line: descriptor path, part count, total bytes, table
        // count and row count.
        context.out() << r.descriptorPath << '\t' << r.parts << " parts\t" << r.totalSize
                      << " bytes\t" << r.tables.size() << " tables\t" << r.rows << " rows"
                      << Qt::endl;
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    } catch (const std::exception& e) {
        throw CommandFailed(QString::fromStdString(e.what()));
    }
    return 0;
}

void PackageVerifyCommand::describe(QCommandLineParser& parser) const
{
    parser.addPositionalArgument(QStringLiteral("DESCRIPTOR"),
                                 QStringLiteral("The package's .zaf or .naf file."));
    parser.addOption(PublicKey);
    parser.addOption(AllowUnsigned);
}

int PackageVerifyCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    // No database is opened: the descriptor and its parts are checked against the key, and then
    // their content is read.
    arguments.expectAtMost(1);
    const QString path = descriptorArgument(arguments.positional.value(0));
    try {
        // The package kind comes from the descriptor path. Evaluating the allow argument calls
        // allowUnsigned, which prints its warning here when the option is set.
        const auto files = update::checkPackageFiles(path, update::kindOfDescriptor(path),
                                                     publicKey(arguments.options),
                                                     allowUnsigned(arguments.options, context));
        const update::PackageContent content = update::checkPackageContent(files, nullptr);
        // The per-table row counts are summed into one total for the result line.
        qint64 rows = 0;
        for (const qint64 n : content.rows)
            rows += n;
        // The month is zero-padded to two digits, so month 3 prints as "03". The last field says
        // whether the package carried a signature.
        context.out() << QStringLiteral("ok\t%1-%2\t%3 parts\t%4 tables\t%5 rows\t%6")
                             .arg(files.descriptor.fullYear())
                             .arg(files.descriptor.month, 2, 10, QLatin1Char('0'))
                             .arg(files.descriptor.parts)
                             .arg(content.tables.size())
                             .arg(rows)
                             .arg(files.signedPackage ? QStringLiteral("signed")
                                                      : QStringLiteral("unsigned"))
                      << Qt::endl;
    } catch (const update::UpdateRefused& e) {
        // Every refusal becomes CommandFailed, with its text in the context's language.
        throw CommandFailed(refusalText(e, context.options().jazyk));
    }
    return 0;
}

void UpdateCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption({FromOption,
                      QStringLiteral("The package's .zaf or .naf file, or its http://, https:// "
                                     "or ftp:// address (required)."),
                      QStringLiteral("PATH_OR_URL")});
    parser.addOption(PublicKey);
    parser.addOption(AllowUnsigned);
    parser.addOption(
        {AllowOlderOption, QStringLiteral("Apply a package older than the newest one applied.")});
}

int UpdateCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    arguments.expectAtMost(0);
    update::UpdateRequest request;
    // A --from that is not a download address goes through descriptorArgument below, so an unset
    // --from ends as a usage error.
    const QString from = arguments.options.value(FromOption);
    request.publicKey = publicKey(arguments.options);
    request.allowUnsigned = allowUnsigned(arguments.options, context);
    request.allowOlder = arguments.options.isSet(AllowOlderOption);
    request.self = {QStringLiteral("brex-cli"), app::ComputerName()};
    auto connection = context.openDatabase(true);
    const int jazyk = context.options().jazyk;
    update::LoadObserver observer;
    // Each load step is written to the error stream in the chosen language as it happens; standard
    // output keeps only the final result line.
    observer.step = [&](app::TextId step) {
        context.err() << app::TextTable::instance().text(step.number, jazyk) << Qt::endl;
    };
    try {
        // The private folder exists only for a download. It lives until the end of the try block,
        // which is after runUpdate has read the package from it.
        std::optional<update::PrivateFolder> downloads;
        if (update::isDownloadAddress(from)) {
            downloads.emplace();
            // The month is checked before the parts are fetched.
            request.descriptorPath = update::downloadPackage(
                from, downloads->path(), context.options().database, downloadSettings(), {},
                [&](const update::PackageDescriptor& d) {
                    // The descriptor is seen before the parts are fetched. A package already
                    // performed on this database is refused there with AlreadyPerformed, which is
                    // caught below like any other refusal.
                    if (update::updatePerformedOn(*connection, d))
                        throw update::UpdateRefused(update::Refusal::AlreadyPerformed);
                });
        } else {
            request.descriptorPath = descriptorArgument(from);
        }
        const update::LoadResult r =
            update::runUpdate(*connection, context.options().database, request, observer);
        // Each warning of the load goes to the error stream behind a table text; warnings do not
        // change the exit code.
        for (const QString& warning : r.warnings)
            context.err() << app::TextTable::instance().text(2811, jazyk) << ' ' << warning
                          << Qt::endl;
        qint64 rows = 0;
        for (const qint64 n : r.content.rows)
            rows += n;
        // The result line is "updated", the table count and the sum of rows over all tables,
        // separated by tabs.
        context.out()
            << QStringLiteral("updated\t%1 tables\t%2 rows").arg(r.content.tables.size()).arg(rows)
            << Qt::endl;
    } catch (const update::UpdateRefused& e) {
        throw CommandFailed(refusalText(e, jazyk));
    }
    return 0;
}

} // namespace cli
