/*
 * Describes the tables and indexes of the data database as column lists with abstract types, and
 * turns them into SQL for a given dialect. tables(kind) builds the whole list afresh on each call.
 * dataTables, dataTableNames, dataTableStatements and createDataTables all go through it, so they
 * always agree. The NonFerrous kind adds column v to vse and the Polotovar table. The index list
 * is the same for every kind. createDataIndexes makes all of the indexes outright on new tables.
 * ensureDataIndexes adds only the missing ones to an existing database and tolerates failures.
 * typeName maps each ColumnType to the dialect's type name.
 */
#include "data/DataSchema.h"

#include "data/SimilarityCodeIndex.h"
#include "data/TrigramIndex.h"

#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Dialect.h"

#include <optional>
#include <vector>

namespace data
{
namespace
{

using Type = ColumnType;
using Column = DataColumn;
using Table = DataTable;

// These are the same four prefixes, in the same order, as app::JazykData gives for Czech, Slovak,
// English and German.
const QStringList LanguagePrefixes = {QString(), QStringLiteral("sk_"), QStringLiteral("aj_"),
                                      QStringLiteral("nj_")};

// A key column followed by one text column per language.
Table codeTable(const QString& name, Column key, const QString& textColumn)
{
    // For example, codeTable("mat", mat, "vyznam") gives the columns mat, vyznam, sk_vyznam,
    // aj_vyznam and nj_vyznam.
    Table t{name, {std::move(key)}};
    for (const QString& prefix : LanguagePrefixes)
        t.columns.push_back({prefix + textColumn, Type::Text});
    return t;
}

std::vector<Column> textColumns(const QStringList& names)
{
    std::vector<Column> out;
    for (const QString& n : names)
        out.push_back({n, Type::Text});
    return out;
}

// The country code first, then text columns.
std::vector<Column> countryAndTextColumns(const QStringList& names)
{
    // The country column is typed Code, not Text.
    std::vector<Column> out{{QStringLiteral("zeme"), Type::Code}};
    for (Column& c : textColumns(names))
        out.push_back(std::move(c));
    return out;
}

Table gradeTable(DatabaseKind kind)
{
    Table t{QStringLiteral("vse"),
            countryAndTextColumns({QStringLiteral("norma"), QStringLiteral("norma_hl"),
                                   QStringLiteral("znacka"), QStringLiteral("znac"),
                                   QStringLiteral("wer"), QStringLiteral("mat")})};
    t.columns.push_back({QStringLiteral("cislo_int"), Type::Integer});
    t.columns.push_back({QStringLiteral("key_int"), Type::Integer});
    // For a NonFerrous database, v sits between key_int and znac_s. The column order of other
    // kinds shifts accordingly.
    if (kind == DatabaseKind::NonFerrous)
        t.columns.push_back({QStringLiteral("v"), Type::Text});
    // The search key of znac (data::searchKey): compared exactly, so its index serves a
    // designation with a fixed beginning.
    t.columns.push_back({QStringLiteral("znac_s"), Type::Code});
    return t;
}

// One row per standard of a grade (a grade adopting an EN or ISO standard has two), with the
// search keys of data::standardKeys: the index ranges of a search by standard.
Table standardKeyTable()
{
    return {QStringLiteral("vse_normy"),
            {{QStringLiteral("key_int"), Type::Integer},
             {QStringLiteral("norma_s"), Type::Code},
             {QStringLiteral("cislo_s"), Type::Code}}};
}

Table compositionLimitsTable(DatabaseKind kind)
{
    // For each name elementList(kind) gives, say "C", this adds C_min, C_max, C_zn, C_st and C_po,
    // in that order. With n names the table has 5n + 7 columns.
    Table t{QStringLiteral("ocvse_ch"), {{QStringLiteral("cislo_int"), Type::Integer}}};
    for (const QString& e : elementList(kind)) {
        t.columns.push_back({e + QStringLiteral("_min"), Type::Real});
        t.columns.push_back({e + QStringLiteral("_max"), Type::Real});
        t.columns.push_back({e + QStringLiteral("_zn"), Type::Text});
        t.columns.push_back({e + QStringLiteral("_st"), Type::Integer});
        t.columns.push_back({e + QStringLiteral("_po"), Type::Integer});
    }
    t.columns.push_back({QStringLiteral("dopr_zn"), Type::Text});
    t.columns.push_back({QStringLiteral("dopr_jed"), Type::Real});
    t.columns.push_back({QStringLiteral("dopr_st"), Type::Integer});
    t.columns.push_back({QStringLiteral("dopr_cel"), Type::Real});
    t.columns.push_back({QStringLiteral("ostatni"), Type::Text});
    t.columns.push_back({QStringLiteral("StupLeg"), Type::Integer});
    return t;
}

Type propertyType(const QString& column)
{
    // For example, "re_pz" and "x1097" are Integer, while "x1007" is Text.
    if (column.contains(QLatin1String("_pz")) || column == QLatin1String("x1097"))
        return Type::Integer;
    return Type::Text;
}

// The grade and its test condition come first, the values after them, the key last: the
// property page shows every column but the last.
Table mechanicalTable()
{
    Table t{QStringLiteral("mechvlas"),
            textColumns({QStringLiteral("x232"), QStringLiteral("x293"), QStringLiteral("x235"),
                         QStringLiteral("x288")})};
    t.columns.push_back({QStringLiteral("stav_pz"), Type::Integer});
    t.columns.push_back({QStringLiteral("x289"), Type::Integer});
    t.columns.push_back({QStringLiteral("vyrobek_pz"), Type::Integer});
    t.columns.push_back({QStringLiteral("x290"), Type::Integer});
    // One code, or two joined by ",", does not fit an integer column, so this column is Text.
    t.columns.push_back({QStringLiteral("x291"), Type::Text}); // one code or two joined by ","
    t.columns.push_back({QStringLiteral("povrch_pz"), Type::Integer});
    t.columns.push_back({QStringLiteral("x292"), Type::Integer});
    t.columns.push_back({QStringLiteral("rozmer_pz"), Type::Integer});
    // There are 117 columns here: x1005 to x1099, with each note column right after its x column.
    for (const QString& c : mechanicalPropertyColumns())
        t.columns.push_back({c, propertyType(c)});
    t.columns.push_back({QStringLiteral("key_int"), Type::Integer});
    return t;
}

// The grade (key third, not shown), then product and condition, then the temperatures; the
// last two columns are not shown.
Table heatTreatmentTable()
{
    Table t{QStringLiteral("tepvlas"),
            textColumns({QStringLiteral("x232"), QStringLiteral("x235")})};
    t.columns.push_back({QStringLiteral("key_int"), Type::Integer});
    t.columns.push_back({QStringLiteral("x293"), Type::Text});
    t.columns.push_back({QStringLiteral("x289"), Type::Integer});
    t.columns.push_back({QStringLiteral("x288"), Type::Text});
    // There are 65 columns here: x1100 to x1153, plus 11 note columns.
    for (const QString& c : heatTreatmentColumns())
        t.columns.push_back({c, propertyType(c)});
    t.columns.push_back({QStringLiteral("znac"), Type::Text});
    t.columns.push_back({QStringLiteral("poradi"), Type::Integer});
    return t;
}

// The order of this list is the order of the CREATE TABLE statements and of dataTableNames.
std::vector<Table> tables(DatabaseKind kind)
{
    std::vector<Table> out;
    out.push_back(gradeTable(kind));
    out.push_back(standardKeyTable());
    out.push_back(codeTable(QStringLiteral("mat"), {QStringLiteral("mat"), Type::Text},
                            QStringLiteral("vyznam")));
    // Polotovar exists only in a NonFerrous database, so no index refers to it.
    if (kind == DatabaseKind::NonFerrous)
        out.push_back(codeTable(QStringLiteral("Polotovar"), {QStringLiteral("V"), Type::Text},
                                QStringLiteral("Vyznam")));
    out.push_back(codeTable(QStringLiteral("chemsloz"),
                            {QStringLiteral("cislo_int"), Type::Integer},
                            QStringLiteral("poznamka")));
    out.push_back(codeTable(QStringLiteral("chstisk"), {QStringLiteral("cislo_int"), Type::Integer},
                            QStringLiteral("poznamka")));
    out.push_back(compositionLimitsTable(kind));
    out.push_back(codeTable(QStringLiteral("ocvse_p"), {QStringLiteral("cislo"), Type::Integer},
                            QStringLiteral("pozn")));
    // zeme holds the country code followed by one text column, druh.
    out.push_back({QStringLiteral("zeme"), countryAndTextColumns({QStringLiteral("druh")})});
    out.push_back(
        {QStringLiteral("pocet"),
         {{QStringLiteral("zeme"), Type::Code}, {QStringLiteral("pocet"), Type::Integer}}});

    Table practm{QStringLiteral("practm"),
                 countryAndTextColumns({QStringLiteral("norma"), QStringLiteral("norma_hl"),
                                        QStringLiteral("znacka"), QStringLiteral("znac")})};
    practm.columns.push_back({QStringLiteral("key_int"), Type::Integer});
    practm.columns.push_back({QStringLiteral("popis"), Type::Text});
    practm.columns.push_back({QStringLiteral("diag"), Type::Integer});
    practm.columns.push_back({QStringLiteral("tepvl"), Type::Integer});
    practm.columns.push_back({QStringLiteral("druh"), Type::Text});
    out.push_back(practm);

    out.push_back(mechanicalTable());
    // mechstrom has its own column list, not built from mechanicalTable.
    out.push_back({QStringLiteral("mechstrom"),
                   {{QStringLiteral("key_int"), Type::Integer},
                    {QStringLiteral("x288"), Type::Text},
                    {QStringLiteral("x289"), Type::Integer},
                    {QStringLiteral("x290"), Type::Integer},
                    {QStringLiteral("x291"), Type::Integer},
                    {QStringLiteral("x292"), Type::Integer}}});
    out.push_back(heatTreatmentTable());

    out.push_back(codeTable(QStringLiteral("cskvyro"), {QStringLiteral("cislo"), Type::Integer},
                            QStringLiteral("vyrobek")));
    out.push_back(codeTable(QStringLiteral("cskprov"), {QStringLiteral("cislo"), Type::Integer},
                            QStringLiteral("provedeni")));
    out.push_back(codeTable(QStringLiteral("cskstav"), {QStringLiteral("ozn"), Type::Text},
                            QStringLiteral("stav")));
    out.push_back(codeTable(QStringLiteral("cskpovr"), {QStringLiteral("cislo"), Type::Integer},
                            QStringLiteral("povrch")));
    out.push_back(codeTable(QStringLiteral("rozmer"), {QStringLiteral("x292"), Type::Integer},
                            QStringLiteral("rozmer")));
    out.push_back(codeTable(QStringLiteral("svardruh"), {QStringLiteral("ozn"), Type::Integer},
                            QStringLiteral("svaritel")));
    out.push_back(codeTable(QStringLiteral("svarzpus"), {QStringLiteral("ozn"), Type::Text},
                            QStringLiteral("zpusob")));
    out.push_back(codeTable(QStringLiteral("cskmepo"), {QStringLiteral("cislo"), Type::Integer},
                            QStringLiteral("poznamka")));
    out.push_back(codeTable(QStringLiteral("cskteppo"), {QStringLiteral("cislo"), Type::Integer},
                            QStringLiteral("postup")));

    out.push_back(codeTable(QStringLiteral("druh"), {QStringLiteral("skupina"), Type::Text},
                            QStringLiteral("nazev")));
    out.push_back(codeTable(QStringLiteral("pouziti"), {QStringLiteral("nazev"), Type::Text},
                            QStringLiteral("popis")));
    // Every column of cskdiagr is Text, and it has no key column or index.
    out.push_back({QStringLiteral("cskdiagr"),
                   textColumns({QStringLiteral("norm_druh"), QStringLiteral("norm_cislo"),
                                QStringLiteral("znacka"), QStringLiteral("pouziti"),
                                QStringLiteral("narazprace"), QStringLiteral("popousteci"),
                                QStringLiteral("prokalitel"), QStringLiteral("popteploty"),
                                QStringLiteral("popvrstev"), QStringLiteral("izotermroz"),
                                QStringLiteral("anizoteroz"), QStringLiteral("mezteceni"),
                                QStringLiteral("zaruvzdor"), QStringLiteral("ekvivalent"),
                                QStringLiteral("ztrataopal")})});
    // The pictures are stored as Blob under a unique nazev (see ix_diagramy_nazev).
    out.push_back({QStringLiteral("diagramy"),
                   {{QStringLiteral("nazev"), Type::Text}, {QStringLiteral("obraz"), Type::Blob}}});
    return out;
}

QString typeName(const db::Dialect& dialect, Type type)
{
    switch (type) {
    case Type::Text:
        return dialect.textType();
    case Type::Code:
        return dialect.codeType();
    case Type::Integer:
        return dialect.integerType();
    case Type::Real:
        return dialect.realType();
    case Type::Blob:
        return dialect.blobType();
    }
    return dialect.textType();
}

// Each number from first to last gives the column xN, then its note column when notes holds N. For
// example, 1006 to 1008 with note 1007 give x1006, x1007, re_pz, x1008.
QStringList propertyColumnsWithNotes(int first, int last, const QHash<int, QString>& notes)
{
    QStringList out;
    for (int n = first; n <= last; ++n) {
        out << QStringLiteral("x%1").arg(n);
        if (notes.contains(n))
            out << notes.value(n);
    }
    return out;
}

} // namespace

const QStringList& mechanicalPropertyColumns()
{
    // Built once, on the first call. Both the table definition and callers see the same list.
    static const QStringList columns = propertyColumnsWithNotes(
        1005, 1099, {{1007, QStringLiteral("re_pz")},       {1008, QStringLiteral("rel_pz")},
                     {1009, QStringLiteral("re_ta_pz")},    {1010, QStringLiteral("reh_pz")},
                     {1011, QStringLiteral("rm_pz")},       {1012, QStringLiteral("rmo_pz")},
                     {1026, QStringLiteral("a5_po_pz")},    {1027, QStringLiteral("a5_ta_pz")},
                     {1028, QStringLiteral("a10_po_pz")},   {1029, QStringLiteral("a10_ta_pz")},
                     {1030, QStringLiteral("a80_po_pz")},   {1031, QStringLiteral("a80_ta_pz")},
                     {1033, QStringLiteral("z_pz")},        {1037, QStringLiteral("kv20_pz")},
                     {1064, QStringLiteral("hb_pz")},       {1065, QStringLiteral("hrb_pz")},
                     {1066, QStringLiteral("hrc_pz")},      {1067, QStringLiteral("hv_pz")},
                     {1068, QStringLiteral("alf90_p_pz")},  {1069, QStringLiteral("alf180_p_pz")},
                     {1070, QStringLiteral("alf180_t_pz")}, {1097, QStringLiteral("svarit_pz")}});
    return columns;
}

const QStringList& heatTreatmentColumns()
{
    static const QStringList columns = propertyColumnsWithNotes(1100, 1153,
                                                                {{1102, QStringLiteral("zih_pz")},
                                                                 {1103, QStringLiteral("norm_pz")},
                                                                 {1104, QStringLiteral("mek_pz")},
                                                                 {1105, QStringLiteral("pnut_pz")},
                                                                 {1106, QStringLiteral("rozp_pz")},
                                                                 {1107, QStringLiteral("kalv_pz")},
                                                                 {1108, QStringLiteral("kalvz_pz")},
                                                                 {1111, QStringLiteral("kalo_pz")},
                                                                 {1112, QStringLiteral("pop_pz")},
                                                                 {1116, QStringLiteral("kov_pz")},
                                                                 {1118, QStringLiteral("cem_pz")}});
    return columns;
}

std::vector<DataTable> dataTables(DatabaseKind kind)
{
    // A new vector is built on every call. Callers that need it often should keep the result.
    return tables(kind);
}

QString columnTypeName(const db::Dialect& dialect, ColumnType type)
{
    return typeName(dialect, type);
}

QStringList dataTableNames(DatabaseKind kind)
{
    QStringList out;
    for (const Table& t : tables(kind))
        out << t.name;
    return out;
}

// Each statement has the form "CREATE TABLE mat (mat T, vyznam T, ...)", where T is the dialect's
// name for the column's type. It has no IF NOT EXISTS, so it is meant for a database that lacks
// the tables.
QStringList dataTableStatements(const db::Dialect& dialect, DatabaseKind kind)
{
    QStringList out;
    for (const Table& t : tables(kind)) {
        QStringList columns;
        for (const Column& c : t.columns)
            columns << c.name + QLatin1Char(' ') + typeName(dialect, c.type);
        out << QStringLiteral("CREATE TABLE %1 (%2)")
                   .arg(t.name, columns.join(QStringLiteral(", ")));
    }
    return out;
}

namespace
{

// columns is pasted into the statement as written, so a composite index lists its columns
// separated by ", ".
struct Index {
    const char* name;
    const char* table;
    const char* columns;
    bool unique;
};

const std::vector<Index>& dataIndexes()
{
    // Several indexes pair a column with key_int. A lookup by country or search key then already
    // holds the grade keys in order.
    static const std::vector<Index> indexes = {
        {"ix_vse_key", "vse", "key_int", true},
        {"ix_vse_zeme", "vse", "zeme, key_int", false},
        {"ix_vse_znac", "vse", "znac", false},
        {"ix_vse_cislo", "vse", "cislo_int", false},
        {"ix_vse_znac_s", "vse", "znac_s", false},
        {"ix_vse_normy_norma", "vse_normy", "norma_s, key_int", false},
        {"ix_vse_normy_cislo", "vse_normy", "cislo_s, key_int", false},
        {"ix_ocvse_ch_cislo", "ocvse_ch", "cislo_int", true},
        {"ix_chemsloz_cislo", "chemsloz", "cislo_int", true},
        {"ix_chstisk_cislo", "chstisk", "cislo_int", true},
        {"ix_mat_mat", "mat", "mat", true},
        {"ix_zeme_zeme", "zeme", "zeme", false},
        {"ix_pocet_zeme", "pocet", "zeme", true},
        {"ix_practm_key", "practm", "key_int", true},
        // The grades with property pages are listed by country, a type's first screen too.
        {"ix_practm_zeme", "practm", "zeme, key_int", false},
        {"ix_mechvlas_key", "mechvlas", "key_int", false},
        {"ix_mechstrom_key", "mechstrom", "key_int", false},
        {"ix_tepvlas_key", "tepvlas", "key_int", false},
        {"ix_diagramy_nazev", "diagramy", "nazev", true},
    };
    return indexes;
}

QString indexStatement(const Index& index, bool ifMissing)
{
    // For ix_vse_key with ifMissing set, this gives "CREATE UNIQUE INDEX IF NOT EXISTS ix_vse_key
    // ON vse (key_int)".
    return QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
             ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString(), QLatin1String(index.name),
             QLatin1String(index.table), QLatin1String(index.columns));
}

} // namespace

