/*
 * Builds an update package from a live database. The data tables this kind declares and the
 * catalog finds become package table and index statements. Each table is counted and then dumped
 * into a native data file, and these go into a compressed tar archive in a temporary folder beside
 * the output. The archive is then cut into numbered part files next to the descriptor. The
 * descriptor line is written from the parts' sizes on disk, and a signed manifest is written only
 * when a private key is given. Row counts come first because the table list entry precedes the
 * data files in the archive.
 */
#include "update/PackageBuilder.h"

#include "update/NativeDataFile.h"
#include "update/PackageArchive.h"
#include "update/PackageContent.h"
#include "update/PackageDescriptor.h"
#include "update/PackageFiles.h"
#include "update/StatementScrambling.h"
#include "update/TableList.h"
#include "update/TableStatements.h"

#include "data/DataSchema.h"
#include "db/Catalog.h"
#include "db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

namespace update
{
namespace
{

// Declared length of every NVARCHAR column made from a code column; columns of every other type
// get length 0 in packageTableOf.
constexpr int CodeLength = 4000;
// Rows gather in memory and are written out once the block reaches 1 MiB (1 << 20 bytes), so a
// large table is never held whole in memory.
constexpr qsizetype FlushBytes = 1 << 20;

// Maps a schema column type to the type the package declares; a value outside the five listed
// cases falls through to NText.
PackageType packageType(data::ColumnType type)
{
    switch (type) {
    case data::ColumnType::Text:
        return PackageType::NText;
    case data::ColumnType::Code:
        return PackageType::NVarChar;
    case data::ColumnType::Integer:
        return PackageType::Int;
    case data::ColumnType::Real:
        return PackageType::Float;
    case data::ColumnType::Blob:
        return PackageType::Image;
    }
    return PackageType::NText;
}

std::vector<PackageTable> packageTables(db::Connection& c, data::DatabaseKind kind)
{
    std::vector<PackageTable> out;
    const db::Catalog catalog(c);
    for (const data::DataTable& t : data::dataTables(kind)) {
        if (catalog.tableExists(t.name))
            out.push_back(packageTableOf(t));
    }
    if (out.empty())
        throw std::runtime_error("the database holds no data tables");
    return out;
}

std::vector<PackageIndex> packageIndexes(data::DatabaseKind kind,
                                         const std::vector<PackageTable>& tables)
{
    std::vector<PackageIndex> out;
    // Every " ON " in the statement (case-sensitive) becomes " ON dbo.", qualifying the indexed
    // table with the dbo schema before it is parsed against the packaged tables.
    for (QString statement : data::dataIndexStatements(kind)) {
        statement.replace(QStringLiteral(" ON "), QStringLiteral(" ON dbo."));
        // parseCreateIndex throws for an index whose table was not packaged; such an index is
        // dropped and the remaining ones still go in.
        try {
            out.push_back(parseCreateIndex(statement, tables));
        } catch (const std::exception&) {
            // An index of a table this database does not have.
        }
    }
    return out;
}

// Streams every row of the table's columns, in the table's column order, into a native data file
// and counts them in `rows`, which the caller compares with its earlier COUNT(*).
void writeDataFile(db::Connection& c, const PackageTable& table, const QString& path, qint64& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
    QByteArray block;
    c.forEachRow(QStringLiteral("SELECT %1 FROM %2")
                     .arg(table.columnNames().join(QStringLiteral(", ")), table.name),
                 [&](const db::Connection::Row& row) {
                     appendNativeRow(block, table, row);
                     ++rows;
                     if (block.size() >= FlushBytes) {
                         file.write(block);
                         block.clear();
                     }
                 });
    // The last, partial block is written here; a short write or a failed flush throws with the
    // path and the file's error.
    if (file.write(block) != block.size() || !file.flush())
        throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
}

// Cuts the archive into parts of at most partBytes; there is always at least one.
QStringList cutIntoParts(const QString& archivePath, const QString& descriptorPath,
                         qint64 partBytes)
{
    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly))
        throw std::runtime_error(archive.errorString().toStdString());
    // The part count is the archive size divided by partBytes, rounded up, and at least one. For
    // example, 150 MiB in 64 MiB parts gives (150 + 63) / 64 = 3 parts of 64, 64 and 22 MiB, and
    // an empty archive still gives one empty part.
    const qint64 parts = std::max<qint64>(1, (archive.size() + partBytes - 1) / partBytes);
    if (parts > MostParts)
        throw std::runtime_error("the package would need more than 100 parts; give larger parts");
    QStringList paths;
    // Each part is filled in reads of at most 1 MiB until partBytes are copied or the archive runs
    // out, so only the last part can be shorter.
    for (int k = 0; k < parts; ++k) {
        paths << partFileName(descriptorPath, k);
        QFile part(paths.back());
        if (!part.open(QIODevice::WriteOnly))
            throw std::runtime_error(part.errorString().toStdString());
        qint64 left = partBytes;
        while (left > 0) {
            const QByteArray block = archive.read(std::min<qint64>(left, 1 << 20));
            if (block.isEmpty())
                break;
            part.write(block);
            left -= block.size();
        }
    }
    // Parts of an earlier, longer package of the same name would refuse this one.
    for (int k = static_cast<int>(parts); k < MostParts; ++k)
        QFile::remove(partFileName(descriptorPath, k));
    return paths;
}

} // namespace

