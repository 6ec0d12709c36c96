#pragma once

#include <QString>
#include <stdexcept>

namespace db
{

// The kinds of failure the login and the windows react to differently; everything else is
// Other and is shown with the server's message.
enum class ErrorKind {
    LoginFailed,       // wrong user or password
    ServerUnreachable, // no server, no socket, no database folder
    ObjectExists,      // CREATE of a table or view that is already there
    ObjectMissing,     // DROP or SELECT of a table or view that is not there
    ConnectionLost,    // the server went away while working
    Other,
};

class DbError : public std::runtime_error
{
public:
    DbError(ErrorKind kind, const QString& serverMessage, const QString& statement = {});

    ErrorKind kind() const { return m_kind; }
    const QString& serverMessage() const { return m_serverMessage; }
    const QString& statement() const { return m_statement; }

private:
    ErrorKind m_kind;
    QString m_serverMessage;
    QString m_statement;
};

} // namespace db
