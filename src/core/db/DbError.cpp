/*
 * A database failure carrying its kind, the server's message and the statement; what() returns the
 * message.
 */
#include "db/DbError.h"

namespace db
{

DbError::DbError(ErrorKind kind, const QString& serverMessage, const QString& statement)
    : std::runtime_error(serverMessage.toStdString()), m_kind(kind), m_serverMessage(serverMessage),
      m_statement(statement)
{
}

} // namespace db
