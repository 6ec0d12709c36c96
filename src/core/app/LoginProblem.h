#pragma once

#include "app/TextTable.h"
#include "db/DbError.h"

#include <QList>
#include <QString>

namespace app
{

// Why a login or the start-up checks did not end in a working session, as the login dialog
// needs it: the texts to show one after the other, their caption, the server's own words, and
// whether the program ends after the message.
struct LoginProblem {
    enum class Kind {
        LoginFailed,        // wrong user or password
        ServerUnreachable,  // no server at that address, or no data folder
        NoDatabase,         // the server holds neither database
        IncompleteDatabase, // the database lacks a table or view the program reads
        NewerVersion,       // a newer program version already works with the database
        UpdateRunning,      // another computer is loading an update
        TooManySessions,    // this computer already runs the program three times
        NoViewRights,       // the login may not create views
        Other,
    };
    Kind kind = Kind::Other;
    QList<TextId> texts; // shown in this order
    TextId caption{0};   // 0: the product caption
    QString detail;      // the server's message, or the version found in the database
    bool endsProgram = false;

    static LoginProblem fromDbError(const db::DbError& error);
    // The table, view or column a server's "missing" error names, as both backends word it;
    // the server's whole message when it names none the way they do.
    static QString missingObject(const QString& serverMessage);
};

} // namespace app
