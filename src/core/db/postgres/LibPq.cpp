/*
 * Loads the PostgreSQL client library on demand and fills the LibPq function table by name. load
 * describes the library so that a failure names it and its package. loadOnce keeps that single
 * attempt for the whole run, and libPq turns a stored failure into a DbError.
 */
#include "db/postgres/LibPq.h"

#include "db/DbError.h"
#include "db/SharedLibrary.h"

namespace db
{
namespace
{

void resolveAll(SharedLibrary& library, LibPq& f)
{
// Each use looks up the function by its own name and stores it in the LibPq member of that name; a
// name not found is recorded by SharedLibrary for the failure message.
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
}

LoadedFunctions<LibPq> load()
{
    // Version 5 is the client interface every server since 7.3 speaks.
    return loadFunctions<LibPq>({QStringLiteral("the PostgreSQL client library"),
                                 QStringLiteral("pq"), 5, QStringLiteral("libpq5")},
                                resolveAll);
}

} // namespace

const LibPq& libPq()
{
    // The load happens once; a failed load is kept, so every later call throws the same error
    // instead of retrying.
    const LoadedFunctions<LibPq>& loaded = loadOnce(load);
    if (!loaded.failure.isEmpty())
        throw DbError(
            ErrorKind::ServerUnreachable,
            QStringLiteral("A database server cannot be used without %1.").arg(loaded.failure));
    return loaded.functions;
}

} // namespace db
