/*
 * Connects to PostgreSQL through the lazily loaded libpq and implements the Connection operations
 * on top of it. Plain statements go through run, which turns failures into DbError through fail.
 * Streaming uses single-row mode, and bulk inserts use COPY FROM STDIN. Results open as a keyset
 * result when KeysetResultSet accepts the query, and otherwise as a scrollable server cursor. The
 * connection, its keyset source and its cursor results share one Handle through shared_ptr, so the
 * PGconn lives until the last of them is gone.
 */
#include "db/postgres/PgConnection.h"

#include "db/Dialect.h"
#include "db/KeysetResultSet.h"
#include "db/postgres/LibPq.h"

#include <algorithm>
#include <iterator>

namespace db
{

// Owns the PGconn, which PQfinish closes when the last shared owner goes; resultCounter numbers
// the cursors of this connection.
struct PgConnection::Handle {
    PGconn* conn = nullptr;
    int resultCounter = 0;
    ~Handle()
    {
        if (conn)
            libPq().PQfinish(conn);
    }
};

namespace
{

using Handle = PgConnection::Handle;
using ResultPtr = std::unique_ptr<PGresult, void (*)(PGresult*)>;

// Type OIDs of the built-in types we turn into numbers or bytes.
constexpr Oid BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23,
              Float4Oid = 700, Float8Oid = 701, NumericOid = 1700;

ErrorKind kindOfState(const QByteArray& state)
{
    // Maps the five-character SQLSTATE of a failed statement; any code of class 08 means a lost
    // connection, and an unlisted code is Other.
    if (state == "42P07" || state == "42710")
        return ErrorKind::ObjectExists;
    if (state == "42P01" || state == "42704" || state == "3D000")
        return ErrorKind::ObjectMissing;
    if (state == "28P01" || state == "28000")
        return ErrorKind::LoginFailed;
    if (state.startsWith("08") || state == "57P01" || state == "57P02" || state == "57P03")
        return ErrorKind::ConnectionLost;
    return ErrorKind::Other;
}

ErrorKind kindOfConnectFailure(const QString& message)
{
    // Matches the English text of libpq's connection message. The role check comes before the
    // database check because both messages contain "does not exist". Anything unmatched is treated
    // as an unreachable server.
    if (message.contains(QLatin1String("password authentication failed")) ||
        (message.contains(QLatin1String("role")) &&
         message.contains(QLatin1String("does not exist"))) ||
        message.contains(QLatin1String("no password supplied")) ||
        message.contains(QLatin1String("no pg_hba.conf entry")))
        return ErrorKind::LoginFailed;
    if (message.contains(QLatin1String("database")) &&
        message.contains(QLatin1String("does not exist")))
        return ErrorKind::ObjectMissing;
    return ErrorKind::ServerUnreachable;
}

QString pgMessage(PGconn* conn)
{
    return QString::fromUtf8(libPq().PQerrorMessage(conn)).trimmed();
}

QVariant fieldValue(const PGresult* res, int row, int col)
{
    // A NULL field becomes an invalid QVariant, the ResultSet convention for NULL.
    if (libPq().PQgetisnull(res, row, col))
        return {};
    const char* text = libPq().PQgetvalue(res, row, col);
    switch (libPq().PQftype(res, col)) {
    case BoolOid:
        return QVariant(text[0] == 't');
    case Int2Oid:
    case Int4Oid:
        return QVariant(QByteArray(text).toInt());
    case Int8Oid: {
        const qlonglong v = QByteArray(text).toLongLong();
        // Int8 values that fit in 32 bits are narrowed: "42" becomes int 42, while "5000000000"
        // stays a qlonglong.
        if (v >= INT32_MIN && v <= INT32_MAX)
            return QVariant(static_cast<int>(v));
        return QVariant(v);
    }
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        return QVariant(QByteArray(text).toDouble());
    case ByteaOid: {
        size_t length = 0;
        // Text-format bytea is unescaped into a libpq buffer, copied, and freed with PQfreemem.
        unsigned char* raw =
            libPq().PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
        QByteArray bytes(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(length));
        libPq().PQfreemem(raw);
        return QVariant(bytes);
    }
    default:
        // The explicit length keeps the conversion from scanning for the terminator.
        return QVariant(QString::fromUtf8(text, libPq().PQgetlength(res, row, col)));
    }
}

std::vector<Connection::Row> allRows(const PGresult* res)
{
    std::vector<Connection::Row> rows;
    const int n = libPq().PQntuples(res), m = libPq().PQnfields(res);
    rows.reserve(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        Connection::Row row;
        row.reserve(static_cast<size_t>(m));
        for (int c = 0; c < m; ++c)
            row.push_back(fieldValue(res, r, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Parameters in the text format, except bytes, which go as binary bytea.
struct BoundParams {
    // values points into the arrays held by storage, so a BoundParams must outlive the libpq call
    // that reads it.
    explicit BoundParams(const QVariantList& params)
    {
        storage.reserve(static_cast<size_t>(params.size()));
        for (const QVariant& v : params) {
            const bool isBytes = v.typeId() == QMetaType::QByteArray;
            if (v.isNull())
                storage.emplace_back();
            else if (isBytes)
                storage.push_back(v.toByteArray());
            else if (v.typeId() == QMetaType::Bool)
                storage.push_back(v.toBool() ? QByteArray("1") : QByteArray("0"));
            else
                storage.push_back(v.toString().toUtf8());
            // A null pointer is how libpq receives SQL NULL; its length and format are ignored.
            values.push_back(v.isNull() ? nullptr : storage.back().constData());
            lengths.push_back(static_cast<int>(storage.back().size()));
            formats.push_back(isBytes ? 1 : 0);
            // Type 0 leaves the type to the server; bytes are declared bytea and sent in binary
            // format 1, so they need no escaping.
            types.push_back(isBytes ? ByteaOid : 0);
        }
    }
    int count() const { return static_cast<int>(values.size()); }
    std::vector<QByteArray> storage;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    std::vector<Oid> types;
};

[[noreturn]] void fail(Handle& h, const PGresult* res, const QString& sql)
{
    // The result's own message and SQLSTATE come first; the connection's message fills in when no
    // result exists. A connection found bad overrides the kind with ConnectionLost. This function
    // always throws.
    const QByteArray state =
        res ? QByteArray(libPq().PQresultErrorField(res, PG_DIAG_SQLSTATE)) : QByteArray();
    QString message =
        res ? QString::fromUtf8(libPq().PQresultErrorMessage(res)).trimmed() : QString();
    if (message.isEmpty())
        message = pgMessage(h.conn);
    ErrorKind kind = kindOfState(state);
    if (libPq().PQstatus(h.conn) == CONNECTION_BAD)
        kind = ErrorKind::ConnectionLost;
    throw DbError(kind, message, sql);
}

ResultPtr run(Handle& h, const QString& sql, const QVariantList& params, bool startsCopy = false)
{
    PGresult* raw = nullptr;
    // PQexec may run several semicolon-separated statements and returns the last result; with
    // parameters, the ? marks become $1, $2 and so on for PQexecParams.
    if (params.isEmpty()) {
        raw = libPq().PQexec(h.conn, sql.toUtf8().constData()); // may hold several statements
    } else {
        const BoundParams bound(params);
        raw = libPq().PQexecParams(h.conn, numberPlaceholders(sql).toUtf8().constData(),
                                   bound.count(), bound.types.data(), bound.values.data(),
                                   bound.lengths.data(), bound.formats.data(), 0);
    }
    ResultPtr res(raw, libPq().PQclear);
    // A null result, from running out of memory or losing the connection, counts as a fatal error.
    const ExecStatusType status = res ? libPq().PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    // COPY_IN is accepted only for doBulkInsert, which then feeds the data.
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY ||
        (startsCopy && status == PGRES_COPY_IN))
        return res;
    fail(h, res.get(), sql);
}

QStringList columnNames(const PGresult* res)
{
    QStringList columns;
    for (int i = 0; i < libPq().PQnfields(res); ++i)
        columns << QString::fromUtf8(libPq().PQfname(res, i));
    return columns;
}

// Single-row mode: the server sends the rows one by one and none is kept after its callback.
// The fields of a result's row; every field arrives as text.
class ResultFields : public RowFields
{
public:
    ResultFields(const PGresult* res, int row)
        : m_res(res), m_row(row), m_count(libPq().PQnfields(res))
    {
    }
    int count() const override { return m_count; }
    Kind kind(int column) const override
    {
        if (libPq().PQgetisnull(m_res, m_row, column))
            return Kind::Null;
        switch (libPq().PQftype(m_res, column)) {
        case BoolOid:
        case Float4Oid:
        case Float8Oid:
        case NumericOid:
        case ByteaOid:
            return Kind::Other;
        default:
            return Kind::Plain;
        }
    }
    QByteArrayView text(int column) const override
    {
        return QByteArrayView(libPq().PQgetvalue(m_res, m_row, column),
                              libPq().PQgetlength(m_res, m_row, column));
    }
    QVariant value(int column) const override { return fieldValue(m_res, m_row, column); }

private:
    const PGresult* m_res;
    int m_row;
    int m_count;
};

// Sends the statement and receives its rows one result at a time. Each row arrives as its own
// PGRES_SINGLE_TUPLE result, and a final TUPLES_OK with no rows ends the stream. The loop must
// drain every result until PQgetResult returns null, or the connection stays busy. A callback
// exception is therefore stored and rethrown only after draining, and a server failure is thrown
// before it. Unlike run, a statement without parameters also goes through PQsendQueryParams, so
// only one statement may be given.
void stream(Handle& h, const QString& sql, const QVariantList& params,
            const Connection::FieldSink& onRow,
            const std::function<void(const QStringList&)>& onColumns)
{
    const BoundParams bound(params);
    if (!libPq().PQsendQueryParams(h.conn, numberPlaceholders(sql).toUtf8().constData(),
                                   bound.count(), bound.types.data(), bound.values.data(),
                                   bound.lengths.data(), bound.formats.data(), 0))
        fail(h, nullptr, sql);
    // Must follow the send and come before the first PQgetResult to take effect.
    libPq().PQsetSingleRowMode(h.conn);
    ResultPtr failure(nullptr, libPq().PQclear);
    std::exception_ptr callbackError;
    bool columnsTold = false;
    while (PGresult* raw = libPq().PQgetResult(h.conn)) {
        ResultPtr res(raw, libPq().PQclear);
        const ExecStatusType status = libPq().PQresultStatus(raw);
        const bool hasRows = status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK;
        // Columns are announced once, at the first row-bearing result, so an empty result still
        // reports its columns through the closing TUPLES_OK.
        if (onColumns && hasRows && !columnsTold && !callbackError) {
            // The first result of the statement, a row or the end of an empty one.
            try {
                onColumns(columnNames(raw));
            } catch (...) {
                callbackError = std::current_exception();
            }
            columnsTold = true;
        }
        if (status == PGRES_SINGLE_TUPLE && !callbackError) {
            try {
                // Each single-row result holds its row at index 0; the views ResultFields hands
                // out last only while raw does, that is, during this callback.
                onRow(ResultFields(raw, 0));
            } catch (...) {
                callbackError = std::current_exception(); // drain the rest before rethrowing
            }
        } else if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK &&
                   status != PGRES_COMMAND_OK && !failure) {
            // Only the first failing result is kept for the error.
            failure = std::move(res);
        }
    }
    if (failure)
        fail(h, failure.get(), sql);
    if (callbackError)
        std::rethrow_exception(callbackError);
}

// Gives KeysetResultSet its queries through this connection's shared Handle.
class PgKeysetSource : public KeysetSource
{
public:
    PgKeysetSource(std::shared_ptr<Handle> h, ConnectionParams params)
        : m_handle(std::move(h)), m_params(std::move(params))
    {
    }
    std::vector<ResultSet::Row> rows(const QString& sql, const QVariantList& params,
                                     QStringList* columns) override
    {
        const ResultPtr res = run(*m_handle, sql, params);
        if (columns)
            *columns = columnNames(res.get());
        return allRows(res.get());
    }
    bool inTransaction() override
    {
        // Any state but idle, including an aborted or active transaction, counts as being in a
        // transaction.
        return libPq().PQtransactionStatus(m_handle->conn) != PQTRANS_IDLE;
    }
    const ConnectionParams& params() const override { return m_params; }

private:
    std::shared_ptr<Handle> m_handle;
    ConnectionParams m_params;
};

// A scrollable server cursor held across transactions: the server keeps the rows, we ask
// for one block at a time by absolute position.
class PgResultSet : public ResultSet
{
public:
    PgResultSet(std::shared_ptr<Handle> h, QString cursor, QStringList columns, int rowCount,
                int blockSize)
        : ResultSet(std::move(columns), blockSize), m_handle(std::move(h)),
          m_cursor(std::move(cursor))
    {
        // The count is known from the start, so rowCount never waits.
        setRowCount(rowCount);
    }
    ~PgResultSet() override
    {
        try {
            // CLOSE is sent only on a healthy connection, and any failure is swallowed because a
            // destructor must not throw.
            if (libPq().PQstatus(m_handle->conn) == CONNECTION_OK)
                run(*m_handle, QStringLiteral("CLOSE ") + m_cursor, {});
        } catch (...) {
        }
    }

protected:
    std::vector<Row> fetchBlock(int first, int count) override
    {
        // MOVE ABSOLUTE n stands on the nth row (1-based), so the FETCH returns 0-based rows first
        // to first + count − 1. With first 200 and count 100 it returns 1-based rows 201 to 300;
        // first 0 stands before the first row.
        run(*m_handle, QStringLiteral("MOVE ABSOLUTE %1 IN %2").arg(first).arg(m_cursor), {});
        const ResultPtr res =
            run(*m_handle, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(count).arg(m_cursor), {});
        return allRows(res.get());
    }

private:
    std::shared_ptr<Handle> m_handle;
    QString m_cursor;
};

void quietNotices(void*, const char*) {}

} // namespace

// Replaces each ? outside single or double quotes with $1, $2 and so on in order: "a = ? AND b =
// '?' AND c = ?" becomes "a = $1 AND b = '?' AND c = $2". A doubled quote closes and reopens the
// quoted run, so it stays inside the literal.
QString numberPlaceholders(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 8);
    int n = 0;
    QChar quote;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++n);
        } else {
            out += c;
        }
    }
    return out;
}

