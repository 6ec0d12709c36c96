/*
 * Starts a throwaway Python server on a free loopback port for a test by running one of several
 * embedded scripts with `python3 -c`, passing the folder, argument and proxy login as its
 * arguments. The constructor waits for the first line the script prints, which is the port, and
 * builds the address from it. Later, requests() drains the rest of standard output, where each
 * script prints one line per request it answers. The web servers' scripts are the shared
 * WebServing prelude followed by a short tail that defines a handler and calls serve. The
 * destructor kills the process, so the server goes with the object.
 */
#include "LoopbackServer.h"

#include <QFile>

namespace testsupport
{
namespace
{

// Each prints the port it listens on, then the requests it answers, until it is killed.

// What the web servers share: a handler that serves the folder of the first argument and prints
// each request it answers, and `serve`, which listens with a handler and prints the port.
const char* const WebServing = R"(
import functools, http.server, os, sys
folder = sys.argv[1]
class Served(http.server.SimpleHTTPRequestHandler):
    def log_request(self, *args):
        print(self.command, self.path, flush=True)
    def log_message(self, *args):
        pass
def serve(handler):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                             functools.partial(handler, directory=folder))
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()
)";

// Only the prelude's serve call, so the plain HTTP server is the folder handler unchanged.
const char* const HttpServer = "serve(Served)\n";

// Stands alone, without the prelude: the anonymous user gets sys.argv[1] as its home, and each
// command line is printed after the client's port, except PASS lines, so the printed requests
// never carry a password.
const char* const FtpServer = R"(
import logging, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
logging.basicConfig(level=logging.ERROR)
class Logged(FTPHandler):
    def pre_process_command(self, line, cmd, arg):
        if cmd != 'PASS':
            print(self.remote_port, line, flush=True)
        super().pre_process_command(line, cmd, arg)
authorizer = DummyAuthorizer()
authorizer.add_anonymous(sys.argv[1])
Logged.authorizer = authorizer
server = FTPServer(('127.0.0.1', 0), Logged)
print(server.address[1], flush=True)
server.serve_forever()
)";

// Stands alone and ignores the folder: the headers promise 100 bytes, only six follow, and the
// handler thread then sleeps an hour with the connection open; daemon threads let the kill end the
// process without waiting for it.
const char* const StallingServer = R"(
import http.server, sys, time
class Stalling(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header('Content-Length', '100')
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
import base64, urllib.parse
expected = 'Basic ' + base64.b64encode(sys.argv[2].encode()).decode()
class Proxy(Served):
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
serve(Proxy)
)";

// Stands alone. The account splits at its last colon, so "user@server:password" gives
// ["user@server", "password"], while the proxy login splits at its first. With a gate, logging in
// as the gate only marks the handler; the account is then refused unless that mark is already on
// the same connection. The gate user gets no permissions.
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

// Appended to the prelude. The first path segment picks the case: "/r302/a/b" is redirected with
// 302 to "/a/b", and "/away/x" with 302 to the argument joined directly to "x", with no separator
// added.
const char* const RedirectingServer = R"(
elsewhere = sys.argv[2]
codes = {'r301': 301, 'r302': 302, 'r303': 303, 'r307': 307, 'r308': 308}
class Redirecting(Served):
    def do_GET(self):
        first, _, rest = self.path.lstrip('/').partition('/')
        if first in codes:
            self.redirect(codes[first], '/' + rest)
        elif first == 'away':
            self.redirect(302, elsewhere + rest)
        else:
            super().do_GET()
    def redirect(self, code, target):
        self.send_response(code)
        self.send_header('Location', target)
        self.send_header('Content-Length', '0')
        self.end_headers()
serve(Redirecting)
)";

