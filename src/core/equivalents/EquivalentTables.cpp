#include "equivalents/EquivalentTables.h"

#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"

namespace equivalents
{

// Each name combines a prefix with the workstation and window, so every window works on its own
// set of tables.
EquivalentTables::EquivalentTables(QString workstation, int window)
    : m_sources(data::workingName(QStringLiteral("zekv"), workstation, window)),
      m_found(data::workingName(QStringLiteral("ekviv"), workstation, window)),
      m_print(data::workingName(QStringLiteral("tisk"), workstation, window))
{
}

void EquivalentTables::createSimilarityTable(db::Connection& connection,
                                             const QString& jazykData) const
{
    const db::Dialect& d = connection.dialect();
    // The old table is dropped before the new one is created, so calling this again replaces the
    // found table with an empty one whose language columns carry the jazykData prefix.
    connection.execute(d.dropObjectCascade(false, m_found));
    connection.execute(QStringLiteral("CREATE TABLE %1 (pro_znacku %2, zeme %3, norma %2, "
                                      "znacka %2, key_int %4, ki_pz %4, %5vyznam %2, "
                                      "%5poznamka %2, klic %4)")
                           .arg(m_found, d.textType(), d.codeType(), d.integerType(), jazykData));
}

void EquivalentTables::createPrintTable(db::Connection& connection, const QString& jazykData) const
{
    const db::Dialect& d = connection.dialect();
    // The same drop-then-create order applies here; fillPrintTable calls this before inserting any
    // rows.
    connection.execute(d.dropObjectCascade(false, m_print));
    connection.execute(QStringLiteral("CREATE TABLE %1 (zeme %3, norma %2, znacka %2, "
                                      "%5poznamka %2, key_int %4, klicek %4, poradi %4)")
                           .arg(m_print, d.textType(), d.codeType(), d.integerType(), jazykData));
}

void EquivalentTables::indexFoundTable(db::Connection& connection) const
{
    // This must run after the found table exists and has been filled. ki_pz and zeme are the
    // columns fillPrintTable filters on.
    connection.execute(
        QStringLiteral("CREATE INDEX %1 ON %2 (ki_pz, zeme, key_int)").arg(foundIndex(), m_found));
}

void EquivalentTables::indexPrintTable(db::Connection& connection) const
{
    connection.execute(
        QStringLiteral("CREATE INDEX %1 ON %2 (klicek, poradi)").arg(printIndex(), m_print));
}

void EquivalentTables::dropResults(db::Connection& connection) const
{
    // Each table is dropped in its own try block, so a failure on the found table does not prevent
    // the print table from being dropped.
    for (const QString& table : {m_found, m_print}) {
        try {
            connection.execute(connection.dialect().dropObjectCascade(false, table));
        } catch (const db::DbError&) {
            // A leftover goes at the next login.
        }
    }
}

void EquivalentTables::fillPrintTable(db::Connection& connection, const PrintGroups& groups) const
{
    createPrintTable(connection, groups.jazykData);
    // In this template, %3 becomes klicek, the group key, and the final 0 is poradi, which puts
    // the source row first in its group. Found rows use poradi 1 in the template below.
    const QString source =
        QStringLiteral("INSERT INTO %1 SELECT vse.zeme,vse.norma,vse.znacka,chstisk.%2poznamka,"
                       "vse.key_int,%3,0 FROM vse LEFT JOIN chstisk ON "
                       "vse.cislo_int=chstisk.cislo_int WHERE vse.key_int");
    const QString found = QStringLiteral("INSERT INTO %1 SELECT zeme,norma,znacka,%2poznamka,"
                                         "key_int,%3,1 FROM %4 WHERE ");
    // A composition search makes one group, keyed 1: the source grade picked by its key_int, then
    // the found rows with sp up to groups.grade. For example, grade 3 keeps rows ranked 1, 2 or 3.
    if (groups.composition) {
        connection.execute(source.arg(m_print, groups.jazykData, QStringLiteral("1")) +
                               QStringLiteral("=?"),
                           {groups.compositionSource});
        connection.execute(found.arg(m_print, groups.jazykData, QStringLiteral("1"), m_found) +
                               QStringLiteral("sp<=?"),
                           {groups.grade});
    } else {
        // A group per source grade with equivalents, keyed by the source grade; a source
        // without any is left out.
        const QString matched =
            QStringLiteral(" IN (SELECT ki_pz FROM %1 WHERE zeme<>'---')").arg(m_found);
        // A source's key_int becomes its group key only when it is some found row's ki_pz with
        // zeme other than '---'.
        connection.execute(source.arg(m_print, groups.jazykData, QStringLiteral("vse.key_int")) +
                           matched);
        connection.execute(found.arg(m_print, groups.jazykData, QStringLiteral("ki_pz"), m_found) +
                           QStringLiteral("zeme<>'---'"));
        // Each group also gets a row holding only klicek and poradi 2, after its equivalents; all
        // its other columns are null.
        connection.execute(
            QStringLiteral("INSERT INTO %1 (klicek,poradi) SELECT DISTINCT ki_pz,2 FROM %2 "
                           "WHERE zeme<>'---'")
                .arg(m_print, m_found));
    }
    // The index is built once the print table is full; it covers klicek and poradi, the columns
    // that form a group and its order.
    indexPrintTable(connection);
}

} // namespace equivalents