PgConnection::PgConnection(const ConnectionParams& params)
    : Connection(params), m_handle(std::make_shared<Handle>())
{
    const QByteArray host = params.host.toUtf8();
    const QByteArray port = QByteArray::number(params.port);
    const QByteArray user = params.user.toUtf8();
    const QByteArray password = params.password.toUtf8();
    // An empty database name connects to the postgres database.
    const QByteArray dbname = params.database.isEmpty()
                                  ? QByteArray("postgres")
                                  : params.physicalName(params.database).toUtf8();
    // The application name is cut to 63 characters.
    const QByteArray app =
        (params.applicationName.isEmpty() ? QStringLiteral("BREX 32") : params.applicationName)
            .left(63)
            .toUtf8();
    // Both arrays end with nullptr, as PQconnectdbParams requires. The final 0 keeps dbname from
    // being read as a connection string.
    const char* keys[] = {"host",
                          "port",
                          "user",
                          "password",
                          "dbname",
                          "application_name",
                          "connect_timeout",
                          "client_encoding",
                          nullptr};
    const char* values[] = {host.constData(),
                            port.constData(),
                            user.constData(),
                            password.constData(),
                            dbname.constData(),
                            app.constData(),
                            "10",
                            "UTF8",
                            nullptr};
    m_handle->conn = libPq().PQconnectdbParams(keys, values, 0);
    // When this throws, the already built m_handle is destroyed, and its destructor frees the
    // failed PGconn.
    if (libPq().PQstatus(m_handle->conn) != CONNECTION_OK) {
        const QString message = pgMessage(m_handle->conn);
        throw DbError(kindOfConnectFailure(message), message);
    }
    // Notices are dropped instead of going to libpq's default printer on stderr.
    libPq().PQsetNoticeProcessor(m_handle->conn, quietNotices, nullptr);
    // Compiling a plan costs more than the statements of a window gain from it.
    run(*m_handle, QStringLiteral("SET standard_conforming_strings = on; SET jit = off"), {});
}

