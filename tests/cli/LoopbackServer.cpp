#include "LoopbackServer.h"

#include <QFile>

namespace clitest
{
namespace
{

// Each prints the port it listens on, then serves until it is killed.
const char* const HttpServer = R"(
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.log_message = lambda *args: None
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

// Needs the pyftpdlib module. It logs only errors, so normal traffic does not reach stderr.
const char* const FtpServer = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_anonymous(sys.argv[1])
FTPHandler.authorizer = authorizer
server = FTPServer(('127.0.0.1', 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

} // namespace

LoopbackServer::LoopbackServer(Protocol protocol, const QString& folder)
{
    // Keeping stderr apart means readLine below reads only the line the script printed.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The system's interpreter, which has the FTP server of scripts/install-deps.sh.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    m_process.start(
        python, {QStringLiteral("-c"),
                 QString::fromLatin1(protocol == Protocol::Http ? HttpServer : FtpServer), folder});
    // Allows up to 10 s to start and 10 s for the first output. A missing interpreter or module
    // ends here, keeping its stderr and Qt's error text.
    if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000)) {
        m_failure = QString::fromUtf8(m_process.readAllStandardError()) + m_process.errorString();
        return;
    }
    // The first line is the port number; trimming drops its newline.
    const QString port = QString::fromLatin1(m_process.readLine()).trimmed();
    m_address =
        QStringLiteral("%1://127.0.0.1:%2/")
            .arg(protocol == Protocol::Http ? QStringLiteral("http") : QStringLiteral("ftp"), port);
}

LoopbackServer::~LoopbackServer()
{
    // The server never exits by itself, so it is killed; waiting reaps the process.
    m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace clitest
