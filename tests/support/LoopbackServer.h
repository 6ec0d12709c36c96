#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport
{

// A server on 127.0.0.1 started for a test and stopped when it goes:
// - Http, Ftp: serves one folder (FTP: anonymous, read only);
// - StallingHttp: answers every request with the headers of a small file and a few bytes of
//   it, then sends nothing more, as a server that hangs mid-transfer;
// - HttpProxy: a forward proxy for plain HTTP that serves the folder itself whatever host the
//   address names, and only to a client that gives the proxy account `argument`
//   ("user:password"; 407 otherwise);
// - FtpProxy: an FTP proxy that serves the folder itself whatever server the login names, and
//   only to the account `argument` ("user@server:password"); with `proxyLogin`
//   ("user:password") that login must come first and the account follows on the same
//   connection;
// - RedirectingHttp: serves the folder, but a path that starts with a segment "r301", "r302",
//   "r303", "r307" or "r308" is redirected with that code to the path without it, and one that
//   starts with "away" to the address `argument` followed by the rest of the path;
// - EndlessHttp: serves the folder, except that a file holding the word "endless" is sent
//   without end; under the path segment "announce" such a file is first announced as a
//   terabyte.
class LoopbackServer
{
public:
    enum class Protocol {
        Http,
        Ftp,
        StallingHttp,
        HttpProxy,
        FtpProxy,
        RedirectingHttp,
        EndlessHttp
    };
    LoopbackServer(Protocol protocol, const QString& folder, const QString& argument = QString(),
                   const QString& proxyLogin = QString());
    ~LoopbackServer();

    // Empty when the server did not start (and why in failure()).
    QString address() const { return m_address; }
    QString port() const { return m_port; }
    QString failure() const { return m_failure; }
    // What the server was asked so far, in the order it came: "GET /path" over HTTP; over FTP
    // each command but the password, after the client's port, which tells the sessions apart.
    QStringList requests();

private:
    QProcess m_process;
    QString m_address;
    QString m_port;
    QString m_failure;
    QStringList m_requests;
};

} // namespace testsupport
