#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db
{

// The ORDER BY of a SELECT that names plain columns of its result, and the statements that read
// that result in its order from any row on. Rows are told apart by these columns (a grade's
// country and key): a block starts after the last row of the block before it, found through an
// index, never by counting the rows before it.
class OrderKey
{
public:
    using Row = std::vector<QVariant>;

    // Nullopt when the statement is no SELECT ending in ORDER BY plain column names.
    static std::optional<OrderKey> of(const QString& statement);

    const QStringList& columns() const { return m_columns; }

    // The first rows: the statement itself with a LIMIT.
    QString first(int count) const;
    // The rows after a key, bound with afterParameters.
    QString after(int count) const;
    QVariantList afterParameters(const Row& key) const;
    // The last rows, last first.
    QString last(int count) const;
    // Rows by their position, for a result whose keys do not tell its rows apart.
    QString at(int first, int count) const;
    // The key columns of every row in order, or of the first `limit` rows.
    QString keys(int limit = -1) const;
    QString count() const;
    // Every n-th key with its row number (n, 2n, ...), and the last row of `total`, with two
    // checks of the whole order: that no key repeats (the dense rank of the last row equals
    // its number) and that no key is NULL. Columns: the keys, number, rank, any NULL.
    QString everyNthKey(int n, int total) const;

    // <0, 0, >0 as the rows come in the statement's order: numbers as numbers, text by its
    // characters' codes, the way an index of country codes and keys orders them.
    int compare(const Row& a, const Row& b) const;
    // True when compare orders these values as the server does: numbers and plain ASCII text.
    bool comparesLikeTheServer(const Row& key) const;

private:
    struct Term {
        QString column;
        bool descending;
    };
    QString orderBy(bool reversed) const;
    QString page(const QString& where, bool reversed, const QString& tail) const;

    QString m_statement;
    QString m_source; // without its ORDER BY
    std::vector<Term> m_terms;
    QStringList m_columns;
};

} // namespace db
