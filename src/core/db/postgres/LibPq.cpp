#include "db/postgres/LibPq.h"

#include "db/DbError.h"
#include "db/SharedLibrary.h"

#include <memory>

namespace db
{
namespace
{

struct Loaded {
    LibPq functions{};
    QString failure; // empty when every function was found
};

std::unique_ptr<Loaded> load()
{
    auto loaded = std::make_unique<Loaded>();
    // Version 5 is the client interface every server since 7.3 speaks.
    SharedLibrary library(QStringLiteral("pq"), 5);
    if (!library.isLoaded()) {
        loaded->failure = QStringLiteral("The PostgreSQL client library libpq.so.5 could not be "
                                         "loaded (%1). Install the package libpq5.")
                              .arg(library.errorString());
        return loaded;
    }
    LibPq& f = loaded->functions;
#define BREX_RESOLVE(name) library.resolve(#name, f.name);
    BREX_RESOLVE(PQconnectdbParams)
    BREX_RESOLVE(PQstatus)
    BREX_RESOLVE(PQerrorMessage)
    BREX_RESOLVE(PQsetNoticeProcessor)
    BREX_RESOLVE(PQfinish)
    BREX_RESOLVE(PQtransactionStatus)
    BREX_RESOLVE(PQexec)
    BREX_RESOLVE(PQexecParams)
    BREX_RESOLVE(PQsendQueryParams)
    BREX_RESOLVE(PQsetSingleRowMode)
    BREX_RESOLVE(PQgetResult)
    BREX_RESOLVE(PQresultStatus)
    BREX_RESOLVE(PQresultErrorMessage)
    BREX_RESOLVE(PQresultErrorField)
    BREX_RESOLVE(PQclear)
    BREX_RESOLVE(PQntuples)
    BREX_RESOLVE(PQnfields)
    BREX_RESOLVE(PQfname)
    BREX_RESOLVE(PQftype)
    BREX_RESOLVE(PQgetvalue)
    BREX_RESOLVE(PQgetlength)
    BREX_RESOLVE(PQgetisnull)
    BREX_RESOLVE(PQcmdTuples)
    BREX_RESOLVE(PQunescapeBytea)
    BREX_RESOLVE(PQfreemem)
    BREX_RESOLVE(PQgetCancel)
    BREX_RESOLVE(PQcancel)
    BREX_RESOLVE(PQfreeCancel)
    BREX_RESOLVE(PQputCopyData)
    BREX_RESOLVE(PQputCopyEnd)
#undef BREX_RESOLVE
    if (!library.missing().isEmpty())
        loaded->failure = QStringLiteral("The PostgreSQL client library %1 is too old: it lacks "
                                         "%2. Install a current libpq5.")
                              .arg(library.fileName(), library.missing());
    return loaded;
}

} // namespace

const LibPq& libPq()
{
    // Loaded once, thread-safely; every call after that is a plain read.
    static const std::unique_ptr<Loaded> loaded = load();
    if (!loaded->failure.isEmpty())
        throw DbError(ErrorKind::ServerUnreachable, loaded->failure);
    return loaded->functions;
}

} // namespace db
