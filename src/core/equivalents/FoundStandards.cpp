#include "equivalents/FoundStandards.h"

#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntryFile.h"
#include "equivalents/CompositionSearch.h"
#include "results/ResultStatement.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace equivalents
{

FoundStandards::FoundStandards(db::Connection& connection, const QString& workstation, int window,
                               const QString& tempFolder)
    : m_connection(connection), m_window(window),
      m_table(data::workingName(QStringLiteral("pracnalez"), workstation, window)),
      m_tempFolder(tempFolder)
{
}

QString FoundStandards::baseStatement() const
{
    return results::statementOfTable(m_table);
}

QString FoundStandards::entryFilePath() const
{
    return QDir(m_tempFolder).filePath(entryFileName(m_window));
}

int FoundStandards::search(const CompositionEntry& entry, const QStringList& countryCodes)
{
    const QString condition = compositionCondition(entry);
    if (condition.isEmpty())
        throw std::invalid_argument("a search by composition needs at least one limit");
    writeEntryFile(entryFilePath(), entry);
    return RunCompositionSearch(m_connection, m_table, condition, countryCodes);
}

bool FoundStandards::loadEntry(CompositionEntry& entry) const
{
    return readEntryFile(entryFilePath(), entry);
}

void FoundStandards::removeWorkingObjects()
{
    const db::Dialect& dialect = m_connection.dialect();
    for (const QString& table : {data::markedTableName(m_table), m_table}) {
        try {
            m_connection.execute(dialect.dropObjectCascade(false, table));
        } catch (const db::DbError&) {
            // The window closes whatever the server says; leftovers go at the next login.
        }
    }
    QFile::remove(entryFilePath());
}

} // namespace equivalents
