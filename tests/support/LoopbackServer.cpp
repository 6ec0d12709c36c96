#include "LoopbackServer.h"

#include <QFile>

namespace testsupport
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

const char* const StallingServer = R"(
import http.server, sys, time
class Stalling(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header('Content-Length', str(1 << 30))
        self.end_headers()
        self.wfile.write(b'BREX,2')
        self.wfile.flush()
        time.sleep(3600)
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Stalling)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
)";

const char* const ProxyServer = R"(
import base64, functools, http.server, sys, urllib.parse
expected = 'Basic ' + base64.b64encode(sys.argv[2].encode()).decode()
class Proxy(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if not self.path.startswith('http://'):
            self.send_error(400, 'a proxy takes whole addresses')
            return
        if self.headers.get('Proxy-Authorization') != expected:
            self.send_response(407)
            self.send_header('Proxy-Authenticate', 'Basic realm="loopback"')
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        self.path = urllib.parse.urlsplit(self.path).path
        super().do_GET()
    def log_message(self, *args):
        pass
handler = functools.partial(Proxy, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

const char* const FtpProxyServer = R"(
import logging, sys
from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.ERROR)
folder = sys.argv[1]
account = sys.argv[2].rsplit(':', 1)
gate = sys.argv[3].split(':', 1) if len(sys.argv) > 3 and sys.argv[3] else None
class Proxy(DummyAuthorizer):
    def validate_authentication(self, username, password, handler):
        if gate and [username, password] == gate:
            handler.passed_gate = True
            return
        if [username, password] != account:
            raise AuthenticationFailed('unknown account')
        if gate and not getattr(handler, 'passed_gate', False):
            raise AuthenticationFailed('log in to the proxy first')
authorizer = Proxy()
authorizer.add_user(account[0], account[1], folder, perm='elr')
if gate:
    authorizer.add_user(gate[0], gate[1], folder, perm='')
FTPHandler.authorizer = authorizer
server = FTPServer(('127.0.0.1', 0), FTPHandler)
print(server.address[1], flush=True)
server.serve_forever()
)";

const char* scriptOf(LoopbackServer::Protocol protocol)
{
    switch (protocol) {
    case LoopbackServer::Protocol::Http:
        return HttpServer;
    case LoopbackServer::Protocol::Ftp:
        return FtpServer;
    case LoopbackServer::Protocol::StallingHttp:
        return StallingServer;
    case LoopbackServer::Protocol::HttpProxy:
        return ProxyServer;
    case LoopbackServer::Protocol::FtpProxy:
        return FtpProxyServer;
    }
    return HttpServer;
}

} // namespace

LoopbackServer::LoopbackServer(Protocol protocol, const QString& folder, const QString& account,
                               const QString& proxyLogin)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The system's interpreter, which has the FTP server of scripts/install-deps.sh.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    m_process.start(python, {QStringLiteral("-c"), QString::fromLatin1(scriptOf(protocol)), folder,
                             account, proxyLogin});
    if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000)) {
        m_failure = QString::fromUtf8(m_process.readAllStandardError()) + m_process.errorString();
        return;
    }
    m_port = QString::fromLatin1(m_process.readLine()).trimmed();
    m_address = QStringLiteral("%1://127.0.0.1:%2/")
                    .arg(protocol == Protocol::Ftp || protocol == Protocol::FtpProxy
                             ? QStringLiteral("ftp")
                             : QStringLiteral("http"),
                         m_port);
}

LoopbackServer::~LoopbackServer()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace testsupport
