/*
 * Names one found-standards window's table and entry file from the workstation and window number.
 * search turns the entry into a condition, writes the entry file, then fills the table;
 * removeWorkingObjects drops the table and deletes the file.
 */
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
    // An entry without limits is refused before the entry file is written, so an earlier file
    // stays.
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
    data::dropWindowTable(m_connection, m_table);
    // Removing a missing file only returns false, so the close goes on.
    QFile::remove(entryFilePath());
}

} // namespace equivalents
