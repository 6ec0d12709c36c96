#include "db/sqlite/SqliteConnection.h"

#include "db/Dialect.h"
#include "db/KeysetResultSet.h"
#include "db/sqlite/TextFolding.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

namespace db
{

struct SqliteConnection::Handle {
    sqlite3* db = nullptr;
    int timeoutMs = 0;
    QElapsedTimer clock;
    int resultCounter = 0;
    ~Handle()
    {
        if (db)
            sqlite3_close_v2(db);
    }
};

namespace
{

using Handle = SqliteConnection::Handle;

ErrorKind kindOf(int code, const QString& message)
{
    const int primary = code & 0xff;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_NOTADB)
        return ErrorKind::ServerUnreachable;
    if (primary == SQLITE_IOERR || primary == SQLITE_CORRUPT)
        return ErrorKind::ConnectionLost;
    if (message.contains(QLatin1String("already exists")))
        return ErrorKind::ObjectExists;
    if (message.startsWith(QLatin1String("no such table")) ||
        message.startsWith(QLatin1String("no such view")))
        return ErrorKind::ObjectMissing;
    return ErrorKind::Other;
}

// How long a statement waits for another program that holds the database file locked. A
// program of ours takes its write locks for a moment; one that holds the file longer is
// another tool, and the user hears of it rather than waiting on a window that stands still.
constexpr int BusyTimeoutMilliseconds = 5000;

[[noreturn]] void fail(sqlite3* db, int code, const QString& sql)
{
    const int extended = sqlite3_extended_errcode(db) ? sqlite3_extended_errcode(db) : code;
    QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if ((extended & 0xff) == SQLITE_BUSY || (extended & 0xff) == SQLITE_LOCKED)
        message = QStringLiteral("Another program holds the database file locked and did not "
                                 "release it within %1 s (%2).")
                      .arg(BusyTimeoutMilliseconds / 1000)
                      .arg(message);
    throw DbError(kindOf(extended, message), message, sql);
}

std::string_view textArg(sqlite3_value* v)
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<size_t>(sqlite3_value_bytes(v)))
             : std::string_view();
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    char16_t escape = u'\\';
    if (argc == 3) {
        const QString e = QString::fromUtf8(textArg(argv[2]).data(),
                                            static_cast<qsizetype>(textArg(argv[2]).size()));
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e.at(0).unicode();
    }
    auto* compiled = static_cast<folding::FoldedLike*>(sqlite3_get_auxdata(ctx, 0));
    if (!compiled) {
        compiled = new folding::FoldedLike(textArg(argv[0]), escape);
        sqlite3_set_auxdata(ctx, 0, compiled,
                            [](void* p) { delete static_cast<folding::FoldedLike*>(p); });
        // SQLite may have dropped it at once; ask again before using it.
        compiled = static_cast<folding::FoldedLike*>(sqlite3_get_auxdata(ctx, 0));
    }
    const bool matched = compiled
                             ? compiled->matches(textArg(argv[1]))
                             : folding::likeMatches(textArg(argv[0]), textArg(argv[1]), escape);
    sqlite3_result_int(ctx, matched ? 1 : 0);
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const auto text = textArg(argv[0]);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const bool upper = sqlite3_user_data(ctx) != nullptr;
    const QByteArray out = (upper ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, out.constData(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

int foldedCollation(void*, int na, const void* a, int nb, const void* b)
{
    return folding::compareFolded(
        std::string_view(static_cast<const char*>(a), static_cast<size_t>(na)),
        std::string_view(static_cast<const char*>(b), static_cast<size_t>(nb)));
}

int progressHandler(void* p)
{
    auto* h = static_cast<Handle*>(p);
    return (h->timeoutMs > 0 && h->clock.isValid() && h->clock.elapsed() > h->timeoutMs) ? 1 : 0;
}

void registerFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr,
                               nullptr);
    static int upperTag = 1;
    sqlite3_create_function_v2(db, "upper", 1, flags, &upperTag, caseFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, caseFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, foldedCollation, nullptr);
}

