#pragma once

#include <QProcess>
#include <QString>

namespace clitest
{

// An HTTP or FTP server on 127.0.0.1 serving one folder (FTP: anonymous, read only), started
// for a test and stopped when it goes.
class LoopbackServer
{
public:
    enum class Protocol { Http, Ftp };
    LoopbackServer(Protocol protocol, const QString& folder);
    ~LoopbackServer();

    // Empty when the server did not start (and why in failure()).
    QString address() const { return m_address; }
    QString failure() const { return m_failure; }

private:
    QProcess m_process;
    QString m_address;
    QString m_failure;
};

} // namespace clitest