// Appended to the prelude. Since read(8) returns at most eight bytes, the match holds only for a
// file whose whole content is the seven bytes "endless". Such a file is sent as 64 KiB blocks
// until a write fails, with no length; under "announce/" the prefix is stripped first and a
// Content-Length of 1 << 40 is sent.
const char* const EndlessServer = R"(
class Endless(Served):
    def do_GET(self):
        path = self.path.lstrip('/')
        announce = path.startswith('announce/')
        if announce:
            path = path[len('announce/'):]
            self.path = '/' + path
        local = os.path.join(folder, path)
        if not (os.path.isfile(local) and open(local, 'rb').read(8) == b'endless'):
            return super().do_GET()
        self.send_response(200)
        if announce:
            self.send_header('Content-Length', str(1 << 40))
        self.end_headers()
        block = b'x' * 65536
        try:
            while True:
                self.wfile.write(block)
        except OSError:
            pass
serve(Endless)
)";

// The whole script of a server.
QString scriptOf(LoopbackServer::Protocol protocol)
{
    // The prelude goes in front of the four scripts built on Served; the FTP, FTP proxy and
    // stalling scripts stand alone.
    const QString web = QString::fromLatin1(WebServing);
    switch (protocol) {
    case LoopbackServer::Protocol::Http:
        return web + QLatin1String(HttpServer);
    case LoopbackServer::Protocol::Ftp:
        return QString::fromLatin1(FtpServer);
    case LoopbackServer::Protocol::StallingHttp:
        return QString::fromLatin1(StallingServer);
    case LoopbackServer::Protocol::HttpProxy:
        return web + QLatin1String(ProxyServer);
    case LoopbackServer::Protocol::FtpProxy:
        return QString::fromLatin1(FtpProxyServer);
    case LoopbackServer::Protocol::RedirectingHttp:
        return web + QLatin1String(RedirectingServer);
    case LoopbackServer::Protocol::EndlessHttp:
        return web + QLatin1String(EndlessServer);
    }
    // Reached only for a value outside the enum; it falls back to the plain HTTP server.
    return web + QLatin1String(HttpServer);
}
} // namespace

LoopbackServer::LoopbackServer(Protocol protocol, const QString& folder, const QString& argument,
                               const QString& proxyLogin)
{
    // Separate channels keep Python's error output off standard output, where the first line must
    // be the port and later lines the requests.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // The system's interpreter, which has the FTP server of scripts/install-deps.sh.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    // The script is the -c program, so folder, argument and proxyLogin become sys.argv[1] to [3];
    // empty ones are still passed, which is why the FTP proxy checks sys.argv[3] for emptiness.
    m_process.start(python,
                    {QStringLiteral("-c"), scriptOf(protocol), folder, argument, proxyLogin});
    // A script that dies at once, for example on a missing module, prints nothing on standard
    // output. In that case failure holds its error output plus the process error text, and address
    // and port stay empty.
    if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000)) {
        m_failure = QString::fromUtf8(m_process.readAllStandardError()) + m_process.errorString();
        return;
    }
    // Every script prints the port before serving, so the first line is it; trimmed drops the
    // newline.
    m_port = QString::fromLatin1(m_process.readLine()).trimmed();
    m_address = QStringLiteral("%1://127.0.0.1:%2/")
                    .arg(protocol == Protocol::Ftp || protocol == Protocol::FtpProxy
                             ? QStringLiteral("ftp")
                             : QStringLiteral("http"),
                         m_port);
}

QStringList LoopbackServer::requests()
{
    // The lines the server printed are still in the pipe until they are read.
    while (m_process.waitForReadyRead(100)) {
    }
    const QString printed = QString::fromUtf8(m_process.readAllStandardOutput());
    // Lines accumulate across calls, so each call returns every request so far, not just new ones.
    m_requests += printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& request : m_requests)
        request = request.trimmed();
    return m_requests;
}

LoopbackServer::~LoopbackServer()
{
    // Killed rather than asked to stop, since every script serves forever; the wait reaps the
    // process for up to five seconds.
    m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace testsupport
