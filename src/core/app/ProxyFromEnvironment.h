#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

// The proxy the system already uses, offered in the settings dialog when the user has not
// typed one. It comes from the usual proxy variables of the environment: ftp_proxy first
// (updates may run over FTP), then http_proxy, then https_proxy; for each the lower-case name
// wins over the upper-case one, and an empty variable counts as missing.
namespace app
{

struct ProxyAddress {
    QString host;
    QString port; // empty when the value names none
};

// "http://user:secret@proxy.example:3128/" → proxy.example, 3128. The scheme, the login part
// (never taken over) and any path are dropped; "[::1]:8080" keeps the IPv6 host without its
// brackets. Nothing for a value without a host.
std::optional<ProxyAddress> parseProxyValue(const QString& value);

std::optional<ProxyAddress> proxyFromEnvironment(const QProcessEnvironment& environment);

// The address and port fields start with the stored values; an empty one takes the system's.
struct ProxyFields {
    QString address;
    QString port;
};
ProxyFields withSystemProxy(const ProxyFields& stored, const std::optional<ProxyAddress>& system);

} // namespace app