PgConnection::~PgConnection() = default;

void PgConnection::setStatementTimeout(int seconds)
{
    // The server takes milliseconds, so 30 seconds is sent as 30000; 0 turns the timeout off.
    run(*m_handle, QStringLiteral("SET statement_timeout = %1").arg(seconds * 1000), {});
}

void PgConnection::interrupt()
{
    // PQcancel sends the request over a separate connection, so it can be called while another
    // thread waits on a statement. Its error text is discarded, and no cancel object means nothing
    // is sent.
    if (PGcancel* cancel = libPq().PQgetCancel(m_handle->conn)) {
        char error[256];
        libPq().PQcancel(cancel, error, sizeof error);
        libPq().PQfreeCancel(cancel);
    }
}

bool PgConnection::isAlive()
{
    if (libPq().PQstatus(m_handle->conn) != CONNECTION_OK)
        return false;
    try {
        // A round trip proves the server still answers, beyond the local status check.
        run(*m_handle, QStringLiteral("SELECT 1"), {});
        return true;
    } catch (const DbError&) {
        return false;
    }
}

int PgConnection::doExecute(const QString& sql, const QVariantList& params)
{
    const ResultPtr res = run(*m_handle, sql, params);
    // PQcmdTuples gives the affected count as text and is empty for commands without a count,
    // which toInt turns into 0.
    return QByteArray(libPq().PQcmdTuples(res.get())).toInt();
}

