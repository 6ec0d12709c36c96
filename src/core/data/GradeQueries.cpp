#include "data/GradeQueries.h"

#include "data/SearchForms.h"
#include "data/SearchKeys.h"
#include "data/TrigramIndex.h"
#include "db/SqlText.h"

namespace data
{
namespace
{

const QChar KindMark(7);
const QChar NumberMark(8);
const QChar StandardEnd(QLatin1Char('|'));

QString withoutBlanks(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

// The kind as searched: without blanks; "**" at the end of a kind of three or more
// characters stands for one wildcard.
QString kindPattern(const QString& typed)
{
    QString kind = withoutBlanks(typed.trimmed());
    if (kind.size() >= 3 && kind.endsWith(QLatin1String("**")))
        kind.chop(1);
    return sql::escapeLike(kind);
}

// Numbers of standards are stored with their dots, Spanish ones too.
QString numberPattern(const QString& typed)
{
    return sql::escapeLike(data::NormalizeDesignation(typed.trimmed()));
}

QString orderedByCountry(const QString& select)
{
    return select + QStringLiteral(" ORDER BY zeme,key_int");
}

} // namespace

const QStringList& databaseCountryCodes(data::DatabaseKind kind)
{
    static const QStringList ferrous =
        QStringLiteral("AUS,AUT,BEL,BGR,BRA,CAN,CHE,CHN,CZE,DEU,EHS,ESP,FIN,FRA,GBR,HUN,IND,IRN,"
                       "ISO,ITA,JPN,KOR,NOR,POL,ROM,RUS,SRB,SWE,USA")
            .split(QLatin1Char(','));
    static const QStringList nonFerrous =
        QStringLiteral("AUS,AUT,BEL,CAN,CHE,CZE,DAN,DEU,EHS,ESP,FIN,FRA,GBR,HUN,IND,ISO,ITA,JPN,"
                       "NOR,POL,ROM,RUS,SRB,SWE,USA")
            .split(QLatin1Char(','));
    return kind == data::DatabaseKind::Ferrous ? ferrous : nonFerrous;
}

QString countryCondition(const QStringList& codes)
{
    QStringList terms;
    for (const QString& code : codes)
        terms << QStringLiteral("zeme=") + sql::quoteLiteral(code.trimmed().toUpper());
    return terms.join(QStringLiteral(" OR "));
}

QString countryList(const QStringList& codes)
{
    QStringList quoted;
    for (const QString& code : codes)
        quoted << sql::quoteLiteral(code.trimmed().toUpper());
    return quoted.isEmpty()
               ? QString()
               : QStringLiteral("zeme IN (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString designationCondition(const QString& typed, data::SpanishDots dots)
{
    const QString searchForm = data::NormalizeDesignation(typed.trimmed(), dots);
    if (searchForm.isEmpty())
        return {};
    return QStringLiteral("(znac LIKE ") + sql::likePattern(searchForm) + QLatin1Char(')');
}

QString standardCondition(const QString& kind, const QString& number)
{
    const bool hasKind = !kind.trimmed().isEmpty();
    const bool hasNumber = !number.trimmed().isEmpty();
    if (!hasKind && !hasNumber)
        return {};
    QString pattern = QStringLiteral("%");
    if (hasKind)
        pattern += KindMark + kindPattern(kind);
    pattern += NumberMark;
    if (hasNumber)
        pattern += numberPattern(number) + StandardEnd;
    pattern += QLatin1Char('%');
    return QStringLiteral("(norma_hl LIKE ") + sql::quoteLiteral(pattern) + QLatin1Char(')');
}

QString standardSearchForm(const QString& kind, const QString& number)
{
    return KindMark + withoutBlanks(kind.trimmed()) + NumberMark +
           data::NormalizeDesignation(number.trimmed()) + StandardEnd;
}

namespace
{

// How the composition note and the material meaning reach a grade's row.
enum class Texts { Joined, LookedUp };

QString gradeTableSelect(data::DatabaseKind kind, const QString& jazykData,
                         const QString& countryCondition, Texts texts)
{
    const bool allCountries = countryCondition.trimmed().isEmpty();
    // Both tables hold one row per key (unique indexes): a lookup gives what the join gives.
    const bool lookedUp = texts == Texts::LookedUp;
    const QString note = lookedUp
                             ? QStringLiteral("(SELECT chemsloz.%1poznamka FROM chemsloz WHERE "
                                              "chemsloz.cislo_int=vse.cislo_int) AS %1poznamka")
                             : QStringLiteral("chemsloz.%1poznamka");
    const QString meaning = lookedUp ? QStringLiteral("(SELECT mat.%1vyznam FROM mat WHERE "
                                                      "mat.mat=vse.mat)")
                                     : QStringLiteral("mat.%1vyznam");
    QString select;
    if (kind == data::DatabaseKind::Ferrous) {
        select = (QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,key_int,vse.cislo_int,") +
                  note + QLatin1Char(',') +
                  (lookedUp ? meaning + QStringLiteral(" AS %1vyznam FROM vse")
                            : QStringLiteral("%1vyznam FROM vse LEFT JOIN chemsloz ON "
                                             "vse.cislo_int=chemsloz.cislo_int LEFT JOIN mat ON "
                                             "vse.mat=mat.mat")))
                     .arg(jazykData);
    } else {
        // The table of chosen countries closes the semi-product with ") ", the view of all
        // countries with ")"; both are kept so that either compares with what it replaces.
        const QString close = allCountries ? QStringLiteral(")") : QStringLiteral(") ");
        select = (QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,key_int,vse.cislo_int,") +
                  note + QLatin1Char(',') + meaning +
                  QStringLiteral(" || ', (' || Polotovar.%1Vyznam || '%2' AS %1Vyznam FROM vse "
                                 "LEFT OUTER JOIN Polotovar ON vse.v = Polotovar.V") +
                  (lookedUp ? QString()
                            : QStringLiteral(" LEFT OUTER JOIN chemsloz ON vse.cislo_int = "
                                             "chemsloz.cislo_int LEFT OUTER JOIN mat ON vse.mat = "
                                             "mat.mat")))
                     .arg(jazykData, close);
    }
    if (allCountries)
        return select;
    return select + QStringLiteral(" WHERE (") + countryCondition + QLatin1Char(')');
}

} // namespace

QString gradeTableQuery(data::DatabaseKind kind, const QString& jazykData,
                        const QString& countryCondition)
{
    return orderedByCountry(gradeTableSelect(kind, jazykData, countryCondition, Texts::Joined));
}

QString gradeTableView(db::Backend backend, data::DatabaseKind kind, const QString& jazykData,
                       const QString& countryCondition)
{
    // A server leaves a lookup of the select list until the rows are sorted and cut to a screen;
    // a join it makes for every grade first: for a filter of the grade table, every grade the
    // filter finds. The embedded store makes either for every row it sorts.
    return gradeTableSelect(kind, jazykData, countryCondition,
                            backend == db::Backend::Postgres ? Texts::LookedUp : Texts::Joined);
}

QString gradeSearchQuery(db::Backend backend, const QString& jazykData,
                         const QString& countryCondition, const QString& criterion)
{
    // The condition decides; an index range of the stored search keys, where the pattern has a
    // fixed beginning, spares reading the grades it cannot find.
    const QString range = indexRangeOf(criterion, backend);
    // The embedded store would pair the country index with the keys the trigram index gives
    // and seek every key once per country: the keys are read through their own index instead.
    const bool byTrigramKeys = backend == db::Backend::Sqlite && range.contains(trigramTableName());
    const QString countries = countryCondition.trimmed().isEmpty()
                                  ? QString()
                                  : QLatin1Char('(') + countryCondition + QStringLiteral(") AND ");
    return orderedByCountry(
        QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,cislo_int,key_int,"
                       "%1vyznam FROM vse%2 LEFT JOIN mat ON vse.mat=mat.mat WHERE ")
            .arg(jazykData,
                 byTrigramKeys ? QStringLiteral(" INDEXED BY ") + gradeKeyIndexName() : QString()) +
        countries + criterion + (range.isEmpty() ? QString() : QStringLiteral(" AND ") + range));
}

} // namespace data