// Parameters of a statement or the fields of a row for a bulk load.
template <typename Values>
void bindAll(sqlite3* db, sqlite3_stmt* stmt, const Values& params, const QString& sql)
{
    for (qsizetype i = 0; i < static_cast<qsizetype>(params.size()); ++i) {
        const QVariant& v = params[static_cast<decltype(params.size())>(i)];
        int rc = SQLITE_OK;
        const int pos = static_cast<int>(i + 1);
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, pos);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(stmt, pos, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, pos, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(stmt, pos, b.constData(), static_cast<int>(b.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, pos, t.constData(), static_cast<int>(t.size()),
                                       SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(db, rc, sql);
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, i);
        if (v >= INT32_MIN && v <= INT32_MAX)
            return QVariant(static_cast<int>(v));
        return QVariant(static_cast<qlonglong>(v));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                              sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
    default:
        return {};
    }
}

// The fields of the row a statement stands on.
class StatementFields : public RowFields
{
public:
    explicit StatementFields(sqlite3_stmt* stmt) : m_stmt(stmt), m_count(sqlite3_column_count(stmt))
    {
    }
    int count() const override { return m_count; }
    Kind kind(int column) const override
    {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_NULL:
            return Kind::Null;
        case SQLITE_INTEGER:
        case SQLITE_TEXT:
            return Kind::Plain;
        default:
            return Kind::Other;
        }
    }
    QByteArrayView text(int column) const override
    {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QByteArrayView(utf8, sqlite3_column_bytes(m_stmt, column));
    }
    QVariant value(int column) const override { return columnValue(m_stmt, column); }

private:
    sqlite3_stmt* m_stmt;
    int m_count;
};

// How often a statement is prepared again when another program changed the schema meanwhile.
constexpr int SchemaRetries = 20;

// Prepares the first statement of the text. A full-text table is connected while a statement
// naming it is prepared, and connecting reads the table's own records: when another program
// creates or drops a table (a working object) between the two, the read finds the schema
// changed and the prepare fails (reported as "vtable constructor failed"). SQLite prepares again
// only once by itself; a busy neighbour can change the schema again meanwhile. Preparing has no
// effect on the data, so it is simply repeated on the new schema.
int prepare(sqlite3* db, const char* text, const char* end, sqlite3_stmt** stmt, const char** tail)
{
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt <= SchemaRetries; ++attempt) {
        rc = sqlite3_prepare_v2(db, text, static_cast<int>(end - text), stmt, tail);
        if ((rc & 0xff) != SQLITE_SCHEMA)
            break;
    }
    return rc;
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Prepares the first statement of the text, binds the parameters and takes the first step; *rc
// is the result of the last call. A step that finds the schema changed prepares the statement
// again inside SQLite, and the full-text table connected then can fail just as above: nothing
// has been read or changed before the first step ends, so the whole start is repeated.
Statement start(Handle& h, const char* text, const char* end, const char** tail,
                const QVariantList& params, const QString& sql, int* rc)
{
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* raw = nullptr;
        *rc = prepare(h.db, text, end, &raw, tail);
        Statement stmt(raw, sqlite3_finalize);
        if (*rc == SQLITE_OK && raw) {
            if (!params.isEmpty())
                bindAll(h.db, raw, params, sql);
            *rc = sqlite3_step(raw);
        }
        if ((*rc & 0xff) != SQLITE_SCHEMA || attempt == SchemaRetries)
            return stmt;
    }
}

using RowSink = Connection::FieldSink;
using ColumnSink = std::function<void(const QStringList&)>;

