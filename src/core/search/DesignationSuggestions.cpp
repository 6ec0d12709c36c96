#include "search/DesignationSuggestions.h"

#include "data/GradeQueries.h"
#include "data/SearchForms.h"
#include "data/SearchKeys.h"
#include "db/Connection.h"
#include "db/SqlText.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace search
{
namespace
{

// Keys fetched for each index term: enough for the few that are near, few enough to stay fast.
constexpr int CandidatesPerTerm = 100;

int commonPrefix(const QString& a, const QString& b)
{
    int n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// How far a candidate may be from the typed key to be offered at all: one edit in a short
// key, up to three in a long one.
int farthestOffered(const QString& key)
{
    return std::clamp(static_cast<int>(key.size()) / 3, 1, 3);
}

// The index terms that give candidates: the key's beginning less its last one, two or three
// characters (a slip at the end), and with a slip at the beginning the key without its first
// character and either half of it, found by the trigram index.
QStringList indexTerms(const QString& key, db::Backend backend)
{
    QStringList patterns;
    for (int drop = 1; drop <= 3 && key.size() - drop >= 2; ++drop)
        patterns << key.left(key.size() - drop) + QLatin1Char('*');
    if (key.size() >= 4)
        patterns << QLatin1Char('*') + key.mid(1) + QLatin1Char('*');
    if (key.size() >= 6) {
        const qsizetype half = key.size() / 2;
        patterns << QLatin1Char('*') + key.left(half) + QLatin1Char('*')
                 << QLatin1Char('*') + key.mid(half) + QLatin1Char('*');
    }
    QStringList terms;
    for (const QString& pattern : patterns) {
        const QString term = data::indexRangeOf(data::designationCondition(pattern), backend);
        if (!term.isEmpty())
            terms << term;
    }
    return terms;
}

QString withCountries(const QString& condition, const QStringList& countryCodes)
{
    if (countryCodes.isEmpty())
        return condition;
    return QLatin1Char('(') + condition + QStringLiteral(") AND (") +
           data::countryCondition(countryCodes) + QLatin1Char(')');
}

} // namespace

std::vector<Suggestion> nearestKeys(const QString& key, const QStringList& candidates, int limit)
{
    std::vector<Suggestion> found;
    for (const QString& candidate : std::set<QString>(candidates.begin(), candidates.end())) {
        const int distance = editDistance(key, candidate);
        if (distance <= farthestOffered(key))
            found.push_back({{}, candidate, {}, distance, {}, {}});
    }
    std::sort(found.begin(), found.end(), [&key](const Suggestion& a, const Suggestion& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        const int pa = commonPrefix(key, a.key);
        const int pb = commonPrefix(key, b.key);
        if (pa != pb)
            return pa > pb;
        // A slip of one character before one missing or added: 42CrMo5 means 42CrMo4 sooner
        // than 42CrMo.
        const qsizetype la = std::abs(a.key.size() - key.size());
        const qsizetype lb = std::abs(b.key.size() - key.size());
        if (la != lb)
            return la < lb;
        return a.key < b.key;
    });
    if (found.size() > static_cast<size_t>(limit))
        found.resize(static_cast<size_t>(limit));
    return found;
}

int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(static_cast<size_t>(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<size_t>(j)];
            const int substitution = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[static_cast<size_t>(j)] =
                std::min({above + 1, row[static_cast<size_t>(j - 1)] + 1, substitution});
            diagonal = above;
        }
    }
    return row.back();
}

std::vector<Suggestion> designationSuggestions(db::Connection& connection, const QString& typed,
                                               const QStringList& countryCodes, int limit)
{
    std::vector<Suggestion> found;
    if (typed.contains(QLatin1Char('*')))
        return found;
    const QString key =
        data::searchKey(data::NormalizeDesignation(typed, data::spanishDotsAmong(countryCodes)));
    if (key.isEmpty())
        return found;

    QStringList candidates;
    for (const QString& term : indexTerms(key, connection.backend())) {
        const auto rows = connection.rows(
            QStringLiteral("SELECT DISTINCT vse.znac_s FROM vse WHERE %1 LIMIT %2")
                .arg(withCountries(term, countryCodes), QString::number(CandidatesPerTerm)));
        for (const auto& row : rows)
            candidates << row.at(0).toString();
    }
    found = nearestKeys(key, candidates, limit);

    // Each key as its grades write it, with the countries that have it.
    for (Suggestion& s : found) {
        std::map<QString, int> spellings;
        std::set<QString> countries;
        connection.forEachRow(
            QStringLiteral("SELECT zeme,znacka FROM vse WHERE ") +
                withCountries(QStringLiteral("vse.znac_s=") + sql::quoteLiteral(s.key),
                              countryCodes),
            [&](const db::Connection::Row& row) {
                countries.insert(row.at(0).toString().trimmed());
                ++spellings[row.at(1).toString()];
            });
        const auto most =
            std::max_element(spellings.begin(), spellings.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        s.designation = most == spellings.end() ? s.key : most->first;
        s.countries = QStringList(countries.begin(), countries.end());
    }
    return found;
}

} // namespace search
