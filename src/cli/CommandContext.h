#pragma once

#include "GlobalOptions.h"
#include "db/Connection.h"

#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

namespace cli
{

// What a command works with: the options, the output streams and the way to its database.
class CommandContext
{
public:
    using PasswordLookup = std::function<QString()>;

    CommandContext(GlobalOptions options, QTextStream& out, QTextStream& err,
                   std::optional<db::ConnectionParams> server, PasswordLookup password);

    const GlobalOptions& options() const { return m_options; }
    QTextStream& out() { return m_out; }
    QTextStream& err() { return m_err; }

    // The server of the options (or the one set by the caller), without a database.
    db::ConnectionParams server() const;
    // The database chosen with --db, open; throws CommandFailed when it is not there.
    // An update may fill a database that holds no grades yet: `mayBeEmpty`.
    std::unique_ptr<db::Connection> openDatabase(bool mayBeEmpty = false) const;
    QString databaseName() const;
    // The prefix of the language columns for --lang: "", "sk_", "aj_", "nj_".
    QString jazykData() const;

private:
    QString whereText() const;

    GlobalOptions m_options;
    QTextStream& m_out;
    QTextStream& m_err;
    std::optional<db::ConnectionParams> m_server;
    PasswordLookup m_password;
    mutable std::optional<db::ConnectionParams> m_resolved; // asks for the password once
};

} // namespace cli