std::vector<Connection::Row> PgConnection::doRows(const QString& sql, const QVariantList& params)
{
    const ResultPtr res = run(*m_handle, sql, params);
    return allRows(res.get());
}

void PgConnection::doForEachRow(const QString& sql, const QVariantList& params,
                                const FieldSink& onRow,
                                const std::function<void(const QStringList&)>& onColumns)
{
    stream(*m_handle, sql, params, onRow, onColumns);
}

namespace
{

// One field in COPY's text format: backslash escapes, \\N for NULL, bytea as escaped hex.
void appendCopyField(QByteArray& line, const QVariant& v)
{
    // A NULL field is written as \N.
    if (v.isNull()) {
        line += "\\N";
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        // In COPY text, \\x unescapes to \x, the bytea hex prefix: the bytes 01 FF are written as
        // \\x01ff.
        line += "\\\\x";
        line += v.toByteArray().toHex();
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits give back the same double on reading.
        line += QByteArray::number(v.toDouble(), 'g', 17);
        return;
    case QMetaType::Bool:
        line += v.toBool() ? '1' : '0';
        return;
    default:
        break;
    }
    // Runs without a character to escape, nearly every text, go in whole.
    const QByteArray text = v.toString().toUtf8();
    // The NUL entry is the array's last element, so NUL is among the characters searched for.
    static constexpr char Special[] = {'\\', '\t', '\n', '\r', '\0'};
    const char* run = text.constData();
    const char* const end = run + text.size();
    while (run != end) {
        // Each run up to the next special character is copied at once; "a<tab>b" becomes a\tb.
        const char* special = std::find_first_of(run, end, std::begin(Special), std::end(Special));
        line.append(run, special - run);
        if (special == end)
            break;
        switch (*special) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        // NUL is dropped, and the loop continues after it.
        default: // NUL, which a text field cannot hold
            break;
        }
        run = special + 1;
    }
}

} // namespace