// Runs every statement of the text and hands each row to the sink when there is one, and the
// names of the columns of a statement that has any to the column sink before its rows.
// Returns the number of rows changed by the last statement.
int run(Handle& h, const QString& sql, const QVariantList& params, const RowSink& sink,
        const ColumnSink& columnSink = {})
{
    if (!h.db)
        throw DbError(ErrorKind::ConnectionLost, QStringLiteral("The database is closed."), sql);
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    int changed = 0;
    h.clock.start();
    while (tail < end) {
        int rc = SQLITE_OK;
        const Statement statement = start(h, tail, end, &tail, params, sql, &rc);
        if (!statement && rc == SQLITE_OK)
            continue; // whitespace or a comment
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            fail(h.db, rc, sql);
        sqlite3_stmt* stmt = statement.get();
        const int n = sqlite3_column_count(stmt);
        if (columnSink && n > 0) {
            QStringList columns;
            for (int i = 0; i < n; ++i)
                columns << QString::fromUtf8(sqlite3_column_name(stmt, i));
            columnSink(columns);
        }
        const StatementFields fields(stmt);
        for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
            if (sink)
                sink(fields);
        }
        if (rc != SQLITE_DONE)
            fail(h.db, rc, sql);
        changed = sqlite3_changes(h.db);
    }
    return changed;
}

int collect(Handle& h, const QString& sql, const QVariantList& params,
            std::vector<Connection::Row>* out, QStringList* columns = nullptr)
{
    return run(
        h, sql, params,
        [out](const RowFields& fields) {
            if (!out)
                return;
            Connection::Row& row = out->emplace_back();
            row.reserve(static_cast<size_t>(fields.count()));
            for (int i = 0; i < fields.count(); ++i)
                row.push_back(fields.value(i));
        },
        [columns](const QStringList& names) {
            if (columns)
                *columns = names;
        });
}

class SqliteKeysetSource : public KeysetSource
{
public:
    SqliteKeysetSource(std::shared_ptr<Handle> h, ConnectionParams params)
        : m_handle(std::move(h)), m_params(std::move(params))
    {
    }
    std::vector<ResultSet::Row> rows(const QString& sql, const QVariantList& params,
                                     QStringList* columns) override
    {
        std::vector<ResultSet::Row> out;
        collect(*m_handle, sql, params, &out, columns);
        return out;
    }
    bool inTransaction() override { return m_handle->db && !sqlite3_get_autocommit(m_handle->db); }
    const ConnectionParams& params() const override { return m_params; }

private:
    std::shared_ptr<Handle> m_handle;
    ConnectionParams m_params;
};

// Rows stay in a temporary table numbered by rowid, so any block is one indexed read.
class SqliteResultSet : public ResultSet
{
public:
    SqliteResultSet(std::shared_ptr<Handle> h, QString table, QStringList columns, int rowCount,
                    int blockSize)
        : ResultSet(std::move(columns), blockSize), m_handle(std::move(h)),
          m_table(std::move(table))
    {
        setRowCount(rowCount);
    }
    ~SqliteResultSet() override
    {
        try {
            run(*m_handle, QStringLiteral("DROP TABLE IF EXISTS temp.") + m_table, {}, {});
        } catch (...) {
        }
    }

protected:
    std::vector<Row> fetchBlock(int first, int count) override
    {
        std::vector<Row> out;
        collect(
            *m_handle,
            QStringLiteral("SELECT * FROM temp.%1 WHERE rowid > ? AND rowid <= ? ORDER BY rowid")
                .arg(m_table),
            {first, first + count}, &out);
        return out;
    }

private:
    std::shared_ptr<Handle> m_handle;
    QString m_table;
};

} // namespace

QString SqliteConnection::filePathFor(const ConnectionParams& params)
{
    return QDir(params.folder).filePath(params.physicalName(params.database));
}

