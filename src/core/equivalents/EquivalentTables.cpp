#include "equivalents/EquivalentTables.h"

#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"

namespace equivalents
{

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
    connection.execute(d.dropObjectCascade(false, m_found));
    connection.execute(QStringLiteral("CREATE TABLE %1 (pro_znacku %2, zeme %3, norma %2, "
                                      "znacka %2, key_int %4, ki_pz %4, %5vyznam %2, "
                                      "%5poznamka %2, klic %4)")
                           .arg(m_found, d.textType(), d.codeType(), d.integerType(), jazykData));
}

void EquivalentTables::createPrintTable(db::Connection& connection, const QString& jazykData) const
{
    const db::Dialect& d = connection.dialect();
    connection.execute(d.dropObjectCascade(false, m_print));
    connection.execute(QStringLiteral("CREATE TABLE %1 (zeme %3, norma %2, znacka %2, "
                                      "%5poznamka %2, key_int %4, klicek %4)")
                           .arg(m_print, d.textType(), d.codeType(), d.integerType(), jazykData));
}

void EquivalentTables::indexFoundTable(db::Connection& connection) const
{
    connection.execute(
        QStringLiteral("CREATE INDEX %1 ON %2 (ki_pz, zeme, key_int)").arg(foundIndex(), m_found));
}

void EquivalentTables::indexPrintTable(db::Connection& connection) const
{
    connection.execute(QStringLiteral("CREATE INDEX %1 ON %2 (klicek)").arg(printIndex(), m_print));
}

void EquivalentTables::dropResults(db::Connection& connection) const
{
    for (const QString& table : {m_found, m_print}) {
        try {
            connection.execute(connection.dialect().dropObjectCascade(false, table));
        } catch (const db::DbError&) {
            // A leftover goes at the next login.
        }
    }
}

} // namespace equivalents
