#include "CountrySelection.h"

#include "ArgumentList.h"
#include "CliErrors.h"
#include "data/GradeQueries.h"

namespace cli
{

CountrySelection CountrySelection::take(ArgumentList& arguments, data::DatabaseKind kind)
{
    CountrySelection selection;
    const auto option = arguments.takeOption(QStringLiteral("--countries"));
    if (!option || option->trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return selection;
    const QStringList& known = data::databaseCountryCodes(kind);
    QStringList typed;
    for (const QString& part : option->split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString code = part.trimmed().toUpper();
        if (!known.contains(code))
            throw UsageError(QStringLiteral("unknown country %1 (the database has %2)")
                                 .arg(part.trimmed(), known.join(QLatin1Char(','))));
        typed << code;
    }
    if (typed.isEmpty())
        throw UsageError(QStringLiteral("--countries names no country"));
    selection.all = false;
    for (const QString& code : known)
        if (typed.contains(code))
            selection.codes << code;
    return selection;
}

QString CountrySelection::listText() const
{
    return codes.size() == 1 ? codes.front() : QString();
}

} // namespace cli