// The kind is ignored: both kinds get the same indexes.
QStringList dataIndexStatements(DatabaseKind)
{
    QStringList out;
    for (const Index& i : dataIndexes())
        out << indexStatement(i, false);
    return out;
}

void ensureDataIndexes(db::Connection& connection, DatabaseKind)
{
    // Every start asks once; the tables are listed only when an index is missing.
    const db::Catalog catalog(connection);
    // Names are compared without case, so an index the catalog reports in another case still
    // counts as present.
    const QStringList present = catalog.listObjects(db::ObjectKind::Index);
    // This stays empty until the first missing index, so a database with every index costs one
    // catalog query.
    std::optional<QStringList> tables;
    for (const Index& i : dataIndexes()) {
        if (present.contains(QLatin1String(i.name), Qt::CaseInsensitive))
            continue;
        if (!tables)
            tables = catalog.listObjects(db::ObjectKind::Table);
        // An index whose table is absent is skipped, not made.
        if (!tables->contains(QLatin1String(i.table), Qt::CaseInsensitive))
            continue;
        // Only faster reading is lost without it: a login that may not make indexes, or
        // another workstation making the same one, lets the work go on.
        try {
            // IF NOT EXISTS covers an index made between the catalog query and this statement.
            connection.execute(indexStatement(i, true));
        } catch (const db::DbError&) {
        }
    }
}

void createDataTables(db::Connection& connection, DatabaseKind kind)
{
    // A statement that throws is not caught here. The error reaches the caller, and the tables
    // after it are not made.
    for (const QString& statement : dataTableStatements(connection.dialect(), kind))
        connection.execute(statement);
}

void createDataIndexes(db::Connection& connection, DatabaseKind kind)
{
    // These statements lack IF NOT EXISTS and stop at the first failure. The trigram and
    // similarity code indexes follow only when every data index was made.
    for (const QString& statement : dataIndexStatements(kind))
        connection.execute(statement);
    ensureTrigramIndex(connection);
    ensureSimilarityCodeIndex(connection);
}

void refreshStatistics(db::Connection& connection)
{
    // The statement comes from the dialect, so what is refreshed depends on the database in use.
    connection.execute(connection.dialect().refreshStatistics());
}

} // namespace data
