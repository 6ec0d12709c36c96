/*
 * Offers standards near a typed one. typedStandard first splits a whole standard typed into one
 * field. standardSuggestions then turns the number into a search key and collects candidate
 * numbers through index-range queries on shortened prefixes of that key. It ranks them with
 * nearestKeys, then queries each chosen number again to find the kind most of its grades carry and
 * the countries that have it. Stored standard keys hold a kind, the NumberMark character, a number
 * and a trailing '|', which partsOf takes apart.
 */
#include "search/StandardSuggestions.h"

#include "data/GradeQueries.h"
#include "data/SearchForms.h"
#include "data/SearchKeys.h"
#include "db/Connection.h"

#include <algorithm>
#include <map>
#include <set>

namespace search
{
namespace
{

const QChar NumberMark(8);
// Caps each prefix query, so at most three times this many rows reach nearestKeys.
constexpr int CandidatesPerTerm = 100;

QString withoutBlanks(QString text)
{
    // Removes only spaces, so a typed kind such as "DIN EN" can match the stored kind key "DINEN"
    // after searchKey.
    return text.remove(QLatin1Char(' '));
}

// The grades of the chosen countries, joined to their standards as `n`.
QString standardsOfGrades(const QString& condition, const QStringList& countryCodes)
{
    QString statement =
        QStringLiteral("FROM vse_normy n JOIN vse ON vse.key_int=n.key_int WHERE ") + condition;
    // No chosen countries means no country condition at all, that is, every country; otherwise the
    // condition is added in parentheses.
    if (!countryCodes.isEmpty())
        statement +=
            QStringLiteral(" AND (") + data::countryCondition(countryCodes) + QLatin1Char(')');
    return statement;
}

// "KIND" 8 "NUMBER|" as its kind and number.
std::pair<QString, QString> partsOf(const QString& standardKey)
{
    // With no mark, mark is -1: the whole key becomes the number and the kind is empty. "DIN",
    // mark, "17440|" gives ("DIN", "17440").
    const qsizetype mark = standardKey.indexOf(NumberMark);
    QString number = standardKey.mid(mark + 1);
    if (number.endsWith(QLatin1Char('|')))
        number.chop(1);
    return {mark < 0 ? QString() : standardKey.left(mark), number};
}

} // namespace

std::pair<QString, QString> typedStandard(const QString& kind, const QString& number)
{
    // A whole standard typed in one field, "DIN 17441": its kind is what comes before its first
    // digit.
    const bool wholeInNumber = kind.trimmed().isEmpty();
    const bool wholeInKind = number.trimmed().isEmpty();
    // Both fields blank, or both filled, leaves nothing to split.
    if (wholeInNumber == wholeInKind)
        return {kind, number};
    const QString whole = (wholeInNumber ? number : kind).trimmed();
    qsizetype digit = 0;
    while (digit < whole.size() && !whole[digit].isDigit())
        ++digit;
    // "DIN 17441": the first digit is at 4 and whole[3] is a blank, giving ("DIN", "17441").
    // "DIN17441", "17441" and text with no digit are returned as typed.
    if (digit == 0 || digit == whole.size() || !whole[digit - 1].isSpace())
        return {kind, number};
    return {whole.left(digit).trimmed(), whole.mid(digit)};
}

std::vector<Suggestion> standardSuggestions(db::Connection& connection, const QString& typedKind,
                                            const QString& typedNumber,
                                            const QStringList& countryCodes, int limit)
{
    std::vector<Suggestion> found;
    const auto [kind, number] = typedStandard(typedKind, typedNumber);
    // A wildcard makes the input a pattern, and patterns get no suggestions.
    if (kind.contains(QLatin1Char('*')) || number.contains(QLatin1Char('*')))
        return found;
    const QString key = data::searchKey(data::NormalizeDesignation(number.trimmed()));
    const QString kindKey = data::searchKey(withoutBlanks(kind.trimmed()));
    // Checked after normalisation, so a number that normalises to nothing gets no suggestions.
    if (key.isEmpty())
        return found;

    // The standards whose number begins as the typed one less its last one, two or three
    // characters, through the index of numbers (or of kinds with their numbers).
    QStringList candidates;
    // Each prefix keeps at least two characters: key "17440" tries "1744*", "174*" and "17*"; key
    // "123" tries only "12*"; a two-character key runs no query.
    for (int drop = 1; drop <= 3 && key.size() - drop >= 2; ++drop) {
        const QString term = data::indexRangeOf(
            data::standardCondition(kind, key.left(key.size() - drop) + QLatin1Char('*')),
            connection.backend());
        // A prefix whose condition gives no index range is skipped.
        if (term.isEmpty())
            continue;
        connection.forEachRow(QStringLiteral("SELECT DISTINCT n.norma_s ") +
                                  standardsOfGrades(term, countryCodes) +
                                  QStringLiteral(" LIMIT ") + QString::number(CandidatesPerTerm),
                              [&](const db::Connection::Row& row) {
                                  const auto [k, n] = partsOf(row.at(0).toString());
                                  // With no kind typed, every number is kept. The same number can
                                  // be added by more than one prefix.
                                  if (kindKey.isEmpty() || k == kindKey)
                                      candidates << n;
                              });
    }
    // nearestKeys fills only key and distance; the loop below fills the rest.
    found = nearestKeys(key, candidates, limit);

    // Each number with the kind most of its grades give it, and their countries.
    for (Suggestion& s : found) {
        std::map<QString, int> kinds;
        std::set<QString> countries;
        // Matches the stored number exactly, so the trailing '|' is appended to the bound key.
        connection.forEachRow(QStringLiteral("SELECT vse.zeme,n.norma_s ") +
                                  standardsOfGrades(QStringLiteral("n.cislo_s=?"), countryCodes),
                              [&](const db::Connection::Row& row) {
                                  const QString k = partsOf(row.at(1).toString()).first;
                                  // With a typed kind, only rows of that kind count, both for the
                                  // kind tally and for the countries.
                                  if (!kindKey.isEmpty() && k != kindKey)
                                      return;
                                  countries.insert(row.at(0).toString().trimmed());
                                  ++kinds[k];
                              },
                              {s.key + QLatin1Char('|')});
        // The map runs in key order and max_element keeps the first maximum, so a tie goes to the
        // alphabetically first kind.
        const auto most =
            std::max_element(kinds.begin(), kinds.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        // With no matching row, the kind falls back to the typed kind key, which may be empty.
        s.standardKind = most == kinds.end() ? kindKey : most->first;
        s.standardNumber = s.key;
        s.designation = s.standardKind + QLatin1Char(' ') + s.key;
        s.countries = QStringList(countries.begin(), countries.end());
    }
    return found;
}

} // namespace search
