/*
 * Loads the transfer library on demand, binds its easy-interface calls into LibCurl and runs its
 * global initialisation once the symbols resolve. libCurl then hands out the table or throws a
 * download refusal.
 */
#include "update/LibCurl.h"

#include "db/SharedLibrary.h"
#include "update/UpdateRefused.h"

namespace update
{
namespace
{

void resolveAll(db::SharedLibrary& library, LibCurl& f)
{
#define BREX_RESOLVE(name) library.resolve(#name, f.name);
    BREX_RESOLVE(curl_global_init)
    BREX_RESOLVE(curl_easy_init)
    BREX_RESOLVE(curl_easy_setopt)
    BREX_RESOLVE(curl_easy_perform)
    BREX_RESOLVE(curl_easy_getinfo)
    BREX_RESOLVE(curl_easy_strerror)
    BREX_RESOLVE(curl_easy_cleanup)
    BREX_RESOLVE(curl_slist_append)
    BREX_RESOLVE(curl_slist_free_all)
#undef BREX_RESOLVE
}

db::LoadedFunctions<LibCurl> load()
{
    // Version 4 is the interface of every libcurl since 7.16.
    db::LoadedFunctions<LibCurl> loaded =
        db::loadFunctions<LibCurl>({QStringLiteral("the transfer library"), QStringLiteral("curl"),
                                    4, QStringLiteral("libcurl4")},
                                   resolveAll);
    // Global initialisation runs only after every symbol resolved, so it comes before the first
    // easy handle. Its failure is stored like a missing library, so libCurl refuses on that as
    // well.
    if (loaded.failure.isEmpty() &&
        loaded.functions.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        loaded.failure = QStringLiteral("the transfer library libcurl.so.4, which failed to start");
    return loaded;
}

} // namespace

const LibCurl& libCurl()
{
    const db::LoadedFunctions<LibCurl>& loaded = db::loadOnce(load);
    if (!loaded.failure.isEmpty())
        throw UpdateRefused(Refusal::Download, loaded.failure);
    return loaded.functions;
}

} // namespace update
