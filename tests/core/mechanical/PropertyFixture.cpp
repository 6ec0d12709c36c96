/*
 * Fills a fresh database, on either backend, with a few steel grades and the code tables,
 * mechanical and heat-treatment values, diagram rows and pictures that the mechanical tests read.
 * SetUp creates the data, index and marks tables and then calls the helpers: codeTable for
 * code-to-name tables, addPractm for each grade, and mechanical for each code combination with its
 * values. pictureOf gives each picture distinct bytes.
 */
#include "core/mechanical/PropertyFixture.h"

#include "app/TextTable.h"
#include "data/DataSchema.h"
#include "data/SystemSchema.h"
#include "db/Connection.h"
#include "support/TinyJpeg.h"

namespace propertyfixture
{
namespace
{

// Writes each code with its name, and the same name prefixed "EN " into the aj_ column. For
// example, cskvyro gets (1, "Tyče", "EN Tyče").
void codeTable(db::Connection& c, const QString& table, const QString& key, const QString& name,
               const std::vector<std::pair<QVariant, QString>>& rows)
{
    for (const auto& [code, text] : rows)
        c.execute(
            QStringLiteral("INSERT INTO %1 (%2, %3, aj_%3) VALUES (?, ?, ?)").arg(table, key, name),
            {code, text, QStringLiteral("EN ") + text});
}

} // namespace

QByteArray pictureOf(const QString& name)
{
    // A decoder stops at the picture's end: the name after it tells the pictures apart.
    return testsupport::tinyJpeg() + name.toUtf8();
}

// The grade goes into both practm and vse, whose copies serve as callers' tables, with norma "ČSN
// 41 " plus the key. Only key 1 gets popis "use1", matching the pouziti row. diag and tepvl are 1
// when their flags are set and null otherwise.
void PropertyDatabaseTest::addPractm(int key, const QString& designation, const QString& druh,
                                     bool heat, bool diagrams)
{
    connection->execute(
        QStringLiteral("INSERT INTO practm (zeme, norma, norma_hl, znacka, znac, key_int, popis, "
                       "diag, tepvl, druh) VALUES ('CZE', ?, 'ČSN', ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("ČSN 41 %1").arg(key), designation, designation, key,
         key == 1 ? QVariant(QStringLiteral("use1")) : QVariant(),
         diagrams ? QVariant(1) : QVariant(), heat ? QVariant(1) : QVariant(), druh});
    connection->execute(
        QStringLiteral("INSERT INTO vse (zeme, norma, norma_hl, znacka, znac, key_int, cislo_int) "
                       "VALUES ('CZE', ?, 'ČSN', ?, ?, ?, 0)"),
        {QStringLiteral("ČSN 41 %1").arg(key), designation, designation, key});
}

// Writes one mechvlas row and its mechstrom row. After country, norm and grade name, the codes
// fill x289 (product), x290 (execution), x288 (condition), x292 (size) and x291 (surface).
void PropertyDatabaseTest::mechanical(int key, const QVariantList& codes, const QVariantMap& values)
{
    // codes: product, execution, condition, size, surface
    QStringList columns{QStringLiteral("x232"), QStringLiteral("x293"), QStringLiteral("x235"),
                        QStringLiteral("x289"), QStringLiteral("x290"), QStringLiteral("x288"),
                        QStringLiteral("x292"), QStringLiteral("x291"), QStringLiteral("key_int")};
    QVariantList row{QStringLiteral("CZE"), QStringLiteral("ČSN 41 %1").arg(key),
                     QStringLiteral("grade %1").arg(key)};
    row << codes << key;
    // Column and value are appended in the same step, so they stay paired in whatever order the
    // map yields.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        columns << it.key();
        row << it.value();
    }
    // There is one placeholder per column: grade 2's ten values give 9 + 10 = 19.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    connection->execute(QStringLiteral("INSERT INTO mechvlas (%1) VALUES (%2)")
                            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                        row);
    // These follow mechstrom's column order: key, condition, product, execution, surface, size.
    QVariantList combination{key, codes[2], codes[0], codes[1], codes[4], codes[3]};
    if (combination[4].typeId() == QMetaType::QString)
        combination[4] = QVariant(); // several surfaces: the tree does not name them
    connection->execute(QStringLiteral("INSERT INTO mechstrom (key_int, x288, x289, x290, x291, "
                                       "x292) VALUES (?, ?, ?, ?, ?, ?)"),
                        combination);
}

