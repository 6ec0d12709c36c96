#pragma once

// What the login does after a problem: the boxes it shows, in order, and where it goes next.
// The login dialog carries it out; the decisions are here so they can be checked without it.

#include "app/LoginProblem.h"
#include "app/TextTable.h"
#include "shell/MainMenuLayout.h"

#include <QList>

namespace app
{

struct ShellMessage {
    enum class Box {
        Styled,  // the program's own box (ShowMessage) in `style`
        Warning, // the standard box with the warning icon
        Plain,   // the standard box with the server's own words only
    };
    Box box = Box::Styled;
    TextId text = NoCaption; // NoCaption for a Plain box: it shows the detail alone
    int style = 0;
    TextId caption = NoCaption; // NoCaption: the active window's caption (Styled) or the
                                // product caption (standard boxes)
    // The problem's detail follows the text ("… version " + "32.6.0" + ".").
    bool withDetail = false;

    bool operator==(const ShellMessage& o) const
    {
        return box == o.box && text == o.text && style == o.style && caption == o.caption &&
               withDetail == o.withDetail;
    }
};

struct LoginReaction {
    enum class Next {
        FocusUser,          // back to the dialog, the user field focused
        FocusServer,        // back to the dialog, the server field focused
        OfferDemoDatabases, // no database on the server: offer to create the demonstration ones
        EndProgram,
    };
    QList<ShellMessage> messages;
    Next next = Next::FocusServer;
};

LoginReaction reactionTo(const LoginProblem& problem);

// The full text of a message: the text, then for withDetail the detail and a full stop.
QString messageWording(const ShellMessage& message, const QString& detail);

} // namespace app
