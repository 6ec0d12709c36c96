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
        p.kind = Kind::NoDatabase;
        p.texts = {674_txt};
        break;
    default:
        p.kind = Kind::Other;
        p.texts = {649_txt};
        break;
    }
    return p;
}

} // namespace app