void PropertyDatabaseTest::SetUp()
{
    // Without a connection nothing is written, and each test skips on the null connection.
    BothBackends::SetUp();
    if (!connection)
        return;
    // The texts the tests expect are Czech.
    app::setCurrentLanguage(app::lang::Czech);
    data::createDataTables(*connection, data::DatabaseKind::Ferrous);
    data::createDataIndexes(*connection, data::DatabaseKind::Ferrous);
    data::schema::ensureMarksTable(*connection);
    db::Connection& c = *connection;

    codeTable(c, QStringLiteral("cskvyro"), QStringLiteral("cislo"), QStringLiteral("vyrobek"),
              {{1, QStringLiteral("Tyče")}, {2, QStringLiteral("Plechy")}});
    codeTable(c, QStringLiteral("cskprov"), QStringLiteral("cislo"), QStringLiteral("provedeni"),
              {{1, QStringLiteral("Válcováno")}});
    codeTable(c, QStringLiteral("cskstav"), QStringLiteral("ozn"), QStringLiteral("stav"),
              {{QStringLiteral("N"), QStringLiteral("Normalizováno")},
               {QStringLiteral("ZK"), QStringLiteral("Zušlechtěno")}});
    codeTable(c, QStringLiteral("rozmer"), QStringLiteral("x292"), QStringLiteral("rozmer"),
              {{1, QStringLiteral("do 16 mm")}, {2, QStringLiteral("nad 16 mm")}});
    codeTable(c, QStringLiteral("cskpovr"), QStringLiteral("cislo"), QStringLiteral("povrch"),
              {{1, QStringLiteral("Okuje")}, {2, QStringLiteral("Mořený")}});
    // Grade 2 refers to these through x1097 = 1 and x1099 = "P;E;M", which lists all three
    // methods.
    codeTable(c, QStringLiteral("svardruh"), QStringLiteral("ozn"), QStringLiteral("svaritel"),
              {{1, QStringLiteral("Zaručená")}});
    codeTable(c, QStringLiteral("svarzpus"), QStringLiteral("ozn"), QStringLiteral("zpusob"),
              {{QStringLiteral("P"), QStringLiteral("Plamenem")},
               {QStringLiteral("E"), QStringLiteral("Elektrodou")},
               {QStringLiteral("M"), QStringLiteral("MIG/MAG")}});
    // Codes 3 and 4 are the ones grade 2 stores in rm_pz and kv20_pz.
    codeTable(c, QStringLiteral("cskmepo"), QStringLiteral("cislo"), QStringLiteral("poznamka"),
              {{3, QStringLiteral("Rozmezí")}, {4, QStringLiteral("Průměr ze tří zkoušek")}});
    codeTable(c, QStringLiteral("cskteppo"), QStringLiteral("cislo"), QStringLiteral("postup"),
              {{1, QStringLiteral("Na vzduchu")}});
    // 1.1, 1.10 and 1.21 share leading characters, so matching must compare whole codes. No grade
    // has type 2.
    codeTable(c, QStringLiteral("druh"), QStringLiteral("skupina"), QStringLiteral("nazev"),
              {{QStringLiteral("1"), QStringLiteral("Konstrukční")},
               {QStringLiteral("1.1"), QStringLiteral("Obvyklé")},
               {QStringLiteral("1.10"), QStringLiteral("Desátá")},
               {QStringLiteral("1.2"), QStringLiteral("Ušlechtilé")},
               {QStringLiteral("1.2.5"), QStringLiteral("K zušlechťování")},
               {QStringLiteral("1.21"), QStringLiteral("Jedenadvacátá")},
               {QStringLiteral("2"), QStringLiteral("Nástrojové")}});
    codeTable(c, QStringLiteral("pouziti"), QStringLiteral("nazev"), QStringLiteral("popis"),
              {{QStringLiteral("use1"), QStringLiteral("Hřídele a čepy")}});

    // Key 3's list holds empty codes and the unknown 9.9. Key 4's designation holds an apostrophe,
    // "_" and "%".
    addPractm(1, QStringLiteral("12 050"), QStringLiteral("|1.2.5|1.10|"), true, true);
    addPractm(2, QStringLiteral("11 373"), QStringLiteral("|1.1|"), true, false);
    addPractm(3, QStringLiteral("C 45 E"), QStringLiteral("||1.21||9.9|"), false, true);
    addPractm(4, QStringLiteral("O'Neil_%"), QStringLiteral("|1.2|"), false, true);
    // Grade 5 exists only in vse, with a German norm, so it is absent from practm and mechvlas.
    c.execute(QStringLiteral("INSERT INTO vse (zeme, norma, norma_hl, znacka, znac, key_int, "
                             "cislo_int) VALUES ('DEU', 'DIN 17200', 'DIN', 'C45', 'C45', 5, 0)"));

    // Grade 1: under product 1 an execution, under it two conditions, under ZK two sizes;
    // a combination whose execution (9) has no name and one without size.
    mechanical(1, {1, 1, QStringLiteral("N"), 1, 1},
               {{QStringLiteral("x1007"), QStringLiteral("340")}});
    mechanical(1, {1, 1, QStringLiteral("ZK"), 1, 1},
               {{QStringLiteral("x1007"), QStringLiteral("490")}});
    mechanical(1, {1, 1, QStringLiteral("ZK"), 2, 1},
               {{QStringLiteral("x1007"), QStringLiteral("430")}});
    mechanical(1, {2, 9, QStringLiteral("ZK"), QVariant(), 1},
               {{QStringLiteral("x1007"), QStringLiteral("370")}});
    // Grade 2: one combination without codes, values of every kind.
    mechanical(2, {QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("1,2")},
               {{QStringLiteral("x1007"), QStringLiteral("235")},
                {QStringLiteral("x1011"), QStringLiteral("340-470")},
                {QStringLiteral("rm_pz"), 3},
                {QStringLiteral("x1013"), QStringLiteral("0")},
                {QStringLiteral("x1026"), QStringLiteral(" ")},
                {QStringLiteral("x1037"), QStringLiteral("27")},
                {QStringLiteral("kv20_pz"), 4},
                {QStringLiteral("x1097"), 1},
                {QStringLiteral("svarit_pz"), 0},
                {QStringLiteral("x1099"), QStringLiteral("P;E;M")}});
    // Grade 3 has a combination but no value at all.
    mechanical(3, {1, 1, QStringLiteral("N"), 1, 1}, {});

    // Grade 1 gets heat-treatment rows for conditions N and ZK, and grade 2 one row for T. Each
    // row leaves some of x1103, norm_pz and x1112 null.
    const QString heat =
        QStringLiteral("INSERT INTO tepvlas (x232, x235, key_int, x293, x289, x288, x1103, "
                       "norm_pz, x1112, znac, poradi) VALUES ('CZE', ?, ?, 'ČSN', ?, ?, ?, ?, ?, "
                       "?, ?)");
    c.execute(heat, {QStringLiteral("12 050"), 1, 1, QStringLiteral("N"), QStringLiteral("840"), 1,
                     QVariant(), QStringLiteral("12 050"), 1});
    c.execute(heat, {QStringLiteral("12 050"), 1, 1, QStringLiteral("ZK"), QVariant(), QVariant(),
                     QStringLiteral("550-660"), QStringLiteral("12 050"), 2});
    c.execute(heat, {QStringLiteral("11 373"), 2, 2, QStringLiteral("T"), QStringLiteral("900"),
                     QVariant(), QVariant(), QStringLiteral("11 373"), 1});

    // Each row lists its designations between bars. That is why "C 45" and "C 45 E" both match the
    // second row and "C 4" matches none.
    const QString diagram =
        QStringLiteral("INSERT INTO cskdiagr (norm_druh, norm_cislo, znacka, pouziti, narazprace, "
                       "popousteci, ztrataopal) VALUES ('ČSN', ?, ?, ?, ?, ?, ?)");
    c.execute(diagram,
              {QStringLiteral("41 2050"), QStringLiteral("|12 050|"), QStringLiteral("use1"),
               QStringLiteral("d12050_n"), QVariant(), QStringLiteral("d12050_z")});
    c.execute(diagram, {QStringLiteral("41 7241"), QStringLiteral("|C 45|C 45 E|"), QVariant(),
                        QVariant(), QStringLiteral("dC45_p"), QVariant()});
    // This row would match "O'Neil_%" only if "_" and "%" were wildcards. Its picture name "wrong"
    // shows which row was read.
    c.execute(diagram, {QStringLiteral("1"), QStringLiteral("|O'NeilA1|"), QVariant(),
                        QStringLiteral("wrong"), QVariant(), QVariant()});
    c.execute(diagram, {QStringLiteral("2"), QStringLiteral("|O'Neil_%|"), QVariant(),
                        QStringLiteral("dONeil"), QVariant(), QVariant()});
    // Every picture name the rows use is stored, each with its own bytes from pictureOf.
    for (const char* name : {"d12050_n", "d12050_z", "dC45_p", "dONeil", "wrong"})
        c.execute(QStringLiteral("INSERT INTO diagramy (nazev, obraz) VALUES (?, ?)"),
                  {QString::fromLatin1(name), pictureOf(QString::fromLatin1(name))});
}

} // namespace propertyfixture
