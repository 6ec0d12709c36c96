#pragma once

#include <QProcess>
#include <QString>

namespace testsupport
{

// A server on 127.0.0.1 started for a test and stopped when it goes:
// - Http, Ftp: serves one folder (FTP: anonymous, read only);
// - StallingHttp: answers every request with the headers of a large file and a few bytes,
//   then sends nothing more, as a server that hangs mid-transfer;
// - HttpProxy: a forward proxy for plain HTTP that serves the folder itself whatever host the
//   address names, and only to a client that gives the proxy account "user:password"
//   (407 otherwise);
// - FtpProxy: an FTP proxy that serves the folder itself whatever server the login names, and
//   only to the account "user@server:password"; with `proxyLogin` ("user:password") that
//   login must come first and the account follows on the same connection.
class LoopbackServer
{
public:
    enum class Protocol { Http, Ftp, StallingHttp, HttpProxy, FtpProxy };
    LoopbackServer(Protocol protocol, const QString& folder, const QString& account = QString(),
                   const QString& proxyLogin = QString());
    ~LoopbackServer();

    // Empty when the server did not start (and why in failure()).
    QString address() const { return m_address; }
    QString port() const { return m_port; }
    QString failure() const { return m_failure; }

private:
    QProcess m_process;
    QString m_address;
    QString m_port;
    QString m_failure;
};

} // namespace testsupport