PackageTable packageTableOf(const data::DataTable& t)
{
    PackageTable table;
    table.name = t.name;
    for (const data::DataColumn& column : t.columns) {
        const PackageType type = packageType(column.type);
        table.columns.push_back(
            {column.name, type, type == PackageType::NVarChar ? CodeLength : 0, false});
    }
    return table;
}

BuildResult buildPackage(db::Connection& c, data::DatabaseKind kind, const BuildOptions& options)
{
    // The year is the two-digit year 0 to 99 and the month 1 to 12, as the descriptor writes them.
    // partBytes is the divisor in cutIntoParts, so it must be at least 1; both are checked before
    // any file is touched.
    if (options.year < 0 || options.year > 99 || options.month < 1 || options.month > 12)
        throw std::runtime_error("the year takes two digits and the month 1 to 12");
    if (options.partBytes < 1)
        throw std::runtime_error("a part holds at least one byte");
    QDir().mkpath(options.outputFolder);
    // The working folder is made inside the output folder with a random suffix, and QTemporaryDir
    // removes it with whatever is left in it when it goes out of scope, on return or on a throw.
    QTemporaryDir work(QDir(options.outputFolder).filePath(QStringLiteral(".package-XXXXXX")));
    if (!work.isValid())
        throw std::runtime_error("no working folder could be made beside the package");

    BuildResult result;
    const std::vector<PackageTable> tables = packageTables(c, kind);
    QStringList tableLines, indexLines;
    for (const PackageTable& t : tables) {
        tableLines << packageTableLine(t);
        result.tables << t.name;
    }
    for (const PackageIndex& i : packageIndexes(kind, tables))
        indexLines << packageIndexLine(i);

    // The list of rows comes before the data in the archive: the tables are counted first and
    // each data file is held to its count.
    std::vector<qint64> rows;
    for (const PackageTable& t : tables)
        rows.push_back(
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.name)).toLongLong());

    // The writer lives in its own block so the archive is closed and complete before cutIntoParts
    // reads it.
    const QString archivePath = work.filePath(QStringLiteral("archive.tar.gz"));
    {
        PackageArchiveWriter archive(archivePath);
        // Entries go in the order the reader demands: the scrambled table statements, the
        // scrambled index statements, the table list with the counted rows, then ver.txt only when
        // a least program version is set.
        archive.add(QStringLiteral("str.txt"),
                    scrambleStatements(tableLines.join(QLatin1Char('\n')) + QLatin1Char('\n')));
        archive.add(QStringLiteral("idx.txt"),
                    scrambleStatements(indexLines.join(QLatin1Char('\n')) + QLatin1Char('\n')));
        archive.add(QStringLiteral("tab.txt"), tableListText(tables, rows));
        if (!options.leastProgramVersion.isEmpty())
            archive.add(QStringLiteral("ver.txt"), options.leastProgramVersion.toLatin1());
        // Data file i is written to disk, checked against its count, copied into the archive and
        // deleted again, so at most one table's data file sits beside the archive at a time.
        for (int i = 0; i < static_cast<int>(tables.size()); ++i) {
            const QString dataPath = work.filePath(dataFileName(i));
            qint64 written = 0;
            writeDataFile(c, tables[static_cast<size_t>(i)], dataPath, written);
            // A count different from the earlier COUNT(*) means rows were added or removed
            // meanwhile, and tab.txt already declares the old count, so the build stops.
            if (written != rows[static_cast<size_t>(i)])
                throw std::runtime_error("a table changed while the package was made: " +
                                         tables[static_cast<size_t>(i)].name.toStdString());
            result.rows += written;
            archive.addFile(dataFileName(i), dataPath);
            QFile::remove(dataPath);
        }
        archive.close();
    }

    // The descriptor is the name plus .zaf or .naf, and the parts are named from it; for example,
    // aktual.zaf gives aktual.z00, aktual.z01 and so on.
    result.descriptorPath =
        QDir(options.outputFolder).filePath(options.name + descriptorExtension(kind));
    const QStringList parts = cutIntoParts(archivePath, result.descriptorPath, options.partBytes);
    PackageDescriptor descriptor;
    descriptor.kind = kind;
    descriptor.year = options.year;
    descriptor.month = options.month;
    descriptor.parts = static_cast<int>(parts.size());
    // The descriptor's total is the sum of the part files' sizes as they lie on disk.
    for (const QString& part : parts)
        descriptor.totalSize += QFileInfo(part).size();
    writeFile(result.descriptorPath, descriptor.line() + "\r\n");
    const QString manifest = signatureFileName(result.descriptorPath);
    // A manifest from an earlier build is removed first, so a package built without a key is not
    // left beside a signature made for other parts.
    QFile::remove(manifest);
    if (!options.privateKey.isEmpty())
        writeFile(manifest, signedManifest(result.descriptorPath, parts, options.privateKey));
    result.parts = descriptor.parts;
    result.totalSize = descriptor.totalSize;
    return result;
}

} // namespace update
