/*
 * Turns the --countries value into a CountrySelection. A missing value, or "all" in any case,
 * means every country; otherwise each comma-separated code is trimmed, upper-cased and checked
 * against the database's codes.
 */
#include "CountrySelection.h"

#include "CliErrors.h"
#include "data/GradeQueries.h"

#include <QCommandLineParser>

namespace cli
{
namespace
{

const QString CountriesOption = QStringLiteral("countries");

} // namespace

QCommandLineOption CountrySelection::option()
{
    return {CountriesOption,
            QStringLiteral("The countries searched: codes joined by commas (CZE,DEU) or all (the "
                           "default); brex-cli countries lists the codes."),
            QStringLiteral("CODES|all")};
}

CountrySelection CountrySelection::read(const QCommandLineParser& parser, data::DatabaseKind kind)
{
    CountrySelection selection;
    const QString option = parser.value(CountriesOption);
    if (!parser.isSet(CountriesOption) ||
        option.trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return selection;
    const QStringList& known = data::databaseCountryCodes(kind);
    QStringList typed;
    for (const QString& part : option.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString code = part.trimmed().toUpper();
        if (!known.contains(code))
            throw UsageError(QStringLiteral("unknown country %1 (the database has %2)")
                                 .arg(part.trimmed(), known.join(QLatin1Char(','))));
        typed << code;
    }
    // A value made only of commas or blanks, such as ",", leaves nothing typed and is refused
    // here.
    if (typed.isEmpty())
        throw UsageError(QStringLiteral("--countries names no country"));
    selection.all = false;
    // Walking the database's list rather than the typed one puts the codes in database order and
    // drops repeats: with known CZE,DEU,SVK, "deu, cze,deu" gives CZE,DEU.
    for (const QString& code : known)
        if (typed.contains(code))
            selection.codes << code;
    return selection;
}

} // namespace cli
