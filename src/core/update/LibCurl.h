#pragma once

// The calls go through the table below: the header's type-checking macros would take them for
// direct calls.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

namespace update
{

// The transfer library, loaded on the first download: it and the two dozen libraries it
// depends on (TLS, Kerberos, LDAP, SSH …) would otherwise be mapped at every start of
// brex-cli, which downloads nothing in nearly every run.
struct LibCurl {
    decltype(&::curl_global_init) curl_global_init;
    decltype(&::curl_easy_init) curl_easy_init;
    decltype(&::curl_easy_setopt) curl_easy_setopt;
    decltype(&::curl_easy_perform) curl_easy_perform;
    decltype(&::curl_easy_getinfo) curl_easy_getinfo;
    decltype(&::curl_easy_strerror) curl_easy_strerror;
    decltype(&::curl_easy_cleanup) curl_easy_cleanup;
    decltype(&::curl_slist_append) curl_slist_append;
    decltype(&::curl_slist_free_all) curl_slist_free_all;
};

// The loaded and initialised library. Throws UpdateRefused (a download failure naming the
// library and the package to install) when it is missing, too old or fails to initialise.
const LibCurl& libCurl();

} // namespace update
