/*
 * Keeps the countries of a grade table as sorted, distinct country menu items, with item 0 alone
 * meaning all. It turns them back into codes and caption text. fromChoice parses the dialog's
 * answer into items and passes them to ofItems, which does the checking.
 */
#include "results/GradeTableCountries.h"

#include "app/CountryMenu.h"
#include "data/GradeQueries.h"
#include "results/CountryChoice.h"

#include <QRegularExpression>

#include <algorithm>

namespace results
{

QStringList GradeTableCountries::menuCodes(data::DatabaseKind kind)
{
    QStringList codes;
    for (int text : app::countryMenuTexts(kind == data::DatabaseKind::Ferrous))
        codes << (codes.isEmpty() ? QString() : app::countryCode(app::txt(text)));
    return codes;
}

GradeTableCountries GradeTableCountries::all(data::DatabaseKind kind)
{
    return {kind, {0}};
}

GradeTableCountries GradeTableCountries::ofItems(data::DatabaseKind kind, QList<int> items)
{
    const auto itemCount = static_cast<int>(menuCodes(kind).size());
    QList<int> countries;
    for (int item : items) {
        // Item 0 anywhere wins at once. With 30 menu items, {5, 2, 5, 99} becomes {2, 5}.
        if (item == 0)
            return all(kind);
        if (item > 0 && item < itemCount && !countries.contains(item))
            countries << item;
    }
    if (countries.isEmpty())
        return all(kind);
    std::sort(countries.begin(), countries.end());
    return {kind, countries};
}

std::optional<GradeTableCountries> GradeTableCountries::fromChoice(data::DatabaseKind kind,
                                                                   const QString& pom)
{
    const QString answer = pom.trimmed();
    if (answer == results::CountryChoiceCancelled)
        return std::nullopt;
    if (answer == results::CountryChoiceAll)
        return all(kind);
    const QStringList codes = menuCodes(kind);
    // Only codes of exactly three characters between quotes are taken. A code that no menu item
    // has is skipped, and finding none means all countries.
    static const QRegularExpression quoted(QStringLiteral("'([^']{3})'"));
    QList<int> items;
    for (auto match = quoted.globalMatch(answer); match.hasNext();) {
        const QString code = match.next().captured(1);
        for (int item = 1; item < codes.size(); ++item) {
            if (codes.at(item).compare(code, Qt::CaseInsensitive) == 0) {
                items << item;
                break;
            }
        }
    }
    return ofItems(kind, items);
}

QStringList GradeTableCountries::codes() const
{
    if (isAll())
        return {};
    const QStringList all = menuCodes(m_kind);
    QStringList chosen;
    for (int item : m_items)
        chosen << all.at(item);
    return chosen;
}

QStringList GradeTableCountries::codesInRowOrder() const
{
    QStringList ordered = codes();
    // Codes are compared without regard to case, so cze and CZE sort the same.
    std::sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return ordered;
}

QString GradeTableCountries::codesText() const
{
    return isAll() ? app::txt(145) : codes().join(QLatin1Char(','));
}

} // namespace results
