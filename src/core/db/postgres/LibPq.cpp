#include "db/postgres/LibPq.h"

#include "db/DbError.h"

#include <QLibrary>
#include <QStringList>
#include <memory>

namespace db
{
namespace
{

struct Loaded {
    LibPq functions{};
    QString failure; // empty when every function was found
    // Destroying it leaves the library loaded, which the functions above need until the end.
    std::unique_ptr<QLibrary> library;
};

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::unique_ptr<Loaded> load()
{
    auto loaded = std::make_unique<Loaded>();
    // Version 5 is the client interface every server since 7.3 speaks; the library stays loaded.
    loaded->library = std::make_unique<QLibrary>(QStringLiteral("pq"), 5);
    QLibrary* library = loaded->library.get();
    if (!library->load()) {
        loaded->failure = QStringLiteral("The PostgreSQL client library libpq.so.5 could not be "
                                         "loaded (%1). Install the package libpq5.")
                              .arg(library->errorString());
        return loaded;
    }
    LibPq& f = loaded->functions;
#define BREX_RESOLVE(name)                                                                         \
    if (!resolve(*library, #name, f.name))                                                         \
        missing << QStringLiteral(#name);
    QStringList missing;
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
    if (!missing.isEmpty())
        loaded->failure = QStringLiteral("The PostgreSQL client library %1 is too old: it lacks "
                                         "%2. Install a current libpq5.")
                              .arg(library->fileName(), missing.join(QStringLiteral(", ")));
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
