#pragma once

#include "CommandContext.h"

#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>
#include <vector>

namespace cli
{

class Command;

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

    // Whether the command line asks for drawing (the demo pictures need a QGuiApplication).
    static bool needsGraphics(const QStringList& arguments);

private:
    void printUsage(QTextStream& stream) const;

    QTextStream& m_out;
    QTextStream& m_err;
    std::optional<db::ConnectionParams> m_server;
    CommandContext::PasswordLookup m_password;
    std::vector<std::unique_ptr<Command>> m_commands;
};

} // namespace cli
