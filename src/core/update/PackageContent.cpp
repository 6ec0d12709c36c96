/*
 * Reads a package archive entry by entry in the one order it allows, parsing and bounding each
 * piece before moving on: table statements, index statements, the table list with row counts, an
 * optional least program version, then one data file per table. The optional handlers see the
 * parsed statements before any data, then each table's rows; without a data handler the rows are
 * only checked. An entry out of place, missing or left over refuses the package.
 */
#include "update/PackageContent.h"

#include "update/PackageArchive.h"
#include "update/PackageLimits.h"
#include "update/RequiredTables.h"
#include "update/StatementScrambling.h"
#include "update/TableList.h"
#include "update/UpdateRefused.h"

#include <QSet>

namespace update
{
namespace
{

// Caps on the bytes read from each statement or list entry (4 << 20 is 4 MiB) and from ver.txt,
// and on the number of tables.
constexpr qint64 MostStatementBytes = 4 << 20;
constexpr qint64 MostVersionBytes = 64;
constexpr int MostTables = 100;

// Splits on newlines, trims each line and drops empty ones, so CR-LF endings and blank lines never
// become statements.
QStringList statementLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    return lines;
}

// Names compare case-insensitively. An empty `found` means the archive ended early, so the refusal
// names the expected entry; otherwise it names what was found, with its folder.
void expectEntry(const QString& found, const QString& wanted)
{
    if (found.compare(wanted, Qt::CaseInsensitive) != 0)
        throw UpdateRefused(Refusal::ArchiveEntry,
                            found.isEmpty() ? wanted : ArchiveFolder + found);
}

// Tables and indexes share one namespace compared in lower case: a repeated table name, an index
// named like a table, or two same-named indexes all refuse the statements.
void checkNamesApart(const PackageContent& content)
{
    QSet<QString> names;
    for (const PackageTable& t : content.tables) {
        if (names.contains(t.name.toLower()))
            throw UpdateRefused(Refusal::Statement, t.name);
        names.insert(t.name.toLower());
    }
    for (const PackageIndex& i : content.indexes) {
        if (names.contains(i.name.toLower()))
            throw UpdateRefused(Refusal::Statement, i.name);
        names.insert(i.name.toLower());
    }
}

} // namespace

QString dataFileName(int table)
{
    // Zero-pads to two digits: table 0 gives data.s00 and table 7 gives data.s07.
    return QStringLiteral("data.s%1").arg(table, 2, 10, QLatin1Char('0'));
}

namespace
{

void askCancel(const NativeRowReader& reader, const std::atomic<bool>* cancel)
{
    // The flag is loaded only when the rows read are a multiple of 4096 (the low twelve bits are
    // zero), including before the first row, so a cancel takes effect at most about 4096 rows
    // late.
    if (cancel && (reader.rowsRead() & 0xFFF) == 0 && cancel->load())
        throw UpdateRefused(Refusal::Cancelled);
}

} // namespace

bool nextRowOrCancel(NativeRowReader& reader, std::vector<QVariant>& row,
                     const std::atomic<bool>* cancel)
{
    askCancel(reader, cancel);
    return reader.next(row);
}

void checkRowsOrCancel(NativeRowReader& reader, const std::atomic<bool>* cancel)
{
    // Asks once before the first skip and again before each later one, until skip reports no
    // further row.
    do
        askCancel(reader, cancel);
    while (reader.skip());
}

PackageContent readPackageContent(const PackageFiles& files, const ContentHandlers& handlers)
{
    PackageArchiveReader archive(files.partPaths, files.descriptor.totalSize, files.expectedParts);
    PackageContent content;

    QString entry = archive.nextEntry();
    expectEntry(entry, QStringLiteral("str.txt"));
    for (const QString& line :
         statementLines(unscrambleStatements(archive.readEntry(MostStatementBytes), entry)))
        content.tables.push_back(parseCreateTable(line));
    // A package must declare from 1 to 100 tables.
    if (content.tables.empty() || content.tables.size() > MostTables)
        throw UpdateRefused(Refusal::Statement, entry);

    entry = archive.nextEntry();
    expectEntry(entry, QStringLiteral("idx.txt"));
    for (const QString& line :
         statementLines(unscrambleStatements(archive.readEntry(MostStatementBytes), entry)))
        content.indexes.push_back(parseCreateIndex(line, content.tables));
    checkNamesApart(content);

    entry = archive.nextEntry();
    expectEntry(entry, QStringLiteral("tab.txt"));
    content.rows = parseTableList(archive.readEntry(MostStatementBytes), content.tables,
                                  mostRows(files.descriptor.totalSize));
    checkRequiredTables(content, files.descriptor.kind);

    // ver.txt is optional; when the next entry is something else, it is kept and checked below as
    // the first data file.
    entry = archive.nextEntry();
    if (entry.compare(QLatin1String("ver.txt"), Qt::CaseInsensitive) == 0) {
        content.leastProgramVersion =
            QString::fromLatin1(archive.readEntry(MostVersionBytes)).trimmed();
        entry = archive.nextEntry();
    }
    if (handlers.statements)
        handlers.statements(content);

    // Data files must follow in table order with the names dataFileName gives, each holding
    // exactly the count parsed from tab.txt.
    for (int i = 0; i < static_cast<int>(content.tables.size()); ++i) {
        expectEntry(entry, dataFileName(i));
        const PackageTable& table = content.tables[static_cast<size_t>(i)];
        NativeRowReader reader(table, archive.entryData(), entry,
                               content.rows[static_cast<size_t>(i)]);
        if (handlers.data)
            handlers.data(table, reader);
        else
            checkRowsOrCancel(reader, handlers.cancel);
        // A handler that stopped early has not read what the list declares.
        if (reader.rowsRead() != content.rows[static_cast<size_t>(i)])
            throw UpdateRefused(Refusal::DataFile, entry);
        entry = archive.nextEntry();
    }
    // Any entry after the last data file refuses the package before the archive's end is checked.
    if (!entry.isEmpty())
        throw UpdateRefused(Refusal::ArchiveEntry, ArchiveFolder + entry);
    archive.finish();
    return content;
}

} // namespace update