SqliteConnection::SqliteConnection(const ConnectionParams& params)
    : Connection(params), m_handle(std::make_shared<Handle>()), m_path(filePathFor(params))
{
    if (params.folder.isEmpty() || !QFileInfo(params.folder).isDir())
        throw DbError(ErrorKind::ServerUnreachable,
                      QStringLiteral("The data folder %1 does not exist.").arg(params.folder));
    if (params.database.isEmpty())
        throw DbError(ErrorKind::ObjectMissing, QStringLiteral("No database was named."));
    if (!params.createIfMissing && !QFileInfo::exists(m_path))
        throw DbError(ErrorKind::ObjectMissing,
                      QStringLiteral("The database %1 does not exist.").arg(m_path));
    const int flags = SQLITE_OPEN_READWRITE | (params.createIfMissing ? SQLITE_OPEN_CREATE : 0) |
                      SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &m_handle->db, flags, nullptr);
    if (rc != SQLITE_OK)
        fail(m_handle->db, rc, m_path);
    sqlite3_busy_timeout(m_handle->db, BusyTimeoutMilliseconds);
    registerFunctions(m_handle->db);
    sqlite3_progress_handler(m_handle->db, 10000, progressHandler, m_handle.get());
    // WAL lets several programs on this computer read while one writes. The page cache stays
    // small: a search reads thousands of scattered pages once, and fresh memory for each of
    // them costs more than reading it again; no result is ever kept in it.
    run(*m_handle,
        QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                       "PRAGMA cache_size=-2000; PRAGMA temp_store=FILE;"),
        {}, {});
}

SqliteConnection::~SqliteConnection() = default;

void SqliteConnection::setStatementTimeout(int seconds)
{
    m_handle->timeoutMs = seconds * 1000;
}

bool SqliteConnection::isAlive()
{
    return QFileInfo::exists(m_path);
}

void SqliteConnection::interrupt()
{
    if (m_handle->db)
        sqlite3_interrupt(m_handle->db);
}

int SqliteConnection::doExecute(const QString& sql, const QVariantList& params)
{
    return run(*m_handle, sql, params, {});
}

std::vector<Connection::Row> SqliteConnection::doRows(const QString& sql,
                                                      const QVariantList& params)
{
    std::vector<Row> out;
    collect(*m_handle, sql, params, &out);
    return out;
}

void SqliteConnection::doForEachRow(const QString& sql, const QVariantList& params,
                                    const FieldSink& onRow,
                                    const std::function<void(const QStringList&)>& onColumns)
{
    run(*m_handle, sql, params, onRow, onColumns);
}

qint64 SqliteConnection::doBulkInsert(const QString& table, const QStringList& columns,
                                      const RowSource& next)
{
    Handle& h = *m_handle;
    if (!h.db)
        throw DbError(ErrorKind::ConnectionLost, QStringLiteral("The database is closed."));
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* unused = nullptr;
    int rc = prepare(h.db, utf8.constData(), utf8.constData() + utf8.size(), &stmt, &unused);
    if (rc != SQLITE_OK)
        fail(h.db, rc, sql);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(stmt, sqlite3_finalize);
    Row row;
    qint64 loaded = 0;
    while (next(row)) {
        // The statement time-out holds for each row, not for the whole load.
        h.clock.start();
        bindAll(h.db, stmt, row, sql);
        if ((rc = sqlite3_step(stmt)) != SQLITE_DONE)
            fail(h.db, rc, sql);
        sqlite3_reset(stmt);
        ++loaded;
    }
    return loaded;
}

std::unique_ptr<ResultSet> SqliteConnection::doOpenResult(const QString& sql, int blockSize)
{
    if (auto keyed = KeysetResultSet::open(std::make_shared<SqliteKeysetSource>(m_handle, params()),
                                           sql, blockSize))
        return keyed;
    // Any other result is copied once into a table of this connection.
    const QString table = QStringLiteral("brex_rs_%1").arg(++m_handle->resultCounter);
    run(*m_handle, QStringLiteral("DROP TABLE IF EXISTS temp.") + table, {}, {});
    run(*m_handle, QStringLiteral("CREATE TEMP TABLE ") + table + QStringLiteral(" AS ") + sql, {},
        {});
    QStringList columns;
    collect(*m_handle, QStringLiteral("SELECT * FROM temp.%1 LIMIT 0").arg(table), {}, nullptr,
            &columns);
    std::vector<Row> maxRow;
    collect(*m_handle, QStringLiteral("SELECT max(rowid) FROM temp.") + table, {}, &maxRow);
    const QVariant count = maxRow.empty() ? QVariant() : maxRow.front().front();
    return std::make_unique<SqliteResultSet>(m_handle, table, columns,
                                             count.isNull() ? 0 : count.toInt(), blockSize);
}

} // namespace db
