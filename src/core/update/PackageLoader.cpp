#include "update/PackageLoader.h"

#include "update/UpdateRefused.h"

#include "app/Session.h"
#include "data/DataSchema.h"
#include "data/PerformedUpdates.h"
#include "data/SimilarityCodeIndex.h"
#include "data/SystemSchema.h"
#include "data/TrigramIndex.h"
#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/Dialect.h"

namespace update
{

using namespace app::literals;
namespace
{

void tell(const LoadObserver& o, app::TextId step, int tenths)
{
    if (o.step)
        o.step(step);
    if (o.progress)
        o.progress(tenths);
}

bool hasColumn(const PackageContent& content, const QString& table, const QString& column)
{
    for (const PackageTable& t : content.tables) {
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            return t.columnNames().contains(column, Qt::CaseInsensitive);
    }
    return false;
}

// Every view goes (working views of the windows, the joined grade view) and every table that is
// not the program's own; the embedded store's full-text shadow tables go with their table.
void dropData(db::Connection& c)
{
    const db::Catalog catalog(c);
    for (const QString& view : catalog.listObjects(db::ObjectKind::View))
        c.execute(c.dialect().dropObjectCascade(true, view));
    for (const QString& table : catalog.listObjects(db::ObjectKind::Table)) {
        if (!isSystemTable(table) && catalog.tableExists(table))
            c.execute(c.dialect().dropObjectCascade(false, table));
    }
}

void loadTable(db::Connection& c, const PackageTable& table, NativeRowReader& reader,
               const std::atomic<bool>* cancel)
{
    c.execute(createTableSql(table, c.dialect()));
    c.bulkInsert(table.name, table.columnNames(),
                 [&](db::Connection::Row& row) { return nextRowOrCancel(reader, row, cancel); });
}

// While the update runs, the embedded store keeps a larger page cache: the pages of the tables
// being filled and the sorts of the index builds stay in memory instead of being written out and
// read back many times. Its own small cache comes back however the update ends.
class LoadingCache
{
public:
    explicit LoadingCache(db::Connection& c) : m_connection(c)
    {
        if (c.backend() != db::Backend::Sqlite)
            return;
        m_kept = c.scalar(QStringLiteral("PRAGMA cache_size"));
        c.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(LoadingCacheKb));
    }
    ~LoadingCache()
    {
        if (!m_kept.isValid())
            return;
        try {
            m_connection.execute(QStringLiteral("PRAGMA cache_size = %1").arg(m_kept.toLongLong()));
        } catch (const db::DbError&) {
        }
    }
    LoadingCache(const LoadingCache&) = delete;
    LoadingCache& operator=(const LoadingCache&) = delete;

private:
    // An index build sorts in as much memory again: both stay well below the update's budget.
    static constexpr int LoadingCacheKb = 32 << 10;
    db::Connection& m_connection;
    QVariant m_kept;
};

void checkProgramVersion(const PackageContent& content)
{
    if (!content.leastProgramVersion.isEmpty() &&
        app::compareVersions(content.leastProgramVersion, QStringLiteral(BREX_VERSION)) > 0)
        throw UpdateRefused(Refusal::NewerProgram, content.leastProgramVersion);
}

// After the commit: what fails here leaves the new data complete and is only reported.
QStringList maintain(db::Connection& c, data::DatabaseKind kind)
{
    QStringList warnings;
    auto attempt = [&](const QString& sql) {
        try {
            c.execute(sql);
        } catch (const db::DbError& e) {
            warnings << e.serverMessage().simplified();
        }
    };
    // Serbia's grades were delivered under Yugoslavia's code.
    if (kind == data::DatabaseKind::NonFerrous) {
        for (const char* table : {"pocet", "vse", "zeme"}) {
            if (db::Catalog(c).tableExists(QLatin1String(table)))
                attempt(QStringLiteral("UPDATE %1 SET zeme = 'SRB' WHERE zeme = 'YUG'")
                            .arg(QLatin1String(table)));
        }
    }
    attempt(c.dialect().refreshStatistics());
    return warnings;
}

} // namespace

PackageContent checkPackageContent(const PackageFiles& files, const std::atomic<bool>* cancel)
{
    ContentHandlers check;
    check.cancel = cancel;
    PackageContent content = readPackageContent(files, check);
    checkProgramVersion(content);
    return content;
}

LoadResult loadPackage(db::Connection& c, data::DatabaseKind kind, const PackageFiles& files,
                       const LoadObserver& observer)
{
    tell(observer, 2812_txt, 1);
    const PackageContent checked = checkPackageContent(files, observer.cancel);

    LoadResult result;
    const auto& marker = data::schema::UpdateMarkerTable;
    try {
        tell(observer, 634_txt, 3);
        const LoadingCache cache(c);
        db::Transaction transaction(c);
        // The marker lives in the update's own transaction: whatever ends the update, a kill
        // among it, takes it along, so no login is ever refused for an update that is gone.
        // Meanwhile the dropped tables stay locked for everybody else until the commit.
        c.execute(c.dialect().dropTableIfExists(marker));
        c.execute(QStringLiteral("CREATE TABLE %1 (Action VARCHAR(20))").arg(marker));
        data::schema::ensureUpdatesTable(c);
        dropData(c);

        tell(observer, 635_txt, 5);
        ContentHandlers load;
        load.cancel = observer.cancel;
        int loaded = 0;
        const int tables = static_cast<int>(checked.tables.size());
        load.data = [&](const PackageTable& table, NativeRowReader& reader) {
            loadTable(c, table, reader, observer.cancel);
            if (observer.progress)
                observer.progress(5 + (2 * ++loaded) / std::max(1, tables));
        };
        result.content = readPackageContent(files, load);

        tell(observer, 636_txt, 7);
        for (const PackageIndex& index : result.content.indexes)
            c.execute(createIndexSql(index));
        // The text indexes a login would otherwise make at its start.
        if (hasColumn(result.content, QStringLiteral("vse"), QStringLiteral("znac_s")))
            data::ensureTrigramIndex(c);
        if (hasColumn(result.content, QStringLiteral("vse"), QStringLiteral("wer")))
            data::ensureSimilarityCodeIndex(c);
        if (data::schema::missingGradeTable(c).isEmpty())
            data::schema::ensureGradesWithComposition(c, kind);
        c.execute(QStringLiteral("INSERT INTO AktualHotovo (Provedeno) VALUES (?)"),
                  {data::performedUpdateText(files.descriptor.fullYear(), files.descriptor.month)});
        if (observer.cancel && observer.cancel->load())
            throw UpdateRefused(Refusal::Cancelled);
        c.execute(c.dialect().dropTableIfExists(marker));
        transaction.commit();
    } catch (const db::DbError& e) {
        throw UpdateRefused(Refusal::Database, e.serverMessage().simplified());
    }

    tell(observer, 637_txt, 8);
    result.warnings = maintain(c, kind);
    if (observer.progress)
        observer.progress(10);
    return result;
}

} // namespace update