// Enters the copy-in state with COPY … FROM STDIN, writing the table and column names into the
// statement as given. Rows from next are encoded as tab-separated lines and sent in chunks. The
// copy is then ended and its results drained. Returns the number of rows read from the source.
qint64 PgConnection::doBulkInsert(const QString& table, const QStringList& columns,
                                  const RowSource& next)
{
    Handle& h = *m_handle;
    const QString sql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", ")));
    run(h, sql, {}, true);
    // Rows go in blocks of about a megabyte; an error of a row is told by the end of the copy.
    constexpr qsizetype BlockBytes = 1 << 20;
    QByteArray block;
    qint64 loaded = 0;
    Row row;
    // An empty block is not sent; a PQputCopyData result other than 1 means the data could not be
    // queued.
    auto send = [&] {
        if (!block.isEmpty() &&
            libPq().PQputCopyData(h.conn, block.constData(), static_cast<int>(block.size())) != 1)
            fail(h, nullptr, sql);
        block.clear();
    };
    try {
        while (next(row)) {
            for (size_t i = 0; i < row.size(); ++i) {
                if (i > 0)
                    block += '\t';
                appendCopyField(block, row[i]);
            }
            block += '\n';
            ++loaded;
            // A block is sent once it reaches a megabyte, so a chunk holds whole rows and can
            // exceed the limit by up to one row.
            if (block.size() >= BlockBytes)
                send();
        }
        send();
    } catch (...) {
        // The server forgets the copy, and the connection stays usable for the rollback.
        libPq().PQputCopyEnd(h.conn, "load stopped");
        // Draining the results of the aborted copy returns the connection to the idle state before
        // rethrowing.
        while (PGresult* raw = libPq().PQgetResult(h.conn))
            libPq().PQclear(raw);
        throw;
    }
    // A null message ends the copy normally; a bad row then shows up among the results read below.
    if (libPq().PQputCopyEnd(h.conn, nullptr) != 1)
        fail(h, nullptr, sql);
    ResultPtr failure(nullptr, libPq().PQclear);
    while (PGresult* raw = libPq().PQgetResult(h.conn)) {
        ResultPtr res(raw, libPq().PQclear);
        if (libPq().PQresultStatus(raw) != PGRES_COMMAND_OK && !failure)
            failure = std::move(res);
    }
    if (failure)
        fail(h, failure.get(), sql);
    return loaded;
}

