/*
 * Puts FoundStandards into a result window. A search first releases any shown result and its
 * history objects, then refills the table, records the limits as a criteria file, and opens the
 * table only when grades were found. Closing removes the table and the entry file.
 */
#include "equivalents/FoundStandardsWindow.h"

#include "data/FilterDescriptionFiles.h"
#include "db/DbError.h"
#include "equivalents/CompositionEntryFile.h"
#include "results/RowHandOverButtons.h"

#include <QDir>

namespace equivalents
{

FoundStandardsWindow::FoundStandardsWindow(results::WindowContext context,
                                           results::GradeTableCountries countries, QObject* parent)
    : WorkingTableWindow(std::move(context), FoundStandards::Kind, std::move(countries),
                         AllRowsComposition::AsCurrentRow, parent),
      m_standards(connection(), this->context().workstation, CisSoub(), this->context().tempFolder)
{
}

FoundStandardsWindow::~FoundStandardsWindow()
{
    unload();
}

int FoundStandardsWindow::search(const CompositionEntry& entry)
{
    int found = 0;
    try {
        // A shown result is released and its history objects dropped, a failure being thrown into
        // the catch, before the table is replaced.
        if (rows()) {
            forgetShownResult();
            dropHistoryObjects(m_standards.table(), DropFailure::Thrown);
        }
        found = m_standards.search(entry, countries().codes());
    } catch (const db::DbError& error) {
        reportFailure(error);
        return SearchFailed;
    }
    // The base table's own criteria, described as a filter's are; the window's closing
    // removes the file with those of its filters.
    const QString name = data::filterDescriptionFileName(context().workstation, CisSoub(), 0);
    // The name is remembered only once the file is written; a failed write keeps the previous
    // name.
    if (writeFilterDescription(QDir(context().tempFolder).filePath(name), entry))
        m_criteriaFile = name;
    // With none found the table is not opened here; the caller can still show it empty through
    // showTable.
    if (found > 0)
        showTable();
    return found;
}

void FoundStandardsWindow::showTable()
{
    // EmptyBase::Silent lets an empty table open without the empty-table message.
    open(m_standards.baseStatement(), EmptyBase::Silent);
}

QStringList FoundStandardsWindow::hiddenButtons() const
{
    return {QStringLiteral("tlbZaklTab"), QStringLiteral("tlbVyhl"), QStringLiteral("tlbVD"),
            QStringLiteral("tlbNajdi"), QStringLiteral("tlbKon")};
}

void FoundStandardsWindow::updateRowButtons()
{
    results::updateHandOverButtons(*this, toolbarState(), databaseKind(), false);
}

QString FoundStandardsWindow::compositionTable() const
{
    return QStringLiteral("ocvse_ch");
}

void FoundStandardsWindow::dropWorkingTables()
{
    m_standards.removeWorkingObjects();
}

} // namespace equivalents
