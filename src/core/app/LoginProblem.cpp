#include "app/LoginProblem.h"

namespace app
{

LoginProblem LoginProblem::fromDbError(const db::DbError& error)
{
    LoginProblem p;
    p.detail = error.serverMessage();
    switch (error.kind()) {
    case db::ErrorKind::LoginFailed:
        p.kind = Kind::LoginFailed;
        p.texts = {645};
        p.caption = 646;
        break;
    case db::ErrorKind::ServerUnreachable:
    case db::ErrorKind::ConnectionLost:
        p.kind = Kind::ServerUnreachable;
        p.texts = {647};
        p.caption = 648;
        break;
    case db::ErrorKind::ObjectMissing:
        p.kind = Kind::NoDatabase;
        p.texts = {674};
        break;
    default:
        p.kind = Kind::Other;
        p.texts = {649};
        break;
    }
    return p;
}

} // namespace app
