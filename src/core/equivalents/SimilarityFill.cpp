/*
 * Fills the found table of the equivalents by similarity: for each source grade it inserts the
 * grades that share a whole similarity code with it, or one not-found row when none match.
 * similarityCodes splits a grade's wer text into codes. similarityCondition turns those codes into
 * LIKE tests on vse.wer. FillEquivalentsBySimilarity adds an index filter and the country filter
 * to that condition and hands the whole condition to insertMatches. The position counter numbers
 * the sources from 1 and is written into every row, so the rows of one source form one group.
 */
#include "equivalents/SimilarityFill.h"

#include "data/GradeQueries.h"
#include "data/SimilarityCodeIndex.h"
#include "db/Connection.h"
#include "db/SqlText.h"
#include "equivalents/EquivalentTables.h"

namespace equivalents
{
namespace
{

// Closes each code in wer, so it separates the codes and also anchors the LIKE patterns at both
// ends of a code.
const QChar CodeEnd(7);

// The source's own country is always excluded. An empty country list adds no further restriction,
// so every other country is searched.
QString otherCountries(const SourceGrade& source, const QStringList& countryCodes)
{
    QString condition =
        QStringLiteral("(zeme<>") + sql::quoteLiteral(source.zeme) + QLatin1Char(')');
    if (!countryCodes.isEmpty())
        condition +=
            QStringLiteral(" AND (") + data::countryCondition(countryCodes) + QLatin1Char(')');
    return condition;
}

// The same position as the matches is written, so the not-found row takes the group's place in the
// found table.
void insertNotFound(db::Connection& connection, const EquivalentTables& tables,
                    const SourceGrade& source, int position, const QString& notFoundText)
{
    // Quoted, not bound: the statements of a fill can be replayed as they were sent.
    const QString text = sql::quoteLiteral(notFoundText);
    connection.execute(
        QStringLiteral("INSERT INTO %1 VALUES (%2, '---', %3, %3, 0, %4, ' ', ' ', %5)")
            .arg(tables.found(), sql::quoteLiteral(source.label()), text)
            .arg(source.key_int)
            .arg(position));
}

// Copies the matching vse rows into the found table, each headed by the source's label, key and
// group position. The material meaning and composition note come through left joins, so a grade
// without them is still inserted. The result of execute is taken as the number of grades found.
int insertMatches(db::Connection& connection, const EquivalentTables& tables,
                  const SourceGrade& source, int position, const QString& condition,
                  const QString& jazykData)
{
    return connection.execute(
        QStringLiteral("INSERT INTO %1 SELECT %2,vse.zeme,vse.norma,vse.znacka,vse.key_int,%3,"
                       "mat.%4vyznam,chstisk.%4poznamka,%5 FROM vse LEFT JOIN chstisk ON "
                       "vse.cislo_int=chstisk.cislo_int LEFT JOIN mat ON vse.mat=mat.mat WHERE ")
            .arg(tables.found(), sql::quoteLiteral(source.label()))
            .arg(source.key_int)
            .arg(jazykData)
            .arg(position) +
        condition + QStringLiteral(" ORDER BY vse.zeme,vse.key_int"));
}

} // namespace

// For example, "A", char 7, "B", char 7 gives A then B: the first search ends at index 1 and start
// moves to 2, then the second ends at 3 and start moves to 4, which is the size. Two adjacent
// closing characters give no empty code, because end equals start.
QStringList similarityCodes(const QString& wer)
{
    QStringList codes;
    qsizetype start = 0;
    while (start < wer.size()) {
        qsizetype end = wer.indexOf(CodeEnd, start);
        if (end < 0)
            end = wer.size(); // a last code without its closing character is still a code
        if (end > start)
            codes << wer.mid(start, end - start);
        start = end + 1;
    }
    return codes;
}

// For a code AB it gives two tests: wer starting with AB and the closing character, or containing
// the closing character, AB and the closing character. A code that only ends a longer one, such as
// XAB, therefore fails both tests.
QString similarityCondition(const QString& wer)
{
    QStringList terms;
    for (const QString& code : similarityCodes(wer)) {
        const QString whole = sql::escapeLike(code, false) + CodeEnd;
        terms << QStringLiteral("vse.wer LIKE ") + sql::quoteLiteral(whole + QLatin1Char('%'))
              << QStringLiteral("vse.wer LIKE ") +
                     sql::quoteLiteral(QLatin1Char('%') + QString(CodeEnd) + whole +
                                       QLatin1Char('%'));
    }
    if (terms.isEmpty())
        return {};
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

int FillEquivalentsBySimilarity(db::Connection& connection, const EquivalentTables& tables,
                                const std::vector<SourceGrade>& sources,
                                const QStringList& countryCodes, const QString& jazykData,
                                const QString& notFoundText)
{
    int found = 0;
    int position = 0;
    // The position is raised before use, so the first source is group 1.
    for (const SourceGrade& source : sources) {
        ++position;
        const QString codes = similarityCondition(source.wer);
        // The index narrows the grades to those sharing a code; the exact test stays.
        const QString indexed =
            data::similarityCodeFilter(connection.backend(), similarityCodes(source.wer));
        // When the source has no codes, no query is sent and the count is 0, which leads to the
        // not-found row. The index filter is joined only when the backend gives one.
        const int matches =
            codes.isEmpty()
                ? 0
                : insertMatches(
                      connection, tables, source, position,
                      codes + (indexed.isEmpty() ? QString() : QStringLiteral(" AND ") + indexed) +
                          QStringLiteral(" AND ") + otherCountries(source, countryCodes),
                      jazykData);
        if (matches == 0)
            insertNotFound(connection, tables, source, position, notFoundText);
        found += matches;
    }
    return found;
}

} // namespace equivalents