std::unique_ptr<ResultSet> PgConnection::doOpenResult(const QString& sql, int blockSize)
{
    // KeysetResultSet::open returning null means the query does not suit a keyset result.
    if (auto keyed = KeysetResultSet::open(std::make_shared<PgKeysetSource>(m_handle, params()),
                                           sql, blockSize))
        return keyed;
    // Any other result is kept by the server in a cursor.
    const QString cursor = QStringLiteral("brex_rs_%1").arg(++m_handle->resultCounter);
    // WITH HOLD keeps the cursor after its transaction commits, and SCROLL allows the absolute
    // moves of fetchBlock.
    run(*m_handle, QStringLiteral("DECLARE %1 SCROLL CURSOR WITH HOLD FOR ").arg(cursor) + sql, {});
    const ResultPtr moved = run(*m_handle, QStringLiteral("MOVE FORWARD ALL IN ") + cursor, {});
    // Moving to the end counts the rows on the server; a 250-row result reports "250" here.
    const int rowCount = QByteArray(libPq().PQcmdTuples(moved.get())).toInt();
    // FETCH ABSOLUTE 0 rewinds before the first row and returns no rows, but it still carries the
    // column names.
    const ResultPtr head = run(*m_handle, QStringLiteral("FETCH ABSOLUTE 0 FROM ") + cursor, {});
    return std::make_unique<PgResultSet>(m_handle, cursor, columnNames(head.get()), rowCount,
                                         blockSize);
}

} // namespace db
