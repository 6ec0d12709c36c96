#pragma once

#include "CommandContext.h"
#include "CommandLine.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace cli
{

// brex-cli without its process: parses the line, runs one command and turns every problem
// into a one-line message and an exit status (0 done, 1 failed, 2 bad command line). Tests run
// it in-process with their own streams and server.
class Application
{
public:
    Application(QTextStream& out, QTextStream& err);
    ~Application();

    // Use this server instead of --data / --server (tests pass their scratch server).
    void setServer(const db::ConnectionParams& server) { m_server = server; }
    // Where the password of --server comes from; by default BREX_PASSWORD, then the keyring.
    void setPasswordLookup(CommandContext::PasswordLookup lookup)
    {
        m_password = std::move(lookup);
    }

    int run(const QStringList& arguments);

    // Whether the command the line names draws pictures, which needs a QGuiApplication; a
    // line that names no command, is wrong or asks for help draws nothing.
    bool needsGraphics(const QStringList& arguments) const;

private:
    int reportFailure(const QString& message, int status);

    QTextStream& m_out;
    QTextStream& m_err;
    std::optional<db::ConnectionParams> m_server;
    CommandContext::PasswordLookup m_password;
    CommandLine m_commandLine;
};

} // namespace cli
