#include "update/LibCurl.h"

#include "db/SharedLibrary.h"
#include "update/UpdateRefused.h"

#include <memory>

namespace update
{
namespace
{

struct Loaded {
    LibCurl functions{};
    QString failure; // empty when the library is ready
};

std::unique_ptr<Loaded> load()
{
    auto loaded = std::make_unique<Loaded>();
    // Version 4 is the interface of every libcurl since 7.16.
    db::SharedLibrary library(QStringLiteral("curl"), 4);
    if (!library.isLoaded()) {
        loaded->failure = QStringLiteral("the transfer library libcurl.so.4 (%1; install the "
                                         "package libcurl4)")
                              .arg(library.errorString());
        return loaded;
    }
    LibCurl& f = loaded->functions;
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
    if (!library.missing().isEmpty())
        loaded->failure = QStringLiteral("the transfer library %1, which lacks %2")
                              .arg(library.fileName(), library.missing());
    else if (f.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        loaded->failure = QStringLiteral("the transfer library %1, which failed to start")
                              .arg(library.fileName());
    return loaded;
}

} // namespace

const LibCurl& libCurl()
{
    // Loaded once, thread-safely; every call after that is a plain read.
    static const std::unique_ptr<Loaded> loaded = load();
    if (!loaded->failure.isEmpty())
        throw UpdateRefused(Refusal::Download, loaded->failure);
    return loaded->functions;
}

} // namespace update
