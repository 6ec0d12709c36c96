#include "app/LoginProblem.h"

#include <QRegularExpression>

namespace app
{

LoginProblem LoginProblem::fromDbError(const db::DbError& error)
{
    LoginProblem p;
    p.detail = error.serverMessage();
    switch (error.kind()) {
    case db::ErrorKind::LoginFailed:
        p.kind = Kind::LoginFailed;
        p.texts = {645_txt};
        p.caption = 646_txt;
        break;
    case db::ErrorKind::ServerUnreachable:
    case db::ErrorKind::ConnectionLost:
        p.kind = Kind::ServerUnreachable;
        p.texts = {647_txt};
        p.caption = 648_txt;
        break;
    case db::ErrorKind::ObjectMissing:
        // The database is there but not whole: offering to build the demonstration data over
        // it would be wrong, so the user learns what is missing.
        p.kind = Kind::IncompleteDatabase;
        p.texts = {2501_txt};
        p.detail = missingObject(error.serverMessage());
        break;
    default:
        p.kind = Kind::Other;
        p.texts = {649_txt};
        break;
    }
    return p;
}

QString LoginProblem::missingObject(const QString& serverMessage)
{
    static const QRegularExpression named(QStringLiteral(
        R"re(no such (?:table|view|column): (\S+)|(?:relation|column) "([^"]+)" does not exist)re"));
    const QRegularExpressionMatch match = named.match(serverMessage);
    if (!match.hasMatch())
        return serverMessage.trimmed();
    return match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
}

} // namespace app
