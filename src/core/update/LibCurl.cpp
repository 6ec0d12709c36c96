#include "update/LibCurl.h"

#include "update/UpdateRefused.h"

#include <QLibrary>
#include <QStringList>
#include <memory>

namespace update
{
namespace
{

struct Loaded {
    LibCurl functions{};
    QString failure; // empty when the library is ready
};

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::unique_ptr<Loaded> load()
{
    auto loaded = std::make_unique<Loaded>();
    // Version 4 is the interface of every libcurl since 7.16; the library stays loaded.
    auto* library = new QLibrary(QStringLiteral("curl"), 4);
    if (!library->load()) {
        loaded->failure = QStringLiteral("the transfer library libcurl.so.4 (%1; install the "
                                         "package libcurl4)")
                              .arg(library->errorString());
        return loaded;
    }
    LibCurl& f = loaded->functions;
#define BREX_RESOLVE(name)                                                                         \
    if (!resolve(*library, #name, f.name))                                                         \
        missing << QStringLiteral(#name);
    QStringList missing;
    BREX_RESOLVE(curl_global_init)
    BREX_RESOLVE(curl_easy_init)
    BREX_RESOLVE(curl_easy_setopt)
    BREX_RESOLVE(curl_easy_perform)
    BREX_RESOLVE(curl_easy_getinfo)
    BREX_RESOLVE(curl_easy_strerror)
    BREX_RESOLVE(curl_easy_cleanup)
#undef BREX_RESOLVE
    if (!missing.isEmpty())
        loaded->failure = QStringLiteral("the transfer library %1, which lacks %2")
                              .arg(library->fileName(), missing.join(QStringLiteral(", ")));
    else if (f.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        loaded->failure = QStringLiteral("the transfer library %1, which failed to start")
                              .arg(library->fileName());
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
